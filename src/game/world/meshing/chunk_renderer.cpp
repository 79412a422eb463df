/*
 * Turns a chunk's mesh into draw calls, leaving out what fog, distance or facing would hide.
 * ShapeFog sets the two values below, which all chunks share and the fog test reads, so it has to
 * run before a frame's chunks are collected. Drawing and occlusion go through that same test, so a
 * chunk dropped for fog hides nothing behind it either.
 */
#include "game/world/meshing/chunk_renderer.h"

#include <optional>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "game/world/meshing/voxel_materials.h"

namespace {

// Further away, grass and flowers are a few pixels each.
constexpr float kPlantDistance = 56;
constexpr float kOpenAirHeightShare = 0.35f;
// A fog that ends within its reach, as the painter reckons it.
constexpr float kOpticalDepthOfThickFog = 3;

float heightShare = kOpenAirHeightShare;
std::optional<float> thickFogReach;

// As FogRamp in voxel_light.glsl measures it.
float FogDistance(Vec3 fromEye) { return Length(Vec3(fromEye.x, fromEye.y * heightShare, fromEye.z)); }

}  // namespace

void ChunkRenderer::ShapeFog() {
    const Fog& fog = Atmosphere::fog;
    // With density 0.1 and end 50 the product is 5, so the fog is thick and reaches 3 / 0.1 = 30.
    // With 0.02 and 100 it is 2, and the fog's own end counts. A density of zero never gets as far
    // as the division.
    const bool isThick = fog.density * fog.end > kOpticalDepthOfThickFog;
    heightShare = isThick ? 1 : kOpenAirHeightShare;
    thickFogReach = isThick ? std::optional(kOpticalDepthOfThickFog / fog.density) : std::nullopt;
    Shader::SetGlobal("uFogHeight", heightShare);
}

bool ChunkRenderer::IsFoggedOut(const DrawList& list) const {
    if (!list.camera || list.camera->orthographic || !list.camera->showsFog || !Atmosphere::fog.on) return false;
    const Vec3 eye = list.camera->object.Position();
    // The box's nearest point is the nearest by either measure, as both treat the axes apart.
    const float fogEnd = thickFogReach.value_or(Atmosphere::fog.end);
    // In thin fog a box whose nearest point is 40 straight up counts as only 14 away. An eye
    // inside the box is at distance 0.
    return FogDistance(WorldBounds().ClosestPoint(eye) - eye) >= fogEnd;
}

void ChunkRenderer::AddOccluders(const DrawList& list, OcclusionMap& map) const {
    if (!mesh || occluders.empty() || list.castsShadows || IsFoggedOut(list)) return;
    const Material& material = SharedMaterial(VoxelMaterials::kOpaque);
    // The rectangles may hide things only while the material that draws them fills the depth
    // buffer. An unset depthWrite counts as on.
    if (material.pass != Pass::Opaque || !material.depthTest || !material.depthWrite.value_or(true)) return;
    if (material.sides != Sides::Front) return;
    map.Add(object.WorldMatrix(), occluders);
}

void ChunkRenderer::Collect(DrawList& list) {
    if (!mesh || IsFoggedOut(list)) return;
    const bool isPerspective = list.camera && !list.camera->orthographic;
    // Stays 0 without a perspective camera, so plants are then kept at any distance.
    const float distance =
        isPerspective
            ? Length(WorldBounds().ClosestPoint(list.camera->object.Position()) - list.camera->object.Position())
            : 0;
    const std::optional<Sight> sight = SightOf(list);
    for (int slot = 0; slot < mesh->PartCount(); ++slot) {
        if (mesh->Data().parts[slot].empty()) continue;
        if (slot == VoxelMaterials::kCutoutCross && distance > kPlantDistance) continue;
        const DrawCall whole{
            .mesh = mesh.Get(), .part = slot, .material = &SharedMaterial(slot), .transform = object.WorldMatrix()};
        // The list of facings may be shorter than the parts, so the size is checked before
        // indexing.
        if (size_t(slot) >= facings.size() || !facings[slot]) {
            list.Add(whole);
            continue;
        }
        for (const TriangleRun& run : sight ? RunsSeenFrom(*facings[slot], *sight) : AllRuns(*facings[slot])) {
            DrawCall share = whole;
            share.firstTriangle = run.first;
            share.triangleCount = run.count;
            list.Add(share);
        }
    }
}

std::optional<Sight> ChunkRenderer::SightOf(const DrawList& list) const {
    if (!list.camera || list.castsShadows || list.camera->orthographic) return std::nullopt;
    const Mat4& world = object.WorldMatrix();
    // A mirroring transform swaps fronts and backs, so choosing runs by the eye would drop the
    // visible triangles.
    if (glm::determinant(glm::mat3(world)) < 0) return std::nullopt;
    // The layers' heights are in the mesh's coordinates, so the eye is brought there.
    Sight sight{.eye = TransformPoint(glm::inverse(world), list.camera->object.Position()), .box = mesh->GetBounds()};
    if (list.viewProjection) sight.frustum = Frustum(*list.viewProjection * world);
    return sight;
}
