/*
 * Three separate effects change how models are drawn: a repeating call swaps a material's texture,
 * a walk down the object tree adds an outline child beside each mesh, and a hint shifts the
 * drawing order of materials. The outline is the largest: CreateOutline finds the meshes and
 * GenerateOutlineMesh builds each shell from welded vertices.
 */
#include "game/runner/effects/model_effects.h"

#include <map>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace runner {

namespace {

Vec3 ComputeNormal(const OutlineMesh::VertIndex& vertex) {
    Vec3 sum{0};
    for (const auto& [x, y, z] : vertex.normals) sum += Vec3(x, y, z);
    // Opposite normals cancel out; the zero vector then leaves that vertex where it is instead of
    // dividing by almost nothing.
    return Length(sum) > 0.00001f ? Normalized(sum) : Vec3(0);
}

}  // namespace

void Water::AtEnable() {
    if (water.empty() || !waterMaterial) return;
    // Switched off and on again before its next frame, it would otherwise flow twice as fast.
    CancelCalls("Flow");
    Every("Flow", 0, frameSeconds, [this] {
        if (!IsRunning()) {
            CancelCalls("Flow");
            return;
        }
        index = (index + 1) % static_cast<int>(water.size());
        waterMaterial->texture = water[index];
    });
}

void OutlineMesh::AtStart() {
    CreateOutline(&object, false);
    initialized_ = true;
}

void OutlineMesh::Init(bool jsExport) {
    if (std::exchange(initialized_, true)) return;
    CreateOutline(&object, jsExport);
}

void OutlineMesh::CreateOutline(Object* go, bool jsExport) {
    // Outlines are known by their names, so a second walk does not outline them in turn. An object
    // that already has its outline is passed over with everything below it.
    if (!go || go->name.starts_with("Outline")) return;
    const std::string outlineName = "Outline_" + go->name;
    if (go->FindChild(outlineName)) return;
    // The children go first, while this object's own outline is not yet among them.
    for (const Ref<Object>& child : go->Children()) CreateOutline(child.Get(), jsExport);
    const Ref<MeshRenderer> source = go->Get<MeshRenderer>();
    if (!source || !source->mesh) return;
    Object& outline = go->AddChild(outlineName);
    outline.SetLayer(go->GetLayer());
    auto& renderer = outline.Add<MeshRenderer>(
        Mesh::Create(GenerateOutlineMesh(source->mesh->Data(), go->WorldScale(), jsExport)), Material_);
    renderer.castsShadows = false;
    renderer.receivesShadows = false;
}

MeshData OutlineMesh::GenerateOutlineMesh(const MeshData& ms, Vec3 scale, bool jsExport) const {
    std::vector<VertIndex> welded;
    std::map<std::tuple<float, float, float>, int> byPosition;
    std::vector<int> map(ms.positions.size());
    for (size_t i = 0; i < ms.positions.size(); ++i) {
        const Vec3 p = ms.positions[i];
        const auto key = std::make_tuple(p.x, p.y, p.z);
        // The index offered is the size before the push, so it is the place where a new vertex
        // lands.
        auto [found, fresh] = byPosition.try_emplace(key, static_cast<int>(welded.size()));
        if (fresh) welded.push_back({.newIdx = found->second, .pos = p});
        const Vec3 n = i < ms.normals.size() ? ms.normals[i] : kUp;
        // A set keeps equal normals once, so a face cut into many triangles pulls no harder than
        // one. A cube's corner gets three normals, and moves by about 0.58 of the thickness along
        // each axis.
        welded[found->second].normals.insert({n.x, n.y, n.z});
        map[i] = found->second;
    }
    MeshData result;
    for (const VertIndex& vertex : welded) {
        const Vec3 n = ComputeNormal(vertex);
        // The object's scale will multiply the shift again: at scale 2, a thickness of 0.1 becomes
        // 0.05 here and 0.1 in the world.
        result.positions.push_back(
            vertex.pos + Vec3(n.x / std::abs(scale.x), n.y / std::abs(scale.y), n.z / std::abs(scale.z)) * Thickness);
    }
    const bool keepWinding = jsExport && scale.x * scale.y * scale.z < 0;
    MeshData::Indices& triangles = result.Part(0);
    if (!ms.parts.empty()) {
        const MeshData::Indices& source = ms.parts[0];
        for (size_t t = 0; t + 2 < source.size(); t += 3) {
            const auto a = static_cast<uint32_t>(map[source[t]]);
            const auto b = static_cast<uint32_t>(map[source[t + 1]]);
            const auto c = static_cast<uint32_t>(map[source[t + 2]]);
            // Swapping two corners turns the triangle inside out. For an export with a mirroring
            // scale, such as (-1, 1, 1), the order stays as it was.
            triangles.insert(triangles.end(), keepWinding ? std::initializer_list<uint32_t>{a, b, c}
                                                          : std::initializer_list<uint32_t>{a, c, b});
        }
    }
    return result;
}

void RenderingHint::InitRendering(Object& target, int order) {
    const Ref<MeshRenderer> renderer = target.Get<MeshRenderer>();
    if (!renderer || renderer->materials.empty()) return;
    Material& own = renderer->OwnMaterial(0);
    own.order += order;
}

void RenderingHint::AtStart() {
    InitRendering(object, renderingOrder);
    if (!Recursive) return;
    for (const Ref<Object>& child : object.Children()) InitRendering(*child, renderingOrder);
}

}  // namespace runner
