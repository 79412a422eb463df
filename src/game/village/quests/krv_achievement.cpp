/*
 * Leads the player through a list of tasks, one at a time. A stored index selects the current
 * task, and each task's progress is stored under a key made from its name. Reported actions and
 * buildings count only if they match the current task; ClaimGift moves on to the next and credits
 * what the player already owns.
 */
#include "game/village/quests/krv_achievement.h"

#include <algorithm>
#include <array>

#include "engine/storage/settings.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/village/houses/house_manager.h"
#include "game/village/rewards/item_manager.h"

namespace {

using Type = KRVAchievement::Type;

// Indexed by the value of Type, so the order must follow that enum. The names are also part of the
// storage keys: changing one detaches the progress saved under it.
constexpr std::array kNames{"BuildWorkShop",    "Run100m",         "BuildWell",       "BuyHouse",     "UseBlock",
                            "RecoverBlock",     "BuildFarm",       "UseAnimal",       "Drive500m",    "DecoHouse",
                            "Teleport",         "BuildSmallHouse", "BuyGun",          "AttackPlayer", "AttackAnimal",
                            "ShakeHand",        "OwnMount",        "OwnHouse",        "AttackPlonko", "BuyRider",
                            "RidingAnimal300m", "InteractPlayer",  "BuildModernHouse"};

constexpr std::pair<Type, std::string_view> kAwaitedBuildings[] = {
    {Type::BuildWorkShop, "Work Shop"},
    {Type::BuildWell, "Well"},
    {Type::BuildFarm, "Farm"},
    {Type::BuildSmallHouse, "Small House"},
    {Type::BuildModernHouse, "Modern House"},
};

std::string ProgressKey(Type type) { return "krv_achi_" + NameOf(type); }

// The HUD is refreshed even when nothing matched.
void Count(const KRVAchievement::Data& task, bool matches) {
    if (matches) task.SetProgress(task.progress() + 1);
    // Guns and mounts are also sold in the menu, which has no HUD.
    if (UIInGame::Instance) UIInGame::Instance->Refresh();
}

bool IsOwnedGun(const Equipment& piece) { return piece.equipType == EquipType::Weapon && piece.isUnlock(); }

// The steps of a task that the player has taken before it became current.
int64_t CountOwned(Type type) {
    switch (type) {
        // Yields 0 or 1 however many guns are owned, while mounts and houses below are counted in
        // full.
        case Type::BuyGun: return std::ranges::any_of(ItemManager::Instance->equipmentData.allEquipments, IsOwnedGun);
        case Type::OwnMount:
            return std::ranges::count_if(ItemManager::Instance->mountData.mountsInfos,
                                         &MountsData::MountsInfo::isUnlock);
        case Type::OwnHouse:
            return std::ranges::count_if(HouseManager::Instance->allItems, &HouseManager::MyHouse::isUnlock);
        default: return 0;
    }
}

}  // namespace

std::string NameOf(Type type) { return kNames.at(static_cast<size_t>(type)); }

int KRVAchievement::Data::progress() const { return Settings::GetInt(ProgressKey(id)); }

void KRVAchievement::Data::SetProgress(int value) const { Settings::SetInt(ProgressKey(id), value); }

// Null once the index has passed the last task; the callers then count nothing.
const KRVAchievement::Data* KRVAchievement::currentQuest() const {
    const size_t place = index();
    return place < data.size() ? &data[place] : nullptr;
}

void KRVAchievement::AddProgress(Type type) {
    if (const Data* task = currentQuest()) Count(*task, task->id == type);
}

void KRVAchievement::AddBuilding(std::string_view buildingName) {
    if (const Data* task = currentQuest())
        Count(*task, !buildingName.empty() && AwaitedBuilding(task->id) == buildingName);
}

void KRVAchievement::ClaimGift() {
    // The index moves first, because AddProgress counts only for the current task. The cast relies
    // on tasks standing in the order of Type. With two mounts owned when OwnMount comes up, the
    // loop adds two steps.
    index.Set(index() + 1);
    const auto type = static_cast<Type>(index());
    for (int64_t owned = CountOwned(type); owned > 0; --owned) AddProgress(type);
}

std::string_view KRVAchievement::AwaitedBuilding(Type type) {
    for (const auto& [task, building] : kAwaitedBuildings) {
        if (task == type) return building;
    }
    return {};
}
