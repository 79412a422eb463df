/*
 * Carries out what the player does to the voxel world and uploads the village's name and picture.
 * A placement is counted, rewarded with experience, written to the voxels and then saved by
 * column, in that order, so that the file holds the final voxel. Height queries scan a single
 * column of cells. Uploads share a static timestamp, which outlives a single BlockWorld, while the
 * mark for the first upload is set anew with each one.
 */
#include "game/world/block_world.h"

#include <algorithm>
#include <filesystem>

#include "base/text.h"
#include "engine/scene/time.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/player/player.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/services/fir_helper.h"
#include "game/sharing/profile/ui_profile.h"
#include "game/sharing/village_api.h"
#include "game/startup/pages/screen_manager.h"
#include "game/startup/settings/pref.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/stock/backpack.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/blocks/template_manager.h"
#include "game/world/editing/stock_note.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/items/door.h"

namespace {

constexpr std::string_view kFirstWorld = "v3";
constexpr const char* kUnnamedVillage = "My Village Name";

constexpr int kPlacementsPerUpload = 1000;
constexpr int kSecondsBetweenUploads = 600;
constexpr int kReportedPlacements[] = {250, 500, 1000, 1500, 2000, 3000, 3500, 4000, 4500, 5000};
constexpr int kExpForBlock = 1, kExpForItem = 2;

struct Hatchling {
    int eggId;
    std::string_view animal;
    float height;  // those that fly appear in the air
};
constexpr Hatchling kHatchlings[] = {
    {385, "hellDragon", 8}, {386, "fireDragon", 8}, {387, "giffin", 5}, {388, "gorila", 0}, {389, "monkey", 0},
};

VantrelEnvironment& Voxels() { return *VantrelEnvironment::instance; }

// The count is kept in the preferences, so it runs on across sessions. Each 1000th placement asks
// for an upload, which OnPushDataToServer may still turn down.
void CountPlacement() {
    const int count = Pref::GetInt("use_block") + 1;
    Pref::SetInt("use_block", count);
    if (count % kPlacementsPerUpload == 0) {
        // With the default of 500 this already holds at the first multiple, 1000; only a higher
        // stored value leaves the decision to the player's level.
        const bool force = count >= Pref::GetInt("min_block_push_data", 500);
        BlockWorld::OnPushDataToServer(force, false, kSecondsBetweenUploads);
    }
    // The count grows by one at a time, so an exact match reports each milestone once.
    if (std::ranges::count(kReportedPlacements, count) > 0) FIRhelper::logEvent(Concat("use_block_", count));
}

// Whether a new slab would fill the empty half of the slab in this voxel.
bool Completes(const VoxelDefinition& slab, Voxel voxel, int normalY, float hitHeight) {
    // Both slabs must turn into the same whole block, so slabs of different materials never merge.
    if (!voxel.hasContent || !slab.replacedBy || voxel.type().replacedBy != slab.replacedBy) return false;
    const bool hitsUpperHalf = hitHeight > 0;
    // A slab with offset 0 fills the lower half, so its free half is meant when the hit is above
    // the middle or on its top face.
    if (voxel.type().offset == 0) return hitsUpperHalf || normalY == 1;
    return !hitsUpperHalf || normalY != 0;
}

// A door beside one that faces the same way becomes its mirrored leaf.
void PairDoor(Vector3i position, int rotation) {
    static constexpr Vector3i kFromPartner[] = {Vector3i::Left, Vector3i::Forward, Vector3i::Right, Vector3i::Back};
    // The table is indexed by rotation, which must be 0 to 3. For rotation 0 the partner is sought
    // at `position` minus Left, the neighbour on the right.
    const Voxel partner = VantrelEnvironment::VoxelAt(position - kFromPartner[rotation]);
    if (!partner.hasContent || BlockDef::Get(partner.type().DefId).type != PlaneType::Door) return;
    if (partner.GetFlags() > Door::kOpen || partner.type().rotation != rotation) return;
    if (const VoxelCell cell = Voxels().GetVoxelIndex(position, false)) cell.voxel().SetFlags(Door::kMirroredOpen);
}

}  // namespace

void BlockWorld::AtCreation() {
    Instance = this;
    // Each new world may make its first upload without waiting, if the caller passes
    // `skipIfFirst`.
    firstShare_ = true;
}

