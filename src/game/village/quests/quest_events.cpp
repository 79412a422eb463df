/*
 * Translates one gameplay event into steps of 1 on the counters that care about it. A constant
 * table gives, for each event, at most one daily quest, at most one achievement and a list of
 * chain tasks. A report looks up its event, passes the steps to the QuestManager and the
 * KRVAchievement, and writes the quest file if one of its counts has changed.
 */
#include "game/village/quests/quest_events.h"

#include <map>
#include <optional>

#include "game/village/quests/krv_achievement.h"
#include "game/village/quests/quest_manager.h"

namespace {

using Daily = DailyQuestType;
using Feat = AchievementType;
using Task = KRVAchievement::Type;

// What an event counts towards.
struct Counters {
    std::optional<Daily> daily;
    std::optional<Feat> achievement;
    std::vector<Task> chain;
};

// Every event needs an entry, even one that counts towards little, because the lookup throws for a
// missing key. The five tasks that wait for a building (BuildWorkShop, BuildWell, BuildFarm,
// BuildSmallHouse, BuildModernHouse) are absent here; KRVAchievement::AddBuilding takes those by
// the building's name.
const std::map<QuestEvent, Counters> kCounters = {
    {QuestEvent::BlockUsed, {Daily::UseBlock, Feat::UseBlock, {Task::UseBlock}}},
    {QuestEvent::BlockRecovered, {Daily::RecoverBlock, Feat::RecoverBlock, {Task::RecoverBlock}}},
    {QuestEvent::AnimalUsed, {.achievement = Feat::Animal, .chain = {Task::UseAnimal}}},
    {QuestEvent::HouseDecorated, {.chain = {Task::DecoHouse}}},
    {QuestEvent::QuickBuilt, {.daily = Daily::QuickBuild}},
    {QuestEvent::BuildingFinished, {.daily = Daily::FinishBuilding, .achievement = Feat::FinishBuilding}},
    {QuestEvent::LevelReached, {.achievement = Feat::LevelUp}},
    {QuestEvent::MetreRun, {Daily::Run, Feat::Run, {Task::Run100m}}},
    {QuestEvent::MetreRidden, {.chain = {Task::RidingAnimal300m}}},
    {QuestEvent::MetreDriven, {.chain = {Task::Drive500m}}},
    {QuestEvent::Teleported, {.daily = Daily::Transport, .chain = {Task::Teleport}}},
    {QuestEvent::AnimalTapped, {.daily = Daily::InteractiveAnimals}},
    {QuestEvent::PersonGreeted, {.chain = {Task::InteractPlayer}}},
    {QuestEvent::HandShaken, {.chain = {Task::ShakeHand}}},
    {QuestEvent::AnimalKilled, {.chain = {Task::AttackAnimal}}},
    {QuestEvent::PersonKilled, {.chain = {Task::AttackPlayer}}},
    {QuestEvent::PlonkoKilled, {.chain = {Task::AttackPlonko}}},
    {QuestEvent::HouseBought, {.chain = {Task::OwnHouse, Task::BuyHouse}}},
    {QuestEvent::SkinUnlocked, {.achievement = Feat::UnlockSkin}},
    {QuestEvent::GunUnlocked, {.chain = {Task::BuyGun}}},
    {QuestEvent::RideUnlocked, {.achievement = Feat::UnlockRide, .chain = {Task::OwnMount, Task::BuyRider}}},
};

}  // namespace

void ReportQuestEvent(QuestEvent event) {
    if (!QuestManager::Instance) return;
    QuestManager& store = *QuestManager::Instance;
    const auto& [daily, achievement, chain] = kCounters.at(event);
    if (daily) store.AddDailyQuestProgress(*daily, 1);
    if (achievement) store.AddAchievementProgress(*achievement, 1);
    for (const Task task : chain) KRVAchievement::Instance->AddProgress(task);
    // The quest file holds no chain progress, so an event that feeds the chain alone, such as
    // HandShaken, causes no write.
    if (daily || achievement) store.SaveData();
}
