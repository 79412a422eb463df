/*
 * Tests the chain of city tasks: which task gathers progress, how earlier purchases are credited,
 * and when the card pays. The position in the chain is the static KRVAchievement::index, which
 * some tests set to jump to a task. The last test compares the gold of each gift with the price of
 * the task after it.
 */
#include <algorithm>

#include "game/village/buildings/building_manager.h"
#include "game/village/houses/house_manager.h"
#include "game/village/quests/quest_events.h"
#include "game/village/rewards/item_manager.h"
#include "quests_test.h"

namespace {

using Task = KRVAchievement::Type;

TEST_F(QuestsTest, OnlyTheCurrentTaskCountsAlsoWithoutAHud) {
    OpenMenu();
    // Neither report belongs to the first task, so the whole chain must stay at 0.
    Chain().AddBuilding("Well");
    ReportQuestEvent(QuestEvent::GunUnlocked);
    for (const auto& task : Chain().data) EXPECT_EQ(task.progress(), 0);

    KRVAchievement::index.Set(12);
    ReportQuestEvent(QuestEvent::GunUnlocked);
    Run("expect setting krv_achi_BuyGun 1");
}

TEST_F(QuestsTest, WhatIsOwnedAlreadyIsCreditedWhenItsTaskComes) {
    EnterWorld();
    for (const Equipment& piece : ItemManager::Instance->equipmentData.allEquipments) piece.SetUnlock(true);
    for (int mount : {0, 1}) ItemManager::Instance->mountData.mountsInfos[mount].SetUnlock(true);
    HouseManager::Instance->allItems.emplace_back("Shed").SetUnlock(true);

    for (const auto& [place, credit] : {std::pair(12, 1), {16, 2}, {17, 1}, {18, 0}}) {
        // Starts one place early, because the credit is given when ClaimGift brings up the next
        // task. Two owned mounts count as 2, and the task at 18 gets nothing from what is owned.
        KRVAchievement::index.Set(place - 1);
        Chain().ClaimGift();
        EXPECT_EQ(Chain().currentQuest()->progress(), credit) << place;
    }
}

TEST_F(QuestsTest, TheCardPaysEachTaskOnceItIsDoneAndGoesAfterTheLast) {
    EnterWorld();
    while (const KRVAchievement::Data* task = Chain().currentQuest()) {
        SCOPED_TRACE(task->des);
        // Stops one short of the requirement, so the first tap on the card must not open a reward.
        for (int step = 1; step < task->require; ++step) Chain().AddProgress(task->id);
        Run("tap @CityQuest\nexpect no object UIReward");
        Chain().AddProgress(task->id);
        Run("tap @CityQuest\ntap \"Tap to claim\"");
        // Ends the test if the chain did not move on, since the loop would otherwise never finish.
        ASSERT_NE(Chain().currentQuest(), task);
    }
    EXPECT_EQ(KRVAchievement::index(), 21);
    Run("expect no object CityQuest");
}

// The least gold that something of the list costs.
int Cheapest(const auto& goods, const auto& isOffered) {
    // Stays at the maximum if nothing is on offer, so a missing good counts as beyond reach and
    // not as free.
    int least = std::numeric_limits<int>::max();
    for (const auto& good : goods) {
        if (good.priceType == RES_type::GOLD && isOffered(good)) least = std::min(least, good.price);
    }
    return least;
}

int PriceOf(Task task) {
    const ItemManager& items = *ItemManager::Instance;
    const auto isForGold = [](const CatalogueEntry& entry) { return entry.buyType == BuyType::Trade; };
    const auto isGun = [&](const Equipment& piece) { return isForGold(piece) && piece.equipType == EquipType::Weapon; };
    if (task == Task::BuyGun) return Cheapest(items.equipmentData.allEquipments, isGun);
    if (task == Task::OwnMount) return Cheapest(items.mountData.mountsInfos, isForGold);
    if (task == Task::OwnHouse) return Cheapest(HouseManager::Instance->allItems, [](const auto&) { return true; });

    const std::string_view name = KRVAchievement::AwaitedBuilding(task);
    // Tasks that await no building cost nothing, and the workshop is counted as free too.
    if (name.empty() || task == Task::BuildWorkShop) return 0;
    const auto& buildings = BuildingManager::Instance->Repertory.Buildings;
    const auto found = std::ranges::find(buildings, name, &BuildingInfo::BuildingName);
    return found == buildings.end() ? std::numeric_limits<int>::max() : found->CostGold;
}

TEST_F(QuestsTest, EachGiftOfTheChainPaysForTheNextTask) {
    EnterWorld();
    int gold = 0;
    for (const KRVAchievement::Data& task : Chain().data) {
        EXPECT_GE(gold, PriceOf(task.id)) << task.des;
        // Replaces the sum and does not add to it, so each gift alone must cover the next task.
        // The start at 0 means that the first task must be free.
        gold = 0;
        for (const ItemInfo& gift : task.giftData) gold += gift.itemType == RES_type::GOLD ? gift.itemAmount : 0;
    }
}

}  // namespace
