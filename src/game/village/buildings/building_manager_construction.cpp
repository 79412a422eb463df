// Raising buildings in the world, and taking them down.
#include <fmt/format.h>

#include <sstream>

#include "base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/creatures/eggs/egg.h"
#include "game/creatures/items/item_kinds.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/screens/sounds.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/startup/settings/pref.h"
#include "game/village/building_screens/ui_building_finish.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/buildings/voxel_batch.h"
#include "game/village/quests/krv_achievement.h"
#include "game/village/stock/backpack.h"
#include "game/village/stock/equip.h"
#include "game/world/block_world.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr bool kMakeChunk = true;  // where a site reaches into a chunk that is not in memory yet
constexpr int kLowestLayer = 1;
constexpr float kEndlessHeight = 10000;
constexpr Vec3 kSavePointRoom{2};
// For a foundation over a column that offers nothing to copy.
constexpr int kFoundationBlock = 415;
constexpr int kSecondsBetweenUploads = 800;

bool IsSiteCell(const Voxel& voxel) { return voxel.hasContent && voxel.type().state == BlockState::Building; }

bool IsPlant(const Voxel& voxel) { return voxel.type().renderType == RenderType::CutoutCross; }

bool IsGround(const Voxel& voxel) { return voxel.hasContent && !voxel.hasWater() && !IsPlant(voxel); }

// The blueprint of a building as it stands in the world.
class PlacedBlueprint {
public:
    explicit PlacedBlueprint(const BuildingInstance& building)
        : building_(building), info_(BuildingManager::Entry(building.Name)) {}

    // 0 where it has no block.
    int BlockAt(Vector3i cell) const {
        if (!info_ || !building_.Covers(cell)) return 0;
        const BlockVolume& blocks = info_->Data->Blocks;
        const Vector3i local = BuildingManager::Rotate(cell - building_.From, blocks.Size(), building_.Rotation);
        return blocks.At({local.x, local.y, local.z});
    }

private:
    const BuildingInstance& building_;
    const BuildingInfo* info_;
};

void ReturnEggAt(Vector3i cell) {
    VantrelEnvironment& world = *VantrelEnvironment::instance;
    const VoxelCell where = world.GetVoxelIndex(cell, /*createChunkIfNotExists=*/false);
    const Ref<VoxelPlaceholder> holder = where ? world.GetVoxelPlaceholder(*where.chunk, where.voxelIndex) : nullptr;
    if (!holder || !holder->modelInstance) return;
    if (const Ref<Egg> egg = holder->modelInstance->GetInChildren<Egg>()) egg->AddItem();
}

void Clear(VoxelBatch& batch, Vector3i cell, VoxelBatch::Water water) {
    if (VantrelEnvironment::VoxelAt(cell, kMakeChunk).hasContent) ReturnEggAt(cell);
    batch.Destroy(cell, water);
}

// The first ground beneath the cell.
Ref<VoxelDefinition> GroundBelow(Vector3i cell) {
    while (--cell.y >= kLowestLayer) {
        if (const Voxel voxel = VantrelEnvironment::VoxelAt(cell, kMakeChunk); IsGround(voxel)) return voxel.type();
    }
    return BlockDef::Get(block_id::kDefault).visibleDefinition;
}

// A gap right under the building is closed with the ground that lies below it, and any other with the column's base.
void FillColumn(VoxelBatch& batch, Vector3i top) {
    const Voxel base = VantrelEnvironment::VoxelAt({top.x, kLowestLayer, top.z}, kMakeChunk);
    Ref<VoxelDefinition> fill = IsGround(base) ? base.type() : BlockDef::Get(kFoundationBlock).visibleDefinition;
    for (Vector3i cell = top; cell.y >= kLowestLayer; --cell.y) {
        if (const Voxel voxel = VantrelEnvironment::VoxelAt(cell, kMakeChunk); voxel.hasContent && !IsPlant(voxel))
            continue;
        if (cell == top) fill = GroundBelow(cell);
        batch.Place(cell, fill);
    }
}