// The HUD shows this world and holds what it subscribed to here, so it goes with it. Leaving for the menu normally puts
// it into the screens' cache, which is released then; but while the menu waits for its pictures behind the loading
// panel, the HUD is still the current screen and would be cached afterwards, for the next world to take up.
void BlockWorld::AtDestruction() {
    if (UIInGame::Instance) UIInGame::Instance->object.Destroy();
}

void BlockWorld::Init() {
    Start(Refill());
    // A later call on the same component stops here. A new BlockWorld passes, and Define.Init then
    // only registers the definitions it already has.
    if (std::exchange(isInit_, true)) return;
    Define.Init(BlockCofig);
    NativeMesh::Instance->Init();
    TemplateManager::Instance->InitPlantTemplates();
    // Set only after the table is read, as it switches BlockDef::Init from reading the table to
    // registering its definitions again.
    BlockDef::initialized = true;
    ScreenManager::ShowScreen<UIInGame>();
}

Routine BlockWorld::Refill() {
    while (true) {
        co_await Seconds(1);
        stock_note::Settle();
        Backpack::Instance().FillBlock();
    }
}

void BlockWorld::AddBlock(Vector3i position, Vector3i normal, Vec3 offset, int block) {
    CountPlacement();

    const Ref<VoxelDefinition> asked = BlockDef::Get(block).visibleDefinition;
    if (asked && asked->renderType == RenderType::BlockStep) {
        // For a hit on a top or bottom face this is the block that was hit; for a side face
        // normal.y is 0, and it is the cell to be filled.
        const Vector3i below = position - Vector3i(0, normal.y, 0);
        if (Completes(*asked, VantrelEnvironment::VoxelAt(below), normal.y, offset.y)) {
            // The whole block replaces the slab already there, and `position` itself stays as it
            // was.
            Voxels().VoxelPlace(below, asked->replacedBy);
            return SaveColumnOf(below);
        }
        const bool hitsUpperSide = offset.y > 0 && (normal.x != 0 || normal.z != 0);
        // The next id is the same slab in the upper half, stored there by BlockDef::LoadBlocks. It
        // is taken for a hit high on a side face or on the underside of a block.
        if (hitsUpperSide || normal.y == -1) ++block;
    }

    // An override in `blockId` wins over the half chosen above.
    const BlockTemplate& kind = BlockDef::Get(blockId != 0 ? blockId : block);
    Player::AddExp(kExpForBlock);
    Voxels().VoxelPlace(position, kind.visibleDefinition);
    // Needs the new door in place, since it sets flags on that voxel, and must come before the
    // save so that they reach the file.
    if (kind.type == PlaneType::Door) PairDoor(position, kind.definition->rotation);
    SaveColumnOf(position);
}

bool BlockWorld::AddItem(Vector3i position, Vector3i normal, int block) {
    // Attaching comes first, so a refused item costs nothing: no count, no experience, no save.
    if (!Voxels().ItemAttach(position, normal, Voxels().GetItemDefinition(Concat("Item_", block)))) return false;
    CountPlacement();
    Player::AddExp(kExpForItem);
    SaveColumnOf(position);
    return true;
}

Ref<Object> BlockWorld::HatchingAnimal(int eggId, Vec3 eggPosition) {
    const auto found = std::ranges::find(kHatchlings, eggId, &Hatchling::eggId);
    if (found == std::end(kHatchlings)) return {};
    // Egg 387 at height 10 gives a "giffin" at height 15.
    return AddAnimal(eggPosition + kUp * found->height, found->animal);
}

std::string_view BlockWorld::HatchlingOf(int eggId) {
    const auto found = std::ranges::find(kHatchlings, eggId, &Hatchling::eggId);
    return found == std::end(kHatchlings) ? "fireDragon" : found->animal;
}

Ref<Object> BlockWorld::AddAnimal(Vec3 position, std::string_view animal) {
    return ActorManager::Instance->AddTemplate(position, animal);
}

int BlockWorld::GetVoxelTop(float x, float z) const {
    // Starts at the topmost cell and goes down; an empty column runs the loop out at -1.
    int y = VoxelConfig::ChunkY - 1;
    while (y >= 0 && !VantrelEnvironment::VoxelAt({x, y, z}).hasContent) --y;
    return y;
}

