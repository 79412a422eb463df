// The block world's root: its blocks, props, village, creatures, player and ad places, in the order they are made.

#include "engine/kits/template_pool.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/packaged_table.h"
#include "game/ads_ingame/placement/placement_template.h"
#include "game/creatures/actors/creatures_template.h"
#include "game/creatures/player/player_template.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/houses/house_manager.h"
#include "game/village/tutorial/guide.h"
#include "game/world/block_world.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/blocks/template_manager.h"
#include "game/world/editing/editing_template.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/props/item_spawner.h"
#include "game/world/weather/weather.h"
#include "game/world/world_layers.h"

namespace {

std::vector<Bounds> PackagedCityBounds() {
    std::vector<Bounds> boxes;
    for (const TableRow& row : PackagedTable("world/city.csv")) {
        boxes.push_back(Bounds::Around({row.Float("x"), row.Float("y"), row.Float("z")},
                                       {row.Float("sizeX"), row.Float("sizeY"), row.Float("sizeZ")}));
    }
    return boxes;
}

// The voxel environment with all kinds of block, but nobody in it.
void AddBlockWorld(Object& root) {
    Object& blocks = root.AddChild("Blocks");
    auto& world = blocks.Add<BlockWorld>();
    world.BlockCofig = PackagedFile("blocks/table.csv");
    world.Define.BlockAtlasConfig = BlockDef::PackagedAtlas();
    world.cityBounds = PackagedCityBounds();
    blocks.Add<NativeMesh>().Models = NativeMesh::LoadPackaged();
    blocks.Add<TemplateManager>().Plants = TemplateManager::LoadPackaged();
    AddVoxelEnvironment(root.AddChild("Environment"));
}

void AddProps(Object& root) {
    root.AddChild("ItemPool").Add<TemplatePool>(PoolId::Item);
    root.AddChild("ItemSpawner").Add<ItemSpawner>().allItems = ItemSpawner::LoadPackagedSpots();
    // Coins start inside a chest and each other, and must not trip the player up.
    Physics::SetLayerMeetsOnly(world_layer::kCoin, ~LayerMask{world_layer::kCoin, world_layer::kProp, "Player"});
}

void AddVillage(Object& root) {
    for (std::string_view part : {BuildingManager::kTemplate, HouseManager::kTemplate, Guide::kTemplate}) {
        Instantiate(part, {.parent = root});
    }
}

// Creation hooks run in this order.
void BuildBlockWorldRoot(Object& root) {
    AddBlockWorld(root);
    AddProps(root);
    AddEditing(root);
    root.AddChild("Weather", Template::Load(WeatherController::kTemplate));
    AddVillage(root);
    AddCreatures(root);
    AddPlayer(root);
    AddAdPlacements(root);
}

const TemplateRegistration kBlockWorldRoot("GameSource/BlockWorld", BuildBlockWorldRoot);

}  // namespace
