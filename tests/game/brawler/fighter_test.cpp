/*
 * Puts one or more fighters in the arena and plays time forward to check running, protection,
 * growth, swings, reach, revival and name labels. Orders go to the driver, such as the player's
 * touch calls, or straight to the BaseCharacter behind it, and results are read from the fighter's
 * fields and its object. Step advances by frames, Play by seconds, and PlayUntil waits for a state
 * up to a limit. Where a loop spawns a player for each case, it destroys that player and steps
 * once, so that the next case starts without it.
 */
#include "fighter_test.h"

#include "engine/physics/physics_body.h"
#include "engine/render/camera.h"
#include "engine/ui/text/world_text.h"
#include "game/brawler/fighter/animation_character.h"
#include "game/brawler/fighter/attack_range.h"

namespace brawlix {
namespace {

// Drops the height, so that only movement over the ground is measured.
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

TEST_F(FighterTest, TheStickRunsAtThreeAndAHalfUnitsASecondAndReleasingItStops) {
    struct Case {
        float stick;
        Vec3 way;
    };
    for (const Case& c : {Case{0, {1, 0, 0}}, Case{90, {0, 0, 1}}, Case{180, {-1, 0, 0}}, Case{270, {0, 0, -1}}}) {
        SCOPED_TRACE(c.stick);
        MainCharacter& player = SpawnPlayer();
        const Vec3 start = player.object.Position();
        player.touchMove(c.stick);
        Play(1);
        const Vec3 moved = Flat(player.object.Position() - start);
        EXPECT_NEAR(Length(moved), 3.5f, 0.15f);
        // The length alone would accept any direction. The dot product with the unit vector is the
        // distance covered the right way; at the longest allowed run of 3.65, more than 3.3 leaves
        // room to stray by about 25 degrees.
        EXPECT_GT(Dot(moved, c.way), 3.3f);
        player.touchEnd();
        const Vec3 stopped = player.object.Position();
        Play(0.5);
        EXPECT_LT(Distance(player.object.Position(), stopped), 0.1f);
        player.object.Destroy();
        Step();
    }
}

TEST_F(FighterTest, AMoveRequestIsStoredAsAYawInAFullTurn) {
    BaseCharacter& fighter = SpawnPlayer().Fighter();
    fighter.setMove(-90);
    // The yaw is kept within one turn, so -90 is read back as -90 + 360 = 270. The facing angle is
    // 90 more, a full turn, which the fmod below brings to 0.
    EXPECT_NEAR(fighter.transfChar->LocalEuler().y, 270, 0.01f);
    // It faces (sin a, cos a) for a = the yaw + 90.
    EXPECT_NEAR(std::fmod(fighter.GetCurrAngle(), 360.0f), 0, 0.01f);
}

TEST_F(FighterTest, AKnockOutIsWorthTenPointsLessThanTheVictimHeld) {
    for (const float held : {20.0f, 130.0f}) {
        BaseCharacter& victim = SpawnPlayer().Fighter();
        victim.currPointGrow = held;
        // The call returns what the attacker earns: 10 for a victim that held 20, and 120 for one
        // that held 130. A fighter already down returns 0, so one knock-out can't be paid for
        // twice.
        EXPECT_EQ(victim.BeDamage(Type_Job::Captain), held - 10);
        EXPECT_TRUE(victim.IsDead());
        EXPECT_FALSE(victim.object.IsActiveSelf());
        EXPECT_EQ(victim.BeDamage(Type_Job::Captain), 0) << "a second blow";
        victim.object.Destroy();
        Step();
    }
}

TEST_F(FighterTest, ShieldsAndHolesProtect) {
    // The false leaves the spawn shield on. With the default, as in the knock-out test above, a
    // blow counts at once.
    BaseCharacter& shielded = SpawnPlayer({}, false).Fighter();
    EXPECT_EQ(shielded.BeDamage(Type_Job::Gunner), 0);
    Play(3.4);
    EXPECT_FALSE(shielded.IsProtecting) << "the spawn shield lasts 3.3 s";

    shielded.jumpInHole({10, 0, 10});
    // No frame has passed since the jump was ordered, so the protection must begin within the call
    // itself.
    EXPECT_EQ(shielded.BeDamage(Type_Job::Gunner), 0);
    EXPECT_FALSE(shielded.IsDead());
    ASSERT_TRUE(PlayUntil([&] { return !shielded.IsProtectingJumpHole; }, 3));
    EXPECT_NEAR(shielded.object.Position().x, 10, 0.01f);
    EXPECT_NEAR(shielded.object.Position().z, 10, 0.01f);
    EXPECT_GT(shielded.BeDamage(Type_Job::Gunner), 0) << "landed";
}

TEST_F(FighterTest, AShieldRuneOutlastsTheSpawnShield) {
    BaseCharacter& fighter = SpawnPlayer({}, false).Fighter();
    Play(1);
    // The rune is taken at 1 s and lasts until 8.5 s. The checks fall at 4 s and 8.7 s, so the end
    // of the spawn shield at 3.3 s must not take the rune's protection with it.
    fighter.handleItemProtect();
    Play(3);
    EXPECT_TRUE(fighter.IsProtecting) << "past the spawn shield";
    Play(4.7);
    EXPECT_FALSE(fighter.IsProtecting) << "the rune's 7.5 s are over";
}

TEST_F(FighterTest, ASecondSpeedRuneOnlyRefreshesTheFirst) {
    BaseCharacter& fighter = SpawnPlayer().Fighter();
    fighter.handleItemSpeed();
    Play(6);
    fighter.handleItemSpeed();
    EXPECT_EQ(fighter.SpeedMove, Constant::SpeedCharOrigin + Constant::SpeedItemBonus);
    // The second rune came at 6 s, so this is 17 s, well after the first would have run out at 12
    // s. The bonus ends at 18 s and is gone at the next check, at 18.5 s. It is added once, never
    // doubled.
    Play(11);
    EXPECT_EQ(fighter.SpeedMove, Constant::SpeedCharOrigin + Constant::SpeedItemBonus) << "12 s from the second";
    Play(1.5);
    EXPECT_EQ(fighter.SpeedMove, Constant::SpeedCharOrigin);
}

TEST_F(FighterTest, KnockOutsMakeAFighterGrow) {
    struct Case {
        float held;
        std::vector<float> won;  // in one frame
        float points, scale, speed;
    };
    // Ten points add 0.21 to the size and 4 to the speed, so two wins of ten give 1.42 and 175 + 8
    // = 183. Points go on counting where growth has stopped: from 190, thirty more make 220 but
    // bring a single step, and from 210 there is none.
    const Case cases[] = {
        {20, {10}, 30, 1.21f, 179},
        {20, {10, 10}, 40, 1.42f, 183},  // one step for both
        {190, {30}, 220, 1.17f, 179},    // only ten points more of growth
        {210, {10}, 220, 1, 175},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        BaseCharacter& fighter = SpawnPlayer().Fighter();
        fighter.currPointGrow = c.held;
        for (const float points : c.won) fighter.GrowUp(points);
        // Growth takes time to show; 1.2 s is enough for the size to settle.
        Play(1.2);
        EXPECT_FLOAT_EQ(fighter.currPointGrow, c.points);
        EXPECT_NEAR(fighter.object.LocalScale().x, c.scale, 0.001f);
        // The collider is 2 high at scale 1, so at 1.21 its bounds must measure 2.42. This proves
        // that the physical body follows the visible one.
        EXPECT_NEAR(fighter.object.Get<BoxCollider>()->GetBounds().Size().y, 2 * c.scale, 0.01f) << "the body grew";
        EXPECT_NEAR(fighter.SpeedMove, c.speed, 0.001f);
        fighter.object.Destroy();
        Step();
    }
}

TEST_F(FighterTest, ABotThriceThePlayersSizeGainsSpeedButNoSize) {
    SpawnPlayer();
    BaseCharacter& bot = SpawnBot({6, 0, 0}).Fighter();
    // The player stands at scale 1, so 3.1 is just past three times its size. The win still adds
    // the usual 4 to the speed.
    bot.object.SetLocalScale(3.1f);
    bot.GrowUp(10);
    Play(1.2);
    EXPECT_NEAR(bot.object.LocalScale().x, 3.1f, 0.001f);
    EXPECT_NEAR(bot.SpeedMove, 179, 0.001f);
}

TEST_F(FighterTest, ASwingsEventsComeInOrderAndStoppingMidSwingDoesNotCutThemShort) {
    BaseCharacter& fighter = SpawnPlayer().Fighter();
    for (const Character_Anim swing : {Character_Anim::Hit_Captain, Character_Anim::Hit_Gunner,
                                       Character_Anim::Hit_Swordman, Character_Anim::Hit_Bomb}) {
        fighter.setMove(0);
        fighter.mAnimCtrl->PlayAnim(swing);
        Step(2);
        EXPECT_TRUE(fighter.IsAttacking) << "from the swing's first frame";
        // Stopping and jumping in the middle of a swing must not swallow its closing events, or
        // IsAttacking would stay set. The jump ends where it began, so the fighter keeps its
        // place.
        fighter.stopMove();
        fighter.jumpInHole(fighter.object.Position());
        EXPECT_TRUE(PlayUntil([&] { return !fighter.IsAttacking; }, 0.7)) << "over within 0.7 s";
        EXPECT_FALSE(fighter.IsActionAttackRunning);
        // The same fighter makes all four swings, so it has to land before the next one begins.
        ASSERT_TRUE(PlayUntil([&] { return !fighter.IsJumping && !fighter.IsProtectingJumpHole; }, 3));
    }
}

TEST_F(FighterTest, TheDamageWindowKnocksOutWhatIsInReachOnce) {
    BaseCharacter& attacker = SpawnPlayer().Fighter();
    BaseCharacter& near = SpawnBot({1.5f, 0, 0}).Fighter();
    BaseCharacter& far = SpawnBot({-6, 0, 0}).Fighter();
    near.object.Get<EnemyCharacter>()->StartPlay();
    far.object.Get<EnemyCharacter>()->StartPlay();
    // Outlasts the spawn shields of 3.3 s; a shielded bot would take no damage.
    Play(3.4);
    attacker.mRangeAttackCtrl->setRangeByWeapon(Type_Job::Captain);
    attacker.mRangeAttackCtrl->object.SetActive(true);
    Step();
    attacker.mRangeAttackCtrl->checkEnemyInRange();
    Play(0.2);
    EXPECT_TRUE(near.IsDead());
    EXPECT_FALSE(far.IsDead());
    EXPECT_FALSE(attacker.mRangeAttackCtrl->rangeDamage->IsOpen()) << "open for 0.05 s";
    Play(1.2);
    // The victim held 20 points and so was worth 10, which is one growth step. A second hit on the
    // same victim would have to pay nothing for this size to hold.
    EXPECT_NEAR(attacker.object.LocalScale().x, 1.21f, 0.001f);
}

TEST_F(FighterTest, TheReachIsItsWidestSideUnlessItIsTallerThanWide) {
    EXPECT_EQ(AttackRange::RangeOfSize({4, 1, 6}), 6);
    // The height of 3 exceeds the width of 2 and so decides, even though the depth is 6. In the
    // line above, the height of 1 doesn't, and the larger of 4 and 6 is taken. Signs are ignored.
    EXPECT_EQ(AttackRange::RangeOfSize({2, 3, 6}), 3);
    EXPECT_EQ(AttackRange::RangeOfSize({-4, 1, -2}), 4);
}

// The angle lies between two directions, both starting at the fighter: one to the target and one
// to the volume. A volume on the fighter has no direction, and the result is then 0.
TEST_F(FighterTest, TheBearingTestMeasuresFromTheFighter) {
    const Vec3 fighter{0, 0, 0}, ahead{2, 0, 0};
    EXPECT_NEAR(RangeVolume::AngleBetween(fighter, {-3, 0, 0}, ahead), 180, 0.01f);
    EXPECT_NEAR(RangeVolume::AngleBetween(fighter, {3, 0, 0}, ahead), 0, 0.01f);
    EXPECT_EQ(RangeVolume::AngleBetween(fighter, {3, 0, 0}, fighter), 0) << "a volume on the fighter";
}

TEST_F(FighterTest, AReviveKeepsPointsAndSizeAndShields) {
    MainCharacter& player = SpawnPlayer();
    BaseCharacter& fighter = player.Fighter();
    fighter.GrowUp(10);
    Play(1.2);
    fighter.BeDamage(Type_Job::Hunter);
    Play(1);
    // The fighter had grown from 20 to 30 points before it fell, and one step of growth shows in
    // its size. Both must come back, along with a new shield and a driver that may attack again.
    fighter.Revive();
    EXPECT_FALSE(fighter.IsDead());
    EXPECT_TRUE(fighter.object.IsActiveSelf());
    EXPECT_TRUE(fighter.IsProtecting);
    EXPECT_FALSE(player.IsAttackLocked());
    EXPECT_FLOAT_EQ(fighter.currPointGrow, 30);
    EXPECT_NEAR(fighter.object.LocalScale().x, 1.21f, 0.001f);
    EXPECT_EQ(fighter.getName(), "You");
}

}  // namespace
}  // namespace brawlix