void AddBuildingFoundation(VoxelBatch& batch, const BuildingInstance& building) {
    if (!PlayerPrefsUtil::EnableAddBlockBuilding()) return;
    const Vector3i from = building.From + Vector3i::Down, to{building.To.x, building.From.y, building.To.z};
    ForEachCell(from, to, [&](Vector3i top) { FillColumn(batch, top); });
}

// An empty cell that the blueprint fills becomes a site cell.
void OnFillBuildingBlock(VoxelBatch& batch, BuildingInstance& building, const PlacedBlueprint& blueprint,
                         Vector3i cell) {
    const int id = blueprint.BlockAt(cell);
    if (id == 0 || VantrelEnvironment::VoxelAt(cell, kMakeChunk).hasContent) return;
    batch.Place(cell, BlockDef::Get(id).buildDefinition);
    building.BuildingCubes.push_back(cell);
}

// Turns the empty cells of the blueprint round a built block into site cells, nearest first.
void RevealAround(VoxelBatch& batch, BuildingInstance& building, Vector3i built) {
    const PlacedBlueprint blueprint(building);
    const auto reveal = [&](Vector3i cell, auto&&...) { OnFillBuildingBlock(batch, building, blueprint, cell); };
    GameUtils::Chunks unused;
    GameUtils::Broadcast(unused, unused, built, {built - Vector3i::One, built + Vector3i::One}, reveal);
}

// The block goes into the hotbar first, so that the player sees what is used, or what has run out.
bool TakeFromStock(int id) {
    Player& player = *Player::Instance;
    const auto item = std::make_shared<BlockItem>(Item::ItemInfo{.Type = "Block", .MetaInfo = id});
    player.Equip->Set(player.Equip->OnHand(), item);
    player.Equip->SetInBuilding(true);
    return item->Use(player);
}

// A block built on a site: the cell, its block, the stock of that block and the building's blocks still to build, as
// they are once it is built. "430 28 604 6 299 58".
struct BuiltBlock {
    Vector3i cell;
    int id = 0;
    int stockLeft = 0;
    int restBlocks = 0;
};

std::string BuiltBlockKey() { return BlockWorld::WorldName() + "-BuildingBlockBuilt"; }

// On the disk before the first of the three files that a built block changes is written: the stock, the cell's column
// and the building's record. It is forgotten after the last.
void NoteBuiltBlock(const BuiltBlock& built) {
    if (BlockWorld::IsVisiting()) return;
    Pref::SetString(BuiltBlockKey(), fmt::format("{} {} {} {} {} {}", built.cell.x, built.cell.y, built.cell.z,
                                                 built.id, built.stockLeft, built.restBlocks));
    Settings::Commit();
}

void ForgetBuiltBlock() { Pref::DeleteKey(BuiltBlockKey()); }

std::optional<BuiltBlock> NotedBuiltBlock() {
    if (!Pref::HasKey(BuiltBlockKey())) return std::nullopt;
    std::istringstream words(Pref::GetString(BuiltBlockKey()));
    BuiltBlock built;
    words >> built.cell.x >> built.cell.y >> built.cell.z >> built.id >> built.stockLeft >> built.restBlocks;
    const bool reads = words && built.id > 0 && built.id < BlockDef::NumOfBlocks && built.stockLeft >= 0;
    if (reads) return built;
    Log::Warning("The block that was being built as the game ended is not understood: " +
                 Pref::GetString(BuiltBlockKey()));
    ForgetBuiltBlock();
    return std::nullopt;
}

bool PlayerStandsIn(Vector3i cell) {
    return Player::Instance->object.Get<Collider>()->GetBounds().Intersects(GameUtils::ToBounds(cell));
}

}  // namespace

Vector3i BuildingManager::Rotate(Vector3i offset, Int3 size, int rotation) {
    const auto [x, y, z] = offset;
    switch (rotation % 360) {
        case 90: return {size.x - 1 - z, y, x};
        case 180: return {size.x - 1 - x, y, size.z - 1 - z};
        case 270: return {z, y, size.z - 1 - x};
        default: return offset;
    }
}

