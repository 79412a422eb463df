// The catalogue's rules and the records. Work on the world is in building_manager_construction.cpp.
#include "game/village/buildings/building_manager.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/creatures/player/player.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/settings/pref_objects.h"
#include "game/village/buildings/building_record_check.h"
#include "game/village/buildings/building_state_file.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

// These two keys carry no world name, so bought slots and the unseen count are shared by all
// worlds. The building list and the owed gains are kept for each world.
constexpr const char* kBoughtSlotsKey = "BuyBuildingNum";
constexpr const char* kUnseenCountKey = "NewBuilding";

// Names the file, and the setting in which earlier versions kept the list.
std::string StateName() { return BlockWorld::WorldName() + "-BuildingState"; }

std::filesystem::path StatePath() { return std::filesystem::path(VantrelEnvironment::GetPathDataSave()) / StateName(); }

std::string SeenKey(const BuildingInfo& info) { return info.GetName() + "_New"; }

// Names the building whose gains are owed: "Well 429 27 603", by its key and its lowest corner.
std::string OwedKey() { return BlockWorld::WorldName() + "-BuildingGainsOwed"; }
std::string OwedMark(const BuildingInstance& building) {
    return fmt::format("{} {} {} {}", building.Name, building.From.x, building.From.y, building.From.z);
}

}  // namespace

void BuildingManager::NamePair::MapFields(FieldMapper& field) {
    field("Name", Name);
    field("Count", Count);
}

BuildingManager::BuildingManager() = default;
BuildingManager::~BuildingManager() = default;

void BuildingManager::AtCreation() {
    Instance = this;
    for (BuildingInfo& info : Repertory.Buildings) {
        // BuildingList runs parallel to Repertory.Buildings: Entry finds a key's index here and
        // uses it there. Reordering or resizing one without the other would return the wrong
        // building.
        BuildingList.push_back(info.GetName());
        info.Init();
    }
    // Loading waits for the loop because the records are checked against the repertory.
    Load();
    Hint->SetActive(false);
}

// Gives null for an unknown key and also before the manager exists, so a non-null result tells
// callers that Instance is set. The pointer leads into the repertory's own list, so it must not be
// kept across a change of that list.
const BuildingInfo* BuildingManager::Entry(std::string_view key) {
    if (!Instance) return nullptr;
    const auto found = std::ranges::find(Instance->BuildingList, key);
    const size_t index = found - Instance->BuildingList.begin();
    return found == Instance->BuildingList.end() ? nullptr : &Instance->Repertory.Buildings[index];
}

// ---- The catalogue's rules

int BuildingManager::GetCount(std::string_view name) const {
    // Construction sites count as well as finished buildings, so a site takes up its slot as soon
    // as it is in the list.
    return static_cast<int>(std::ranges::count(buildings_, name, &BuildingInstance::Name));
}

int BuildingManager::GetMaxCount(const BuildingInfo& info) const {
    // With a MaxNum of 2, a LevelNum of 1 and a Level of 3, a player at level 5 may have 2 + 1 * 2
    // = 4. If the sum is negative and no slots were bought, the limit is 0.
    const int base = info.MaxNum + info.LevelNum * (Player::Level() - info.Level);
    const auto bought = std::ranges::find(buyBuildingNum_, info.GetName(), &NamePair::Name);
    return bought == buyBuildingNum_.end() ? std::max(base, 0) : base + bought->Count;
}

bool BuildingManager::IsLock(const BuildingInfo* info) { return !info || Player::Level() < info->Level; }

// Adds one slot and saves it at once. Payment is not taken here.
void BuildingManager::BuyBuilding(const BuildingInfo& info) {
    const auto bought = std::ranges::find(buyBuildingNum_, info.GetName(), &NamePair::Name);
    if (bought == buyBuildingNum_.end()) {
        buyBuildingNum_.push_back({.Name = info.GetName(), .Count = 1});
    } else {
        ++bought->Count;
    }
    SaveNamePair();
}

void BuildingManager::SaveNamePair() const { Pref::SetObj(kBoughtSlotsKey, buyBuildingNum_); }

