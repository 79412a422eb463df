/*
 * Puts scene objects into the cells of Custom voxels and keeps their light up to date. RenderModel
 * makes an instance when the cell has none or its template has changed, then shows the light on
 * it: LetterFace paints it into a letter's mesh, TorchTint tints the renderers of other models. A
 * cell's placeholder remembers instance and template between calls, so meshing a chunk again
 * reuses what stands there. Objects attached to the chunk's light sources are relit as well.
 */
#include "game/world/meshing/voxel_models.h"

#include <algorithm>

#include "base/fault.h"
#include "engine/render/atmosphere.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/items/world_item.h"

namespace {

// Paints a letter block's model with the tile that its flags pick.
class LetterFace : public Component {
public:
    void Show(int tile, int light) {
        const Ref<MeshRenderer> renderer = object.GetInChildren<MeshRenderer>();
        if (!renderer || !renderer->mesh) return;
        // The first mesh is kept unpainted, so that each call starts from its coordinates and not
        // from those of the last painting.
        if (!plain_) plain_ = renderer->mesh;
        MeshData painted = plain_->Data();
        painted.uvs = NativeMesh::GetModelUvs(tile, painted.uvs, light, 1);
        // A new mesh is made rather than the old one changed, so plain_ and whatever else uses
        // that mesh keep their coordinates.
        renderer->mesh = Mesh::Create(std::move(painted));
    }

private:
    Ref<Mesh> plain_;
};

// A model's own materials know nothing of torches. So a model in a torch-lit cell is tinted by as much as the torch
// adds to the blocks round it (voxel_light.glsl): warm, and most where there is least daylight, which changes.
class TorchTint : public Component {
public:
    void Show(int torchLight) {
        share_ = torchLight / float(FULL_LIGHT);
        renderers_ = object.GetAllInChildren<MeshRenderer>();
        // A flame shines by itself.
        std::erase_if(renderers_, [](const Ref<MeshRenderer>& renderer) {
            const Material& material = renderer->SharedMaterial();
            return material.GetShader().Name() == "unlit" || material.pass == Pass::Additive;
        });
        Apply();
    }

private:
    static constexpr Color kTorchColor{1.0f, 0.66f, 0.3f};
    static constexpr float kShareOfSun = 0.5f;  // a model's faces look all ways
    static constexpr float kLeast = 0.1f;

    void EachFrame() override {
        // Daylight changes, so the tint must follow. At share 0, the one Apply in Show has already
        // set the tint back to 1.
        if (share_ > 0) Apply();
    }

    void Apply() {
        const Color day{Atmosphere::ambient.r + kShareOfSun * Atmosphere::sun.color.r,
                        Atmosphere::ambient.g + kShareOfSun * Atmosphere::sun.color.g,
                        Atmosphere::ambient.b + kShareOfSun * Atmosphere::sun.color.b};
        // In dim light, with day.g = 0.2 and a share of 1, this is 1.25; in bright light, with
        // day.g = 1.2, the floor of 0.4 holds.
        const float strength = share_ * std::max(1.45f - day.g, 0.4f);
        // Dividing by the day's colour makes day times tint equal day plus torch: in the dim case
        // green is 1 + 0.66 * 1.25 / 0.2 = 5.125, and 0.2 * 5.125 = 0.2 + 0.825. kLeast keeps a
        // black night from dividing by zero.
        const Color tint{1 + kTorchColor.r * strength / std::max(day.r, kLeast),
                         1 + kTorchColor.g * strength / std::max(day.g, kLeast),
                         1 + kTorchColor.b * strength / std::max(day.b, kLeast)};
        for (const Ref<MeshRenderer>& renderer : renderers_) {
            if (renderer) renderer->tint = tint;
        }
    }

