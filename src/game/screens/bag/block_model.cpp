#include "game/screens/bag/block_model.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/model_view.h"
#include "game/screens/widgets/ui_mesh_renderer.h"
#include "game/world/blocks/block_def.h"
#include "game/world/props/animated_items.h"

namespace {

// An instance of a block's object that is only looked at. It lies under an inactive root, so none of its hooks run.
class Specimen {
public:
    explicit Specimen(int blockId) {
        root.SetActive(false);
        const Ref<VoxelDefinition> definition = BlockDef::GetDefinition(blockId);
        if (definition && definition->sceneTemplate) definition->sceneTemplate.Instantiate({.parent = root});
    }
    Specimen(const Specimen&) = delete;
    Specimen& operator=(const Specimen&) = delete;
    ~Specimen() { root.DestroyNow(); }

    Object& root = Object::CreateRoot("Specimen");
};

}  // namespace

void ShowBlockModel(UIMeshRenderer& picture, int blockId) {
    const Specimen specimen(blockId);
    constexpr Vec2 kView = ui::ModelView::kThreeQuarterView;
    specimen.root.SetRotation(AngleAxis(kView.x, kRight) * AngleAxis(kView.y, kUp));

    MeshData merged;
    merged.parts.clear();
    std::vector<Ref<Material>> materials;
    for (const Ref<MeshRenderer>& renderer : specimen.root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!renderer->mesh) continue;
        MeshData piece = renderer->mesh->Data();
        // Each part keeps its own material, so it goes after those that are there already.
        piece.parts.insert(piece.parts.begin(), materials.size(), {});
        merged.Append(piece, renderer->object.WorldMatrix());
        for (int part = 0; part < renderer->mesh->PartCount(); ++part)
            materials.push_back(renderer->SharedMaterial(part));
    }

    picture.SetMesh(materials.empty() ? nullptr : Mesh::Create(std::move(merged)), materials);
}

int PicturedBlock(int blockId) {
    const Specimen specimen(blockId);
    const Ref<AnimationBlock> animation = specimen.root.GetInChildren<AnimationBlock>(Inactive::Include);
    return animation ? animation->refDefId : blockId;
}