namespace brawlix {
namespace {

// Both bots stand 2.6 away, so distance can't tell them apart and only the facing decides. Covers
// merely asks and harms no one. After the turn it is asked again without a frame in between, so it
// must use the new angle at once.
TEST_F(FighterTest, AReachCoversTheFightersThatASwingWouldHit) {
    BaseCharacter& attacker = SpawnPlayer().Fighter();
    BaseCharacter& ahead = SpawnBot({2.6f, 0, 0}).Fighter();
    BaseCharacter& behind = SpawnBot({-2.6f, 0, 0}).Fighter();
    attacker.mRangeAttackCtrl->setRangeByWeapon(Type_Job::Swordman);
    attacker.mRangeAttackCtrl->object.SetActive(true);
    Step();
    EXPECT_TRUE(attacker.mRangeAttackCtrl->Covers(ahead));
    EXPECT_FALSE(attacker.mRangeAttackCtrl->Covers(behind));
    attacker.setAngle(180);
    EXPECT_TRUE(attacker.mRangeAttackCtrl->Covers(behind)) << "turned round";
}

}  // namespace
}  // namespace brawlix

namespace brawlix {
namespace {

// The camera looks down on the arena from above and behind, as in a match.
TEST_F(FighterTest, ABotsNameStaysReadableAsTheCameraBacksOff) {
    Object& lens = arena.AddChild("Lens");
    // The tag is what lets Camera::Main find this camera, which the measurement below relies on.
    lens.Add<Camera>().object.tag = Camera::kMainTag;
    lens.SetEuler({55, 0, 0});
    BaseCharacter& bot = SpawnBot({}).Fighter();
    Object& label = bot.txtName->object;
    label.SetActive(true);
    // Gives the height of a line of text as a share of the view. The text size is multiplied by
    // the scales of the fighter and the label, laid along the camera's own up direction, and both
    // ends are projected.
    auto lineOnScreen = [&] {
        const Vec3 at = label.Position();
        const float size = bot.txtName->Style().size * bot.object.LocalScale().y * label.LocalScale().y;
        return Camera::Main()->WorldToViewport(at + lens.Rotation() * Vec3(0, size, 0)).y -
               Camera::Main()->WorldToViewport(at).y;
    };
    struct Case {
        float backOff, size;
        int change;  // of the label's own scale: 0 where the fighter's size alone keeps it readable
    };
    for (const Case c : {Case{14, 1, 0}, Case{40, 1, +1}, Case{14, 4.8f, -1}}) {
        SCOPED_TRACE(c.backOff);
        bot.object.SetLocalScale(c.size);
        // Set after the fighter is scaled, since the label's position can shift with its size.
        // Backing off along the view direction keeps the label in the middle of the picture.
        lens.SetPosition(label.Position() - lens.Forward() * c.backOff);
        // The label adjusts its scale in this frame, so nothing may be measured before it.
        Step();
        if (c.change == 0) {
            EXPECT_FLOAT_EQ(label.LocalScale().x, 1);
        } else if (c.change > 0) {
            EXPECT_GT(label.LocalScale().x, 1.01f) << "enlarged far off";
        } else {
            EXPECT_LT(label.LocalScale().x, 0.99f) << "a giant's name, close by, is kept within bounds";
        }
        // A line must fill roughly 3 to 6 percent of the view's height in every case, with a slack
        // of 0.0005 at either end.
        EXPECT_GT(lineOnScreen(), 0.0295f);
        EXPECT_LT(lineOnScreen(), 0.0605f);
    }
}

}  // namespace
}  // namespace brawlix