    float share_ = 0;
    std::vector<Ref<MeshRenderer>> renderers_;
};

// Only what a torch lights pays for the tint.
void ShowTorchLight(Object& instance, const Voxel& voxel) {
    const Ref<TorchTint> tint = instance.Get<TorchTint>();
    // A model that already has a tint is told of a torchlight of 0 too, or it would stay lit after
    // the torch is gone.
    if (voxel.torchLight > 0 || tint) instance.GetOrAdd<TorchTint>().Show(voxel.torchLight);
}

void ShowLetter(Object& instance, const Voxel& voxel) {
    const SpriteInfo* first = FindIn(BlockDef::Sprites, BlockDef::Get(voxel.type().DefId).texture);
    if (!first) return;
    // The flags count on from the texture's own tile: ID 40 with flags 3 gives 43. The last tile
    // is the upper bound.
    const int tile = std::min<int>(first->ID + voxel.GetFlags(), BlockDef::SpriteInfos.size() - 1);
    instance.GetOrAdd<LetterFace>().Show(tile, voxel.packedLight());
}

void SetUpItem(VantrelEnvironment& env, Vantrel::Item& item, VoxelCell cell, Object& placeholder) {
    item.env = env;
    item.itemChunk = cell.chunk;
    item.itemVoxelIndex = cell.voxelIndex;
    item.placehloder = placeholder;
    if (item.lightIntensity > 0) {
        cell.chunk->AddLightSource(cell.voxelIndex, item.lightIntensity);
        env.SetTorchLightmap(*cell.chunk, cell.voxelIndex, item.lightIntensity);
    }
    const VoxelHitInfo hit{cell.voxelIndex, cell.chunk, cell.Position().Center()};
    // The item's chunk, index and placeholder are set before this call, and Initialized comes
    // last, once it is attached.
    item.ItemAttachInt(hit, nullptr, *cell.chunk, cell.voxelIndex, true);
    item.Initialized();
}

void MakeInstance(VantrelEnvironment& env, VoxelCell cell, VoxelPlaceholder& placeholder) {
    const VoxelDefinition& definition = cell.voxel().type();
    if (placeholder.modelInstance) placeholder.modelInstance->Destroy();
    Object& instance = definition.sceneTemplate.Instantiate({.parent = placeholder.object,
                                                             .position = placeholder.object.Position(),
                                                             .rotation = Misc::GetRotation(definition.rotation),
                                                             .name = "DynamicVoxelInstance"});
    // Noted so that RenderModel can tell when the cell's definition asks for another model.
    placeholder.modelTemplate = definition.sceneTemplate;
    placeholder.modelInstance = instance;
    instance.SetActive(true);
    if (const Ref<Vantrel::Item> item = instance.Get<Vantrel::Item>()) SetUpItem(env, *item, cell, placeholder.object);
}

void RenderModel(VantrelEnvironment& env, VoxelCell cell) {
    // The cell may have changed since the chunk was meshed.
    const VoxelDefinition& definition = cell.voxel().type();
    if (definition.renderType != RenderType::Custom || !definition.sceneTemplate) return;
    VoxelPlaceholder& placeholder = *env.GetVoxelPlaceholder(*cell.chunk, cell.voxelIndex, true);
    if (!placeholder.modelInstance || placeholder.modelTemplate != definition.sceneTemplate) {
        MakeInstance(env, cell, placeholder);
    }
    // A letter's picture carries its light, as a block's does.
    if (block_id::IsLetter(definition.DefId)) {
        ShowLetter(*placeholder.modelInstance, cell.voxel());
    } else {
        ShowTorchLight(*placeholder.modelInstance, cell.voxel());
    }
}

}  // namespace

void RenderModelsInVoxels(VantrelEnvironment& env, VoxelChunk& chunk, std::span<const int> voxelIndices) {
    for (int index : voxelIndices) Guard("a block's model", [&] { RenderModel(env, {&chunk, index}); });
    // Light sources are gone through on each call, whichever cells are passed, because the light
    // at their voxels may have changed.
    for (const LightSource& source : chunk.lightSources) {
        if (source.attachedObject) ShowTorchLight(*source.attachedObject, chunk.voxels[source.voxelIndex]);
    }
}
