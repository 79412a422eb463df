#include "game/world/meshing/voxel_models.h"

#include "base/fault.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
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
        if (!plain_) plain_ = renderer->mesh;
        MeshData painted = plain_->Data();
        painted.uvs = NativeMesh::GetModelUvs(tile, painted.uvs, light, 1);
        renderer->mesh = Mesh::Create(std::move(painted));
    }

private:
    Ref<Mesh> plain_;
};

void ShowLetter(Object& instance, const Voxel& voxel) {
    const SpriteInfo* first = FindIn(BlockDef::Sprites, BlockDef::Get(voxel.type().DefId).texture);
    if (!first) return;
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
    if (block_id::IsLetter(definition.DefId)) ShowLetter(*placeholder.modelInstance, cell.voxel());
}

}  // namespace

void RenderModelsInVoxels(VantrelEnvironment& env, VoxelChunk& chunk, std::span<const int> voxelIndices) {
    for (int index : voxelIndices) Guard("a block's model", [&] { RenderModel(env, {&chunk, index}); });
}