bool BuildingManager::HasVoxelBuilding(Vector3i cell) const {
    return building_ && PlacedBlueprint(*building_).BlockAt(cell) != 0;
}

bool BuildingManager::Available(const Bounds& box) const {
    if (box.max.y > VoxelConfig::ChunkY || box.min.y < kLowestLayer) return false;

    const Bounds column = Bounds::Around(box.Center(), WithY(box.Size(), kEndlessHeight));
    if (column.Intersects(Bounds::Around(Player::Instance->postSavePoint, kSavePointRoom))) return false;
    if (BlockWorld::Instance->HasInCityBounds(column) && !PlayerPrefsUtil::EnableBuildInCity()) return false;

    const Bounds withMargin{column.min - 1.0f, column.max + 1.0f};
    return std::ranges::none_of(buildings_,
                                [&](const BuildingPtr& each) { return withMargin.Intersects(each->Bounds()); });
}

BuildingPtr BuildingManager::Add(Vector3i from, Vector3i to, int rotation, const BuildingInfo& info, bool isFinish,
                                 bool callStart) {
    const auto building = std::make_shared<BuildingInstance>(BuildingInstance{
        .Name = info.GetName(),
        .From = {std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z)},
        .To = {std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z)},
        .RestBlocks = info.Count,
        .Rotation = rotation % 360,
    });
    buildings_.push_back(building);
    PlaceBuilding(building, isFinish);
    AddBuildingInstance(building);

    if (!isFinish && callStart) Player::Instance->MoveToBuilding(*building);
    Player::Instance->Save();
    KRVAchievement::Instance->AddBuilding(info.BuildingName);
    return building;
}

// A site starts with its bottom layer. The rest of its box is cleared of all but water.
void BuildingManager::PlaceBuilding(const BuildingPtr& building, bool isFinish) {
    const PlacedBlueprint blueprint(*building);
    VoxelBatch batch;
    ForEachCell(building->From, building->To, [&](Vector3i cell) {
        const int id = blueprint.BlockAt(cell);
        if (id != 0 && (isFinish || cell.y == building->From.y)) {
            building->BuildingCubes.push_back(cell);
            Clear(batch, cell, VoxelBatch::Water::Leave);
            batch.Place(cell, isFinish ? BlockDef::Get(id).definition : BlockDef::Get(id).buildDefinition);
        } else if (!VantrelEnvironment::VoxelAt(cell, kMakeChunk).hasWater()) {
            Clear(batch, cell, VoxelBatch::Water::Refresh);
        }
    });
    AddBuildingFoundation(batch, *building);
    batch.Commit();
    if (isFinish) OnFinishBuilding(building);
}

void BuildingManager::LoadBuildingCube(BuildingInstance& building) {
    if (!building.BuildingCubes.empty() || building.RestBlocks <= 0) return;
    for (int y = building.From.y; y < building.To.y; ++y) {
        ForEachCell({building.From.x, y, building.From.z}, {building.To.x, y + 1, building.To.z}, [&](Vector3i cell) {
            if (IsSiteCell(VantrelEnvironment::VoxelAt(cell, kMakeChunk))) building.BuildingCubes.push_back(cell);
        });
    }
}