// Looks up from a buried point and down from an open one, until solid changes to open or back.
// Both ways give the highest solid cell at the border: with ground up to 9, a start at 12 goes
// down to 9, and a start at 5 goes up to 10 and gives 10 - 1 = 9.
int BlockWorld::GetVoxelNearestTop(float x, float y, float z) const {
    const auto isSolid = [&](int height) {
        const Voxel voxel = VantrelEnvironment::VoxelAt({x, height, z});
        // Water and cross-shaped plants count as open, so the surface is the ground beneath them.
        return voxel.hasContent && !voxel.hasWater() && voxel.type().renderType != RenderType::CutoutCross;
    };
    const int start = TruncateToInt(y);
    const bool isBuried = isSolid(start);
    for (int height = start; height >= 0 && height < VoxelConfig::ChunkY; height += isBuried ? 1 : -1) {
        if (isSolid(height) != isBuried) return isBuried ? height - 1 : height;
    }
    // Reached when no border is found or the start lies outside the column's height; a surface at
    // height 0 gives the same value.
    return 0;
}

bool BlockWorld::GetPosInTree(float x, float y, float z) const {
    const Voxel voxel = VantrelEnvironment::VoxelAt({x, y, z});
    // Goes by the name from the block table, so renaming a leaf block there changes the answer.
    return voxel.hasContent && Contains(voxel.type().name, "Leaves");
}

bool BlockWorld::HasInCityPoint(Vec3 point) const { return HasInCityBounds({point, point}); }

bool BlockWorld::HasInCityBounds(const Bounds& bounds) const {
    return std::ranges::any_of(cityBounds, [&](const Bounds& city) { return city.Intersects(bounds); });
}

void BlockWorld::OnPushDataToServer(bool force, bool skipIfFirst, int waitTime, PushCallback cb) {
    // `force` lifts only this level check; the waiting time below still applies.
    if (!force && Player::Level() < Pref::GetInt("min_level_push_data", 10)) return;
    const double remaining = SecondsBeforeNextPush(skipIfFirst, waitTime);
    if (remaining > 0) return Call(cb, false, TruncateToInt(remaining));
    firstShare_ = false;
    // The wait runs from the attempt, not from its success, so a failed upload also delays the
    // next one.
    prePushDataTime_ = Time::Now();

    const std::string picture = NewVillagePicture(), name = VillageNameToShare();
    if (picture.empty() || name.empty()) return;

    VisitPushData::Instance().PushData(name, picture, [cb](const std::optional<ApiResultOb>& result) {
        const bool succeeded = result && result->status == ApiResultOb::kSuccess;
        // Before the callback, which may ask what is still to be uploaded.
        if (succeeded) Pref::SetInt("OnAvatarChange", 0);
        Call(cb, succeeded, 0);
    });
}

double BlockWorld::SecondsBeforeNextPush(bool skipIfFirst, int waitTime) {
    if (firstShare_ && skipIfFirst) return 0;
    // With the last attempt at 100, a wait of 600 and the time now 250, 450 seconds remain. The
    // result goes below 0 once the wait is over.
    return prePushDataTime_ + waitTime - Time::Now();
}

std::string BlockWorld::VillageNameToShare() {
    const std::string name = Pref::GetString("my_village_name", kUnnamedVillage);
    return name == kUnnamedVillage ? "" : name;
}

std::string BlockWorld::NewVillagePicture() {
    const std::filesystem::path path = UIProfile::SlotFile(UIProfile::currentScreenShoot());
    // A missing mark counts as changed, so a picture that was never uploaded is sent; a successful
    // upload sets the mark to 0.
    return std::filesystem::exists(path) && Pref::GetInt("OnAvatarChange", 1) != 0 ? path.string() : "";
}

void BlockWorld::DeleteAllWorldKey() {
    Player::DeleteAllWorldKey();
    BuildingManager::DeleteAllWorldKey();
}

std::string BlockWorld::WorldName() {
    return VantrelEnvironment::worldName == kFirstWorld ? "default" : VantrelEnvironment::worldName;
}

std::string BlockWorld::WorldNameDefault() {
    return VantrelEnvironment::worldName == kFirstWorld ? "" : VantrelEnvironment::worldName;
}

// The height plays no part, as one file holds the whole column.
void BlockWorld::SaveColumnOf(Vector3i cell) { Voxels().SaveGameBinary(Misc::GetSavePoint(cell.x, cell.z)); }