bool BuildingManager::IsSeen(const BuildingInfo& info) { return Pref::GetInt(SeenKey(info)) != 0; }

void BuildingManager::MarkSeen(const BuildingInfo& info) {
    // A locked building is not marked, so it still counts as new once the player reaches its
    // level.
    if (!IsLock(&info)) Pref::SetInt(SeenKey(info), 1);
}

bool BuildingManager::HasNewBuilding() const {
    const auto isNew = [](const BuildingInfo& info) { return !IsLock(&info) && !IsSeen(info); };
    // The count is written to the settings on each call, although the method is const.
    Pref::SetInt(kUnseenCountKey, static_cast<int>(std::ranges::count_if(Repertory.Buildings, isNew)));
    return Pref::GetInt(kUnseenCountKey) != 0;
}

// ---- Records

void BuildingManager::Load() {
    OpenFile();
    // A list still held in the settings takes precedence over the file, since it has not been
    // moved there yet.
    buildings_ = Pref::HasKey(StateName()) ? MoveStoredListToFile() : file_->ReadAll();
    if (Pref::HasKey(kBoughtSlotsKey)) buyBuildingNum_ = Pref::GetObj<std::vector<NamePair>>(kBoughtSlotsKey);
}

void BuildingManager::OpenFile() {
    // The file gets the record check as a callback that uses this manager's repertory. The manager
    // owns the file, so the captured pointer stays good.
    file_ = std::make_unique<BuildingStateFile>(
        StatePath(), [this](const BuildingInstance& record) { return BuildingRecordFault(record, Repertory); });
}

// The list goes into the file as it was stored, and is read back as every file is.
std::vector<BuildingPtr> BuildingManager::MoveStoredListToFile() {
    std::vector<BuildingPtr> stored;
    for (BuildingInstance& each : Pref::GetObj<std::vector<BuildingInstance>>(StateName())) {
        stored.push_back(std::make_shared<BuildingInstance>(std::move(each)));
    }
    // The setting is the only copy until the file has it.
    if (!BlockWorld::IsVisiting() && file_->WriteAll(stored)) {
        Pref::DeleteKey(StateName());
        // Reopening and reading back puts the moved records through the same check as any others.
        OpenFile();
        return file_->ReadAll();
    }
    // When visiting, or when the write failed, the setting stays for a later load. Faulty records
    // are dropped from the list in memory alone.
    std::erase_if(stored,
                  [this](const BuildingPtr& each) { return BuildingRecordFault(*each, Repertory).has_value(); });
    return stored;
}

void BuildingManager::DeleteAllWorldKey() {
    // The file object goes before the file is deleted. With file_ null, WritableSlotOf gives no
    // slot, so later changes do not reach the disk.
    if (Instance) Instance->file_.reset();
    DeleteFile(StatePath());
    Pref::DeleteKey(StateName());
}

std::optional<size_t> BuildingManager::WritableSlotOf(const BuildingPtr& building) const {
    // A building's index in buildings_ is also its slot in the file, so the two must keep the same
    // order. The search compares pointers, so an equal copy is not found.
    const auto found = std::ranges::find(buildings_, building);
    if (found == buildings_.end() || !file_ || !IsWorldReady() || BlockWorld::IsVisiting()) return {};
    return found - buildings_.begin();
}

void BuildingManager::AddBuildingInstance(const BuildingPtr& building) {
    // Writes the record but does not put the building in the list. It must be there already, or
    // there is no slot and nothing is stored.
    if (const auto slot = WritableSlotOf(building)) file_->Write(*slot, *building);
}

void BuildingManager::RemoveBuildingInstance(const BuildingPtr& building) {
    // The slot has to be looked up while the building is still in the list.
    if (const auto slot = WritableSlotOf(building)) file_->Erase(*slot);
    std::erase(buildings_, building);
    if (building_ == building) building_ = nullptr;
    if (nearBuilding_ == building) nearBuilding_ = nullptr;
}

void BuildingManager::SetResetBlock(const BuildingPtr& building, int value) {
    // The count in memory changes even when nothing may be written, as on a visit.
    building->RestBlocks = value;
    if (const auto slot = WritableSlotOf(building)) file_->PatchRestBlocks(*slot, value);
}