int BuildingManager::PlaceBuildingBlock(Vector3i cell, BuildingPtr building) {
    if (!building) return 0;
    if (std::exchange(building_, building) != building) LoadBuildingCube(*building);
    if (!building->Bounds().Contains(cell)) return 0;

    const bool mustJump = PlayerStandsIn(cell);
    if (mustJump && !PlayerController::Instance->CheckJump()) return 0;
    const int id = VantrelEnvironment::VoxelAt(cell, kMakeChunk).type().DefId;
    const int stockLeft = Backpack::Instance().GetBlockCount(id) - 1;
    if (stockLeft >= 0) NoteBuiltBlock({cell, id, stockLeft, building->RestBlocks - 1});
    if (!TakeFromStock(id)) {
        if (stockLeft >= 0) ForgetBuiltBlock();
        return 0;
    }

    if (mustJump) PlayerController::Instance->Jump();
    BlockDef::Get(id).PlayPutSound();
    std::erase(building->BuildingCubes, cell);

    VoxelBatch batch;
    RevealAround(batch, *building, cell);
    batch.Place(cell, BlockDef::Get(id).definition);
    batch.Commit();

    SetResetBlock(building, building->RestBlocks - 1);
    // Committed at the frame's end, or with the gains that a finished building owes.
    ForgetBuiltBlock();
    if (building->Finish()) OnFinishBuilding(building);
    return id;
}

// The block is built again whole: it was noted before its stock was taken, and the cell still holds the site's block
// or the finished one.
void BuildingManager::FinishBlockBuiltAtTheEnd() {
    const std::optional<BuiltBlock> built = NotedBuiltBlock();
    if (!built) return;
    ForgetBuiltBlock();
    const BuildingPtr building = Find(built->cell);
    const BlockTemplate& kind = BlockDef::Get(built->id);
    const VoxelDefinition* held = VantrelEnvironment::VoxelAt(built->cell, kMakeChunk).hasContent
                                      ? &VantrelEnvironment::VoxelAt(built->cell, kMakeChunk).type()
                                      : nullptr;
    const bool isSite = held && kind.buildDefinition == held, isBuilt = held && kind.definition == held;
    // The building's record is written last, so it may count the block as built or not yet.
    const bool belongs = building && PlacedBlueprint(*building).BlockAt(built->cell) == built->id &&
                         (building->RestBlocks == built->restBlocks || building->RestBlocks == built->restBlocks + 1);
    if (!belongs || !(isSite || isBuilt)) return;
    Log::Info(fmt::format("Building the block of the {} that was being built as the game ended", building->Name));
    // Before the cell, and so written already when the cell is.
    if (isSite) {
        Backpack::Instance().SetBlockCount(built->id, built->stockLeft);
        Backpack::Instance().Save();
    }
    VoxelBatch batch;
    RevealAround(batch, *building, built->cell);
    batch.Place(built->cell, kind.definition);
    batch.Commit();
    // Found again in the world.
    building->BuildingCubes.clear();
    SetResetBlock(building, built->restBlocks);
    if (building->Finish()) OnFinishBuilding(building);
}

void BuildingManager::FinishBuilding(BuildingPtr building) {
    if (!building) return;
    const PlacedBlueprint blueprint(*building);
    VoxelBatch batch;
    ForEachCell(building->From, building->To, [&](Vector3i cell) {
        const int id = blueprint.BlockAt(cell);
        const Voxel voxel = VantrelEnvironment::VoxelAt(cell, kMakeChunk);
        if (id != 0 && (!voxel.hasContent || IsSiteCell(voxel))) batch.Place(cell, BlockDef::Get(id).definition);
    });
    batch.Commit();
    OnFinishBuilding(building);
}

void BuildingManager::OnFinishBuilding(const BuildingPtr& building) {
    OweGains(*building);
    building->BuildingCubes.clear();
    SetResetBlock(building, 0);

    Sounds::PlayOneShot("system_building_finish");
    BlockWorld::OnPushDataToServer(/*force=*/false, /*skipIfFirst=*/false, kSecondsBetweenUploads);
    PopupManager::ShowPopup<UIBuildingFinish>().SetUpData(building);
    Player::Instance->MoveToBuilding(*building);
    Player::Instance->Save();
}

void BuildingManager::Remove(BuildingPtr building) {
    if (!building) return;
    const PlacedBlueprint blueprint(*building);
    VoxelBatch batch;
    ForEachCell(building->From, building->To, [&](Vector3i cell) {
        if (blueprint.BlockAt(cell) != 0) batch.Destroy(cell);
    });
    batch.Commit();
    RemoveBuildingInstance(building);
}
