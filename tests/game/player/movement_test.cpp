/*
 * Moves the player through the block world with scripted keys and direct calls, then checks where
 * the feet end up and which state or clip results. Most tests lay their own blocks, place the
 * player with StandAt, let time pass and measure. Cells and feet both count from the fixture's
 * home cell, so a floor block at height -1 has its top at 0 and expected heights can be read off
 * the blocks. The last two tests unload the world and load it again.
 */
#include "engine/render/atmosphere.h"
#include "game/creatures/figure/player_anim.h"
#include "game/world/blocks/block_ids.h"
#include "player_test.h"

namespace {

using Movement = PlayerTest;
using MoveState = PlayerController::MoveState;

TEST_F(Movement, WalksTheWayOfTheCameraRunsFasterAndStopsAtOnce) {
    Run("key W 1");
    const float walked = Feet().z;
    EXPECT_NEAR(walked, 4.2f, 0.6f);
    Play(0.5);
    EXPECT_NEAR(Feet().z, walked, 0.2f);

    StandAt({});
    Controller().SetState(MoveState::Run);
    Run("key W 1");
    EXPECT_GT(Feet().z, walked * 1.5f);

    StandAt({});
    // A turn of 90 points the view along +x, so the same key must now change x and leave z alone.
    Eye().SetAngles({0, 90, 0});
    Step();
    Run("key W 0.5");
    EXPECT_GT(Feet().x, 2);
    EXPECT_NEAR(Feet().z, 0, 0.1f);
}

TEST_F(Movement, StepsUpStairsButNotUpAWallOrUnderACeiling) {
    // The steps begin at z 2, 3 and 4 and have their tops at 1, 2 and 3, so the climb ends at
    // height 3.
    for (int step = 0; step < 3; ++step) Fill({0, step, 2 + step}, {0, step, 20}, 1);
    Run("key W 3.5\nwait 1");
    EXPECT_NEAR(Feet().y, 3, 0.11f);

    Fill({3, 0, 2}, {3, 1, 2}, 1);
    // At x -3 the lower block could be climbed by itself, but the block at height 2 leaves only
    // one free cell above it. At x 3 the wall is two blocks high.
    Put({-3, 0, 2}, 1);
    Put({-3, 2, 2}, 1);
    for (int x : {3, -3}) {
        StandAt({x, 0, 0});
        Run("key W 1.5");
        EXPECT_LT(Feet().y, 0.11f) << x;
        // Feet count from the middle of a cell, so the face of the blocks in cell 2 lies at 1.5.
        EXPECT_LT(Feet().z, 1.3f) << x;
    }
}

TEST_F(Movement, AJumpClearsOneBlockAndItsAnimationEnds) {
    Eye().SetFirstPerson(false);
    Play(0.5);
    Controller().Jump();
    Play(0.3);
    EXPECT_TRUE(Controller().playerAnim->GetCurrentAnim().Is("Jump"));
    // A second jump in mid-air must add no height, so the peak stays that of a single jump.
    Controller().Jump();
    EXPECT_NEAR(PeakWithin(1.5), 1.65f, 0.25f);
    EXPECT_TRUE(Controller().IsGround());
    EXPECT_TRUE(Controller().playerAnim->GetCurrentAnim().Is("Idle"));
}

TEST_F(Movement, ThirtyJumpsInARowWhileWalkingEachClearABlock) {
    Eye().SetFirstPerson(false);
    // The fixture's floor ends at z 24, so it is lengthened for the walks between the jumps.
    Fill({-1, -1, 25}, {1, -1, 120}, 1);
    for (int jump = 0; jump < 30; ++jump) {
        Controller().Jump();
        EXPECT_NEAR(PeakWithin(1.3), 1.65f, 0.25f) << jump;
        ASSERT_TRUE(Controller().IsGround()) << jump;
        if (jump % 3 == 0) Run("key W 0.3");
    }
    Play(1);
    EXPECT_TRUE(Controller().playerAnim->GetCurrentAnim().Is("Idle"));
}

TEST_F(Movement, FallsWhenTheBlockUnderfootGoes) {
    // This block catches the fall: its top is at -3. It has to be there before the floor goes.
    Put({0, -4, 0}, 1);
    World().VoxelDestroy(kHome + Vector3i::Down);
    Play(1.5);
    EXPECT_NEAR(Feet().y, -3, 0.11f);
}

TEST_F(Movement, FliesSidewaysAndHoversBelowTheCeilingOfTheWorld) {
    Controller().SetState(MoveState::Fly);
    Controller().Fly();
    Run("wait 1\nkey D 0.6\nwait 1");
    EXPECT_GT(Feet().x, 2.5f);
    EXPECT_GT(Feet().y, 0.5f);

    // This lifts the player far past the limit. The 132 below is a world height, not one counted
    // from kHome.
    Me().object.Move(kUp * 100.0f);
    Play(0.2);
    EXPECT_NEAR(Me().object.Position().y, 132, 0.1f);
}

TEST_F(Movement, ClimbsALadderToTheTop) {
    Fill({0, 0, 2}, {0, 4, 20}, 1);
    // One ladder piece hangs on each of the wall's five blocks, on the side facing the player.
    for (int y = 0; y <= 4; ++y) {
        ASSERT_TRUE(BlockWorld::Instance->AddItem(kHome + Vector3i(0, y, 2), Vector3i::Back, block_id::kLadder));
    }
    Run("key W 4\nwait 1");
    EXPECT_NEAR(Feet().y, 5, 0.11f);
}

TEST_F(Movement, SwimsAndSeesFogUnderWater) {
    Fill({-2, 0, -2}, {2, 2, 6}, block_id::kWater);
    Run("key W 0.3");
    EXPECT_TRUE(Controller().isUnderwater);
    EXPECT_EQ(Atmosphere::fog.color, Controller().fogColor);

    // This cell is past the water but still on the floor, which reaches to z 24.
    StandAt({0, 0, 22});
    EXPECT_FALSE(Controller().isUnderwater);
    EXPECT_TRUE(VantrelEnvironment::updateFog);

    Put({0, 0, 22}, block_id::kWater);
    Run("key W 0.1");
    EXPECT_TRUE(Controller().isSwimming);
}

TEST_F(Movement, BouncesGrowAndSlidesGoOn) {
    Fill({-4, -1, -4}, {-2, -1, -2}, block_id::kBounce);
    StandAt({-3, 0, -3});
    EXPECT_LT(PeakWithin(0.5), 2);
    // Over the longer time the peak must pass 5, though the first half second stays below 2.
    EXPECT_GT(PeakWithin(6), 5);

    Fill({3, -1, 1}, {3, -1, 10}, block_id::kSlide);
    StandAt({3, 0, 0});
    Run("key W 0.6\nwait 3");
    // The key is held for only 0.6 seconds, so the slide has to carry the player past its last
    // cell at z 10.
    EXPECT_NEAR(Feet().z, 11, 0.7f);
}

TEST_F(Movement, FireSendsThePlayerToTheFlag) {
    Me().UpdateSavePoint();
    EXPECT_EQ(Me().postSavePoint, kHome + Vector3i(1, 0, 1));
    Put({0, -1, 15}, block_id::kFire);
    StandAt({0, 0, 15});
    Play(2);
    EXPECT_LT(Me().CheckDistanceFlagPoint(), 2);
}

TEST_F(Movement, TwoTeleportsLeadToEachOtherOnceForEachStepOnto) {
    for (int z : {3, 15}) {
        Put({0, -1, z}, block_id::kTeleport);
        Me().AddTeleportPoint(0, kHome + Vector3i(0, -1, z));
    }
    StandAt({0, 0, 3});
    Play(6);
    // Six seconds leave time for a trip back, so still being at 15 shows that arriving does not
    // set off the other teleport.
    EXPECT_NEAR(Feet().z, 15, 0.1f);
    // Stepping off to cell 16 and on again is what makes the teleport work a second time.
    StandAt({0, 0, 16});
    StandAt({0, 0, 15});
    Play(6);
    EXPECT_NEAR(Feet().z, 3, 0.1f);
}

TEST_F(Movement, ATeleportChannelThatDoesNotExistDoesNothing) {
    Put({0, -1, 3}, block_id::kTeleport);
    const VoxelCell cell = World().GetVoxelIndex(kHome + Vector3i(0, -1, 3));
    // The voxel's flags carry the channel. Adding and removing a point for channel 200 must be
    // harmless too.
    cell.chunk->voxels[cell.voxelIndex].SetFlags(200);
    Me().AddTeleportPoint(200, kHome);
    Me().RemoveTeleportPoint(200, kHome);
    StandAt({0, 0, 3});
    Play(2);
    EXPECT_NEAR(Feet().z, 3, 0.1f);
}

TEST_F(Movement, ThePoseFlagAndTeleportsOutlastLeavingTheWorld) {
    Me().UpdateSavePoint();
    Me().AddTeleportPoint(2, {1, -2, 3});
    BlockWorld::SaveColumnOf(kHome + Vector3i(0, 0, 4));
    StandAt({0, 0, 4});
    Eye().SetAngles({20, 135, 0});
    Step(2);
    LoadWorldAgain();
    AwaitWorld();
    EXPECT_LT(Distance(Feet(), Vec3(0, 0, 4)), 1);
    // The turn of 135 is kept, but the pitch of 20 is not: the view comes back level.
    EXPECT_LT(Angle(Eye().object.Rotation(), FromEuler(0, 135, 0)), 0.5f);
    EXPECT_EQ(Me().postSavePoint, kHome + Vector3i(1, 0, 1));
    EXPECT_EQ(Me().allTeleportPoint[2], std::vector<Vector3i>({{1, -2, 3}}));
}

TEST_F(Movement, AWorldThatNeverGetsReadyLeadsBackToTheMenu) {
    LoadWorldAgain();
    ASSERT_TRUE(PlayUntil([] { return Player::Instance && World().initialized; }));
    // Clearing the flag by hand keeps the world from counting as ready. The player must still be
    // there after 11 seconds, and gone once the message has come.
    World().initialized = false;
    Run("wait 11\nexpect object Player\nuntil text \"An error occurred while processing data. Please try again\"");
    Step(2);
    EXPECT_FALSE(Player::Instance);
}

}  // namespace
