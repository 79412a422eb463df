/*
 * Plays the game through scripted steps to check that rewards reach the right balance, that ads
 * double them once and that the prize wheels pay what they show. A typical case prepares ads or
 * saved values, launches into the menu or the world, triggers a reward and then reads balances,
 * settings or the popup that is still open. Ad behaviour has to be set before the launch. Many
 * checks compare with absolute amounts, so they rely on the game starting with empty balances.
 */
#include "base/table.h"
#include "engine/storage/settings.h"
#include "engine/ui/ui.h"
#include "game/creatures/player/player.h"
#include "game/screens/ui_notification.h"
#include "game/screens/widgets/image_atlas.h"
#include "game/village/rewards/in_game_gift.h"
#include "game/village/rewards/item_manager.h"
#include "game/village/rewards/reward_tables.h"
#include "game/village/rewards/ui_level_up.h"
#include "game/village/rewards/ui_reward.h"
#include "game/village/rewards/wheel/prize_wheel.h"
#include "game/village/rewards/wheel/ui_spin.h"
#include "game/village/rewards/wheel/ui_spin_pre.h"
#include "quests_test.h"

namespace {

TEST_F(QuestsTest, EveryPackagedAnimalAndEggHasAPicture) {
    OpenMenu();
    const auto hasPicture = [](const std::string& name) {
        return !!UIExtensions::ImageAtlas::Items()->GetSprite(name);
    };
    for (const char* table : {"chain", "daily", "weekly", "achievements", "gifts"}) {
        for (const TableRow& row : QuestTable(table)) {
            for (const ItemInfo& reward : ParseRewards(row.Text("rewards"))) {
                // A reward without a name, such as plain currency, passes before the split.
                // Otherwise the picture is named by the part after the dash, so "Egg-386" looks up
                // "386"; a name without a dash makes at(1) throw.
                EXPECT_TRUE(reward.itemName.empty() || hasPicture(Split(reward.itemName, '-').at(1)))
                    << reward.itemName;
            }
        }
    }
    for (const char* animal : UISpinPre::arrNameAnimals) EXPECT_TRUE(hasPicture(animal)) << animal;
}

TEST_F(QuestsTest, EachKindOfRewardGoesToItsOwnStore) {
    EnterWorld();
    // Counted beforehand because the check below is on the gain, unlike the gold and the egg,
    // which are compared with absolute amounts.
    const int blocks = CountOf("12");
    // With isX2 the amounts are doubled as they are credited: 100 gold becomes 200, 5 blocks
    // become 10 and one egg becomes 2. The skin has amount 0 and is still unlocked, so its amount
    // does not decide anything.
    ItemManager::Instance->ShowReward(
        {{RES_type::GOLD, 100}, {RES_type::NONE, 5, "12"}, {RES_type::EGG, 1, "Egg-386"}, {RES_type::SKIN, 0, "47"}},
        /*isX2=*/true, /*isShowX2=*/false);
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(CountOf("12"), blocks + 10);
    EXPECT_EQ(CountOf("Egg-386"), 2);
    EXPECT_TRUE(EquipmentData::Packaged().Find(EquipType::Clothes, 47)->isUnlock());
    // The popup holds the amount after doubling, so it shows what was paid.
    EXPECT_EQ(UIReward::Instance->curGiftData[0].itemAmount, 200);
    // An unknown skin id throws instead of being passed over.
    EXPECT_THROW(ItemManager::Instance->AddItem(nullptr, RES_type::SKIN, "999", 1), std::out_of_range);
}

TEST_F(QuestsTest, AnAdDoublesEachRewardOnce) {
    MakeAdsPayAtOnce();
    OpenMenu();
    // Gold rises by 2000 in each round: 1000 doubled once, although Double is tapped twice. The
    // second round shows that the next reward can be doubled again.
    for (int expected : {2000, 4000}) {
        ItemManager::Instance->ShowReward({RES_type::GOLD, 1000}, /*isX2=*/false, /*isShowX2=*/true);
        Run("tap @UIReward/Double\ntap @UIReward/Double\ntap \"Tap to claim\"");
        EXPECT_EQ(Gold(), expected);
    }

    auto& receipt = PopupManager::ShowPopup<UIReceiveGift>();
    receipt.Initialized(true, {{RES_type::GOLD, 35}});
    // Doubling here turns the shown 35 into 70 and removes the button, while the balance stays at
    // the 4000 from the rounds above.
    Run("tap @UIReceiveGift/Double\nexpect text \"70\"\nexpect no object UIReceiveGift/Double\nexpect balance gold "
        "4000");
}

TEST_F(QuestsTest, AGiftStaysOnOfferWhenItsAdDoesNotPlay) {
    Run("standin ads nofill\nstandin consent accept\nset FirstEnter 2\nlaunch\nuntil object UIDailyGift within 30");
    // The tap must neither pay nor mark the gift as claimed; a claim saved here would cost the
    // player the gift.
    Run("tap @UIDailyGift/Double\nwait 1\nexpect balance gold 0\nexpect setting daily_gift_claim 0");
}

TEST_F(QuestsTest, TheLastPlaytimeGiftStartsThemAllAgain) {
    MakeAdsPayAtOnce();
    Run("set OnlineGiftPreGet 4\nset OnlineGiftSecond 1501");
    EnterWorld();
    // The 30 gems are the doubled gift. Claiming it takes the index from 4 back to 0 and restarts
    // the seconds, which may already have reached 1 when they are read.
    Run("until object UIInGameGift\ntap @UIInGameGift/Double\nexpect balance gems 30");
    EXPECT_EQ(InGameGift::onlineGiftPreGet(), 0);
    EXPECT_LE(InGameGift::onlineGiftSecond(), 1);
}

TEST_F(QuestsTest, APlaytimeCountBelowNothingWaitsForTheSameGiftFromNothing) {
    Run("set OnlineGiftPreGet 2\nset OnlineGiftSecond -9999");
    EnterWorld();
    // Both -9999 and -40 are taken as 0, so the countdown reaches its end within seconds instead
    // of hours. The gift index stays at 2, and the upper limit of 3 below leaves room for the
    // seconds that pass meanwhile.
    Run("until text \"00:01\" within 4\nset OnlineGiftSecond -40\nuntil text \"00:00\" within 2");
    EXPECT_EQ(InGameGift::onlineGiftPreGet(), 2);
    EXPECT_GE(InGameGift::onlineGiftSecond(), 0);
    EXPECT_LE(InGameGift::onlineGiftSecond(), 3);
}

TEST_F(QuestsTest, LevelsShowTheirGainsAndAskTheirQuestionsOnce) {
    MakeAdsPayAtOnce();
    EnterWorld();
    Player::AddExp(200);
    // The popup shows the gains before doubling, 200 gold and 8 gems; Double then brings the
    // balances to 400 and 16.
    Run("until text \"+ 200\"\nexpect text \"+ 8\"\ntap @UILevelUp/Double\nexpect no object UILevelUp");
    EXPECT_EQ(Gold(), 400);
    EXPECT_EQ(Gems(), 16);

    for (const auto& [level, rates, invites] :
         {std::tuple(3, true, false), {4, false, false}, {5, false, true}, {6, false, false}, {8, true, false}}) {
        SCOPED_TRACE(level);
        // Removed before each level, so that a value left by level 3 cannot pass for one set by
        // level 4.
        Settings::Delete("Rate");
        Player::SetLevel(level);
        Run("until object UILevelUp\ntap @UILevelUp/Claim\nexpect no object UILevelUp");
        EXPECT_EQ(Settings::GetInt("Rate"), rates);
        // An assertion, because the tap on No below needs the popup. Closing it also keeps the
        // invitation of level 5 from being counted at level 6.
        ASSERT_EQ(PopupManager::HasPopup<UINotification>(), invites);
        if (invites) Run("tap @UINotification/No");
    }
}

TEST(PrizeWheelTest, EachSlotHasItsChance) {
    std::array<int, PrizeWheel::kSlots> wins{};
    // All hundred possible draws are tried, so the counts are exact percentages and add up to 100:
    // 5 + 10 + 15 + 5 * 14. A slot outside the wheel would throw in at().
    for (int draw = 0; draw < 100; ++draw) ++wins.at(PrizeWheel::SlotFor(draw));
    EXPECT_EQ(wins, (std::array{5, 10, 15, 14, 14, 14, 14, 14}));
}

// The pointer is on top.
int SlotUnderPointer(const Object& wheel) {
    // Relies on the wheel's children standing in slot order, and reads their position after the
    // wheel has turned.
    const auto heightOf = [&](int slot) { return wheel.Children().at(slot)->Position().y; };
    int highest = 0;
    for (int slot = 1; slot < PrizeWheel::kSlots; ++slot) highest = heightOf(slot) > heightOf(highest) ? slot : highest;
    return highest;
}

TEST_F(QuestsTest, TheWheelPaysTheSlotUnderThePointer) {
    Run("set key_mem_list_ani_spin_4day \"11,14,x,99,7\"");
    OpenMenu();
    Run("tap @UIWellcome/Spin");
    const UISpinPre& popup = *UISpinPre::Instance;
    // A saved entry that is no number or is out of range falls back to its own place in the list:
    // "x" at place 2 becomes 2 and 99 at place 3 becomes 3.
    EXPECT_EQ(popup.arrIdAnimal, (std::array{11, 14, 2, 3, 7}));
    EXPECT_EQ(popup.PrizeOf(3).itemName, "Animal-zhu");

    for (int spin = 0; spin < 6; ++spin) {
        // A spin costs 15 gems. The balance of 25 shows that the second tap, made while the wheel
        // turns, is not charged.
        Run("own gems 40\ntap @SpinGem\ntap @SpinGem\nexpect balance gems 25\nuntil object UIReward within 6");
        // The prize is worked out from where the wheel stands, not from the drawn slot, so a wheel
        // that stops in the wrong place fails here.
        const ItemInfo shown = popup.PrizeOf(SlotUnderPointer(popup.SpinMc->object));
        const ItemInfo paid = UIReward::Instance->curGiftData.at(0);
        EXPECT_EQ(paid.itemAmount, shown.itemAmount);
        EXPECT_EQ(paid.itemName, shown.itemName);
        Run("tap \"Tap to claim\"");
    }
}

TEST_F(QuestsTest, AnOwedSpinShowsTheWheelStoppedOnTheSlotItPays) {
    Run("set spin_owed_slot 3");
    OpenMenu();
    // No spin button is tapped: opening the wheel is enough to pay the owed slot.
    Run("tap @UIWellcome/Spin\nuntil object UIReward within 3");
    const UISpinPre& popup = *UISpinPre::Instance;
    EXPECT_EQ(SlotUnderPointer(popup.SpinMc->object), 3);
    EXPECT_EQ(UIReward::Instance->curGiftData.at(0).itemName, popup.PrizeOf(3).itemName);
}

TEST_F(QuestsTest, ASpinPaysAfterTheWheelIsClosedAndNoneStartsUnpaid) {
    OpenMenu();
    GameRes::AddRes(RES_type::SPIN_TICKET, 1);
    // With a ticket in hand the gem button is absent. The reward still arrives after Close, and
    // later 14 gems, one short of the price, open the shop and stay untouched.
    Run(R"(tap @UIWellcome/Spin
           expect no object SpinGem
           tap @SpinTicket
           tap @UISpinPre/Close
           until object UIReward within 6
           tap "Tap to claim"
           own gems 14
           tap @UIWellcome/Spin
           tap @SpinGem
           expect object UIShop
           expect balance gems 14)");
}

TEST_F(QuestsTest, TheTimedWheelIsFreeEveryTwentyHours) {
    OpenMenu();
    int spins = 0;
    auto& popup = PopupManager::ShowPopup<UISpin>();
    popup.landed.Add(&popup, [&spins](int) { ++spins; });
    // The expected text ends at the tens of seconds, so any time from 19:59:50 to 19:59:59
    // matches. The second tap falls within the wait and must not land another spin.
    Run("tap @UISpin/Free\nwait 7\nexpect text \"Free in 19:59:5\"\ntap @UISpin/Free\nwait 7");
    EXPECT_EQ(spins, 1);
    // 72000 seconds are the full twenty hours.
    Run("clock +72000\nwait 0.1\ntap @UISpin/Free\nwait 7");
    EXPECT_EQ(spins, 2);
    // With the clock turned back, the last spin counts as one just now.
    Run("clock -36000\nwait 0.1\nexpect text \"Free in 19:59:5\"");
}

}  // namespace