// ---- Gains

void BuildingManager::PayGains(const BuildingInfo& info, int factor) {
    // The debt is struck off before the gains are added, so a later PayOwedGains does not find it
    // and pay again.
    Pref::DeleteKey(OwedKey());
    GameRes::AddRes(RES_type::GOLD, info.GainGold * factor);
    GameRes::AddRes(RES_type::CRYSTAL, info.GainGem * factor);
    // The factor does not apply to experience: with a factor of 2, gains of 100 gold and 5
    // experience pay 200 and 5.
    Player::AddExp(info.GainExp);
}

// On the disk at once: the building is stored as finished in the same frame, before the settings are committed.
void BuildingManager::OweGains(const BuildingInstance& building) const {
    if (BlockWorld::IsVisiting()) return;
    // There is one mark for each world, so a new debt replaces an older one.
    Pref::SetString(OwedKey(), OwedMark(building));
    Settings::Commit();
}

// Unless the game ended before the building was stored as finished.
void BuildingManager::PayOwedGains() const {
    if (!Pref::HasKey(OwedKey())) return;
    const std::string owed = Pref::GetString(OwedKey());
    const auto found = std::ranges::find_if(
        buildings_, [&](const BuildingPtr& each) { return each->Finish() && OwedMark(*each) == owed; });
    const BuildingInfo* info = found == buildings_.end() ? nullptr : Entry((*found)->Name);
    // If no finished building fits the mark, the debt is dropped unpaid. A building that is still
    // a site will owe its gains anew when it is finished.
    if (!info) return Pref::DeleteKey(OwedKey());
    Log::Info(fmt::format("Paying the gains of the {} that was finished before the game ended", (*found)->Name));
    PayGains(*info, 1);
}

// ---- Finding

BuildingPtr BuildingManager::Find(Vector3i cell, bool isCheckBuildingCube) const {
    const auto found =
        std::ranges::find_if(buildings_, [&](const BuildingPtr& each) { return each->Bounds().Contains(cell); });
    if (found == buildings_.end()) return nullptr;
    if (isCheckBuildingCube) LoadBuildingCube(**found);
    return *found;
}

BuildingPtr BuildingManager::FindNearBuilding(Vec3 point, float max) const {
    BuildingPtr nearest;
    for (const BuildingPtr& building : buildings_) {
        // The limit is a squared distance and shrinks to the best so far. With squared distances
        // of 9, 4 and 4, the second building wins, since a tie does not replace it.
        if (building->Finish() || building->SquaredDistance(point) >= max) continue;
        max = building->SquaredDistance(point);
        nearest = building;
    }
    return nearest;
}

// ---- The hint

bool BuildingManager::IsWorldReady() {
    return VantrelEnvironment::instance && VantrelEnvironment::instance->initialized;
}

void BuildingManager::EachFrame() {
    if (IsWorldReady() && Player::Instance && !BlockWorld::IsVisiting()) {
        // The gains first: a block that finishes its building owes them anew.
        if (std::exchange(mayOweGains_, false)) {
            PayOwedGains();
            FinishBlockBuiltAtTheEnd();
        }
        UpdateNearBuilding();
    } else {
        Hint->SetActive(false);
    }
}

void BuildingManager::UpdateNearBuilding() {
    nearBuilding_ = FindNearBuilding(Player::Instance->lastPos);
    // The tappable cells are not stored with the building, so they have to be loaded before the
    // first of them is read below.
    if (nearBuilding_) LoadBuildingCube(*nearBuilding_);

    const bool hasCell = nearBuilding_ && !nearBuilding_->BuildingCubes.empty();
    if (hasCell) {
        const Vec3 place = nearBuilding_->BuildingCubes.front().Center();
        if (Hint->Position() != place) {
            Hint->SetPosition(place);
            // The event tells of a visible hint that moved. One that is still hidden is placed
            // silently.
            if (Hint->IsActiveSelf()) OnHintChange.Raise();
        }
    }
    // Shown after it has been placed, so the hint does not appear at its old cell first.
    Hint->SetActive(hasCell);
}
