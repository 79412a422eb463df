/*
 * Checks how experience turns into levels and rewards, and what using an item does while it is
 * locked, affordable or too dear. Purchases go through the dialog that Use opens when the item is
 * not owned. The balance is set to an exact sum by adding the difference from the current one.
 */
#include "game/creatures/items/item_kinds.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/settings/pref.h"
#include "player_test.h"

namespace {

int Gold() { return GameRes::getRes(RES_type::GOLD); }
int Gems() { return GameRes::getRes(RES_type::CRYSTAL); }

TEST_F(GameTest, ExperiencePassesLevelsAndPaysForEach) {
    // From level 1, 850 points pay 200 for level 2 and 600 for level 3, which leaves 50. Rewards
    // add up over the levels passed, and at level 20 no points are kept.
    const struct {
        int level, exp, newLevel, newExp, gold, gems;
    } kCases[] = {{1, 199, 1, 199, 0, 0},   {1, 200, 2, 0, 200, 8},       {1, 799, 2, 599, 200, 8},
                  {1, 850, 3, 50, 500, 20}, {19, 60005, 20, 0, 2000, 80}, {20, 9, 20, 0, 0, 0}};
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.exp);
        Pref::SetInt("Player_Level", each.level);
        const int gold = Gold(), gems = Gems();
        Player::SetExp(each.exp);
        EXPECT_EQ(std::tuple(Player::Level(), Player::Exp(), Gold() - gold, Gems() - gems),
                  std::tuple(each.newLevel, each.newExp, each.gold, each.gems));
    }
    EXPECT_THROW(Player::SetExp(-1), std::invalid_argument);
}

using Buying = PlayerTest;

TEST_F(Buying, AnEggIsLockedUntilItsLevelAndThenCostsItsPrice) {
    const auto egg = Item::FromString("Egg-386");
    // One more than the price, so that a single gold left shows exactly one charge, and none for
    // the tap on the locked egg.
    GameRes::AddRes(RES_type::GOLD, 50001 - Gold());
    EXPECT_FALSE(egg->Use(Me()));
    Run("until text \"Unlock Lv. 5\"\nexpect text \"Fire Dragon\"\nexpect text \"50000\"\nwait 1");
    Run("tap @UIBuyEgg/Buy\ntap @UIBuyEgg/Close");

    Pref::SetInt("Player_Level", 5);
    EXPECT_FALSE(egg->Use(Me()));
    Run("tap @UIBuyEgg/Buy\nuntil no object UIBuyEgg");
    EXPECT_EQ(Gold(), 1);
    EXPECT_TRUE(egg->Use(Me()));
}

TEST_F(Buying, APlayerWhoIsShortGetsNothing) {
    const auto bear = Item::FromString("Animal-xiong");
    GameRes::AddRes(RES_type::GOLD, 10 - Gold());
    EXPECT_FALSE(bear->Use(Me()));
    Run("until text \"Bear\"\ntap @UIBuyAnimal/Buy\nexpect object UIBuyAnimal");
    EXPECT_EQ(std::pair(bear->Count(), Gold()), std::pair(0, 10));
}

}  // namespace
