// The looks of the kinds in blocks/special_plants.csv.

#include "engine/animation/animation_player.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_presets.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/items/item_definition.h"
#include "game/world/items/torch_light_animator.h"
#include "game/world/meshing/face_tables.h"
#include "game/world/meshing/voxel_materials.h"
#include "game/world/props/flag_savepoint_scr.h"
#include "game/world/props/hanging_items.h"
#include "game/world/props/prop_parts.h"
#include "game/world/props/tnt_block.h"

namespace {

using namespace prop_parts;

// The kind of block whose tiles the TNT wears.
constexpr int kBlastCrate = 328;
constexpr int kFlameFrames = 4;
constexpr Bounds kWholeCell{Vec3(-0.5f), Vec3(0.5f)};

void BuildTorch(Object& root) {
    // Must be the root's first child, because Torch::ItemAttachInt tilts Child(0). The model and
    // the sparks hang below it and lean along.
    Object& stick = root.AddChild("Stick");
    AddModel(stick, "blocks/torch");
    stick.AddChild("Sparks", {0, 0.3f, 0}).Add<TorchLightAnimator>();
    // Wide enough to hold it wherever it leans.
    AddBox(root, Bounds::Around({}, Vec3(0.8f))).SetTrigger(true);
    auto& torch = root.Add<Torch>();
    torch.isTorch = true;
    torch.lightIntensity = FULL_LIGHT;
}

// Its corners are in the order of BlockDef::GetFlipFaceUvs.
void AddSheet(Object& root, std::string name, std::vector<Vec3> corners) {
    // Two triangles, 0-1-2 and 2-3-0, share the diagonal. The sheet has no texture coordinates
    // yet; Climbable::OnTextureChange fills them in.
    MeshData sheet{.positions = std::move(corners), .parts = {{0, 1, 2, 2, 3, 0}}};
    sheet.ComputeNormals();
    const auto material = Material::Create(
        {.pass = Pass::Cutout, .texture = Resources::Load<Texture>("blocks/atlas"), .sides = Sides::Both});
    root.AddChild(std::move(name)).Add<MeshRenderer>(Mesh::Create(std::move(sheet)), material).castsShadows = false;
}

// Builds what ladders and vines share: a sheet in front of the supporting block's +z face, with a
// thin trigger round it. Climbable turns the root so that this side points the right way.
template <class Kind>
void AddWallHanging(Object& root) {
    // The block's face is at 0.5; the 0.04 between them keeps the two from flickering through each
    // other.
    constexpr float kOut = 0.54f;
    AddSheet(root, "Sheet", {{0.5f, -0.5f, kOut}, {0.5f, 0.5f, kOut}, {-0.5f, 0.5f, kOut}, {-0.5f, -0.5f, kOut}});
    AddBox(root, {{-0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.6f}}).SetTrigger(true);
    auto& item = root.Add<Kind>();
    item.customSize = true;
    item.offset = {0, 0, kOut};
    item.size = {1, 1, 0.1f};
}

void BuildVine(Object& root) {
    constexpr float kUnder = 0.47f;
    // Added before the hanging sheet, because Vine::RefreshItem switches Child(0). It lies 0.03
    // below the block overhead and spans z 0.5 to 1.5, the vine's own cell.
    AddSheet(root, "Top", {{0.5f, kUnder, 0.5f}, {0.5f, kUnder, 1.5f}, {-0.5f, kUnder, 1.5f}, {-0.5f, kUnder, 0.5f}});
    AddWallHanging<Vine>(root);
}

// Each face spans the coordinates from 0 to 1.
void AddCube(Object& root) {
    MeshData cube;
    cube.AddBox(kWholeCell);
    // Keeps the first two coordinates and sets the other two to 1 and full light.
    for (Vec4& uv : cube.uvs) uv = Vec4(Vec2(uv), 1, FULL_LIGHT);
    root.AddChild("Cube").Add<MeshRenderer>(Mesh::Create(std::move(cube)), VoxelMaterials::ForModels());
    AddBox(root, kWholeCell);
}

void BuildTnt(Object& root) {
    // Only a start: AnimationBlock::ShowFrame replaces this mesh with the tiles of refDefId from
    // frame 0 on.
    AddCube(root);
    root.AddChild("Fuse", {0, 0.55f, 0}).Add<ParticleSystem>(ParticlePresets::Sparkles()).settings.box = Vec3(0.1f);
    auto& tnt = root.Add<TNTBlock>();
    tnt.refDefId = kBlastCrate;
    // The routine reports frameCount after the last frame, and TNTBlock::CallEvent takes that very
    // number for the blast. At the default 0.25 seconds a frame, it comes 1.25 seconds after the
    // block appears.
    tnt.frameCount = TNTBlock::kBlastFrame;
}

void BuildLetter(Object& root) {
    AddCube(root);
    root.Add<Vantrel::Item>();
}

void BuildCampfire(Object& root) {
    AddBox(root, AddModel(root, "blocks/campfire"));
    auto& fire = root.Add<Campfire>();
    fire.lightIntensity = FULL_LIGHT;
    fire.isLoop = true;
    // Four frames make a round of 0.48 seconds.
    fire.frame = 0.12f;
    // Has to match the number of textures loaded below, as Campfire::ShowFrame looks them up by
    // frame number.
    fire.frameCount = kFlameFrames;
    for (int i = 0; i < kFlameFrames; ++i)
        fire.fireText.push_back(Resources::Load<Texture>(fmt::format("blocks/flame_{}", i)));
    // Campfire and the renderer hold the same material, so a new texture set by ShowFrame shows on
    // the flames. None is set here, since frame 0 brings the first.
    fire.fireMat = Material::Create({.shader = "unlit", .pass = Pass::Cutout, .sides = Sides::Both});

    MeshData flames;
    for (const FaceVertices& plane : {faceVerticesCross1, faceVerticesCross2}) {
        flames.AddQuad({.corners = {plane[0], plane[1], plane[3], plane[2]}});
    }
    root.AddChild("Flames", {0, 0.12f, 0}).Add<MeshRenderer>(Mesh::Create(std::move(flames)), fire.fireMat);
}

void BuildSaveFlag(Object& root) {
    // Keeps its joints, which the flutter clip needs in order to move the cloth.
    AddJointedModel(root, "blocks/save_flag");
    // Reaches from the cell's floor to 1.4, well into the cell above, and lets the player walk
    // through.
    AddBox(root, {{-0.2f, -0.5f, -0.2f}, {0.2f, 1.4f, 0.2f}}).SetTrigger(true);
    root.Add<AnimationPlayer>("Clips/Props", "Flutter");
    root.Add<FlagsVoxel>();
    root.Add<FlagSavepointScr>();
}

const TemplateRegistration kTemplates[] = {
    {"Blocks/Torch", BuildTorch},       {"Blocks/Ladder", AddWallHanging<Ladder>},
    {"Blocks/Vine", BuildVine},         {"Blocks/TNT", BuildTnt},
    {"Blocks/Letter", BuildLetter},     {"Blocks/Campfire", BuildCampfire},
    {"Blocks/SaveFlag", BuildSaveFlag},
};

// An attached item shares its template and its tile with the kind of the same id.
ItemRegistration RegisterItem(int id, uint8_t light = 0) {
    // The lookup waits in the lambda, because this runs while static objects are still being set
    // up and BlockDef may not be ready. Both values are captured by copy, as the parameters are
    // gone by then.
    return ItemRegistration([id, light] {
        const BlockTemplate& kind = BlockDef::Get(id);
        return ItemDefinition{fmt::format("Item_{}", id), kind.definition->sceneTemplate, light,
                              BlockDef::Sprites.at(kind.texture).ID};
    });
}

// Only the torch passes a light; the other two take the default 0.
const ItemRegistration kItems[] = {RegisterItem(block_id::kTorch, FULL_LIGHT), RegisterItem(block_id::kLadder),
                                   RegisterItem(block_id::kVine)};

}  // namespace
