/*
 * Lays eggs in one fixed cell and checks the hatching time stored under that cell's key. Lay()
 * puts the block, then searches the scene, so its result is null if the egg has already hatched. A
 * test that wants a particular stored time must write the key before it calls Lay().
 */
#include "game/creatures/eggs/egg.h"

#include "base/clock.h"
#include "creature_test.h"
#include "engine/ui/text/world_text.h"
#include "game/startup/settings/pref.h"

namespace {

struct Eggs : CreatureTest {
    static constexpr Vector3i kNest{0, 0, 4};
    // Must name the middle of the kNest cell in world coordinates, or the HasKey checks pass
    // without testing anything.
    static constexpr const char* kKey = "egg_open_time_442.5_90.5_610.5";

    Ref<Egg> Lay() {
        Put(kNest, 389);
        return World().object.Root().GetInChildren<Egg>();
    }
};

TEST_F(Eggs, APickedEggGoesBackToTheBagAndKeepsItsTime) {
    const Ref<Egg> egg = Lay();
    egg->DownTime(6);
    egg->PickItem();
    Run("wait 0.1\nexpect stock Egg-389 1\nexpect block 442,90,610 0");
    // The same cell finds the stored time again: 24 hours less the 6 taken off leaves 18.
    EXPECT_NEAR(Lay()->Remaining().TotalHours(), 18, 0.01);
}

// As after the computer's clock was turned back.
TEST_F(Eggs, AStartAheadOfTheClockBeginsTheBroodingAgainFromNow) {
    Pref::SetString(kKey, ToText(Clock::Now().AddHours(2)));
    const Ref<Egg> egg = Lay();
    Run("wait 0.1");
    EXPECT_NEAR(egg->Remaining().TotalHours(), 24, 0.01);
    EXPECT_EQ(egg->Countdown().substr(0, 6), "23:59:");
}

TEST_F(Eggs, AnUnreadableTimeHatchesAtOnceAndLateHelpStoresNothing) {
    Pref::SetString(kKey, "soon");
    EXPECT_FALSE(Lay());
    Run("expect pets 1\nexpect object Actors/monkey");

    Egg& second = *Lay();
    second.OnHatching();
    second.DownTime(6);
    EXPECT_FALSE(Pref::HasKey(kKey));
}

TEST_F(Eggs, AVisitedVillagesEggLeavesNoTrace) {
    BlockWorld::GameMode = StateGame::Visiting;
    Run("forget");
    const Ref<Egg> egg = Lay();
    Run("clock +90000\nwait 0.1\nexpect no log \"pushNotify\"\nexpect pets 0");
    EXPECT_FALSE(Pref::HasKey(kKey));
    EXPECT_FALSE(egg->OnClickItem());
    EXPECT_FALSE(egg->text->object.IsActive());
}

}  // namespace
