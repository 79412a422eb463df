/*
 * Pours water and lava onto flat ground and checks how far they run, how they fall, meet and dry
 * up, and that saved streams carry on; a last case tries the wave search for paths. A pour places
 * the source and then plays until the water system reports rest, since levels change over many
 * frames. Levels are read along a line from the spot, starting with the source.
 */
#include "game/world/liquid/lee_pathfinder.h"
#include "voxel_world_test.h"

namespace {

class Liquid : public VoxelWorldTest {
protected:
    static constexpr int kWater = 253, kLava = 254, kCooledLava = 6;

    void Pour(Vector3i cell, int liquid) {
        Place(cell, liquid);
        Settle();
    }
    void Settle() {
        // Gives up after 30 seconds of play, so a flow that never comes to rest fails here and
        // does not hang.
        ASSERT_TRUE(PlayUntil([&] { return env->Systems().water.IsAtRest(); }, 30));
    }

    std::vector<int> LevelsFromSpot(Vector3i direction, int count) {
        std::vector<int> levels;
        for (int distance = 0; distance < count; ++distance) levels.push_back(LevelAt(kSpot + direction * distance));
        return levels;
    }
};

TEST_F(Liquid, WaterRunsSevenCellsIsSavedAndDriesUpWithItsSource) {
    // The flower stands in the water's way; further down its cell must hold water.
    Place(kSpot + Vector3i::Right, kPoppy);
    Pour(kSpot, kWater);
    Reload();
    for (Vector3i direction : {Vector3i::Left, Vector3i::Right, Vector3i::Forward, Vector3i::Back}) {
        // Water starts at 15 and loses 2 a cell, so the seventh cell holds 1 and the eighth none.
        EXPECT_EQ(LevelsFromSpot(direction, 9), (std::vector{15, 13, 11, 9, 7, 5, 3, 1, 0}));
    }
    EXPECT_EQ(IdAt(kSpot + Vector3i::Right), kWater);
    env->VoxelDestroy(kSpot);
    Settle();
    EXPECT_EQ(LevelsFromSpot(Vector3i::Left, 9), std::vector(9, 0));
}

TEST_F(Liquid, WaterThatWasStillRunningRunsOnInTheNextStay) {
    Place(kSpot, kWater);
    Step(30);
    ASSERT_FALSE(env->Systems().water.IsAtRest());
    // At rest this cell holds 15 - 6 * 2 = 3. A zero now, and less than 3 just after the reload,
    // prove that the stream was caught on its way.
    ASSERT_EQ(LevelAt(kSpot + Vector3i::Left * 6), 0);
    env->Systems().water.SaveChangedColumns();
    Reload();
    Step();
    EXPECT_LT(LevelAt(kSpot + Vector3i::Left * 6), 3);
    Settle();
    EXPECT_EQ(LevelsFromSpot(Vector3i::Left, 9), (std::vector{15, 13, 11, 9, 7, 5, 3, 1, 0}));

    // What has come to rest stays as it is, and nothing is saved for it.
    const std::string stored = ReadFile(WorldFiles::PathOf({0, 0}));
    Reload();
    Step();
    Settle();
    EXPECT_EQ(LevelsFromSpot(Vector3i::Left, 9), (std::vector{15, 13, 11, 9, 7, 5, 3, 1, 0}));
    // Comparing the whole file shows that loading resting water and settling again writes nothing
    // different.
    EXPECT_EQ(ReadFile(WorldFiles::PathOf({0, 0})), stored);
}

TEST_F(Liquid, LavaRunsThree) {
    Pour(kSpot, kLava);
    // Lava loses 4 a cell where water loses 2, so it ends after three cells.
    EXPECT_EQ(LevelsFromSpot(Vector3i::Left, 5), (std::vector{15, 11, 7, 3, 0}));
}

TEST_F(Liquid, RunsOnlyTowardsAHoleAndFallsIn) {
    const Vector3i hole = kSpot + Vector3i(3, -1, 0);
    env->VoxelDestroy(hole, true);
    env->VoxelDestroy(hole + Vector3i::Down);
    Pour(kSpot, kWater);
    // The stream ends above the hole, three cells along; the fourth cell and the other sides stay
    // dry.
    EXPECT_EQ(LevelsFromSpot(Vector3i::Right, 5), (std::vector{15, 13, 11, 9, 0}));
    EXPECT_EQ(LevelAt(kSpot + Vector3i::Left) + LevelAt(kSpot + Vector3i::Forward), 0);
    EXPECT_EQ(LevelAt(hole), 14);
    EXPECT_EQ(LevelAt(hole + Vector3i::Down), 14);
}

TEST_F(Liquid, WaterOnALavaSourceMakesStoneAndEndsItsGlow) {
    Place(kSpot, kLava);
    Pour(kSpot, kWater);
    EXPECT_EQ(IdAt(kSpot), kCooledLava);
    EXPECT_EQ(GlowAt(kSpot + Vector3i::Up), 0);
}

TEST_F(Liquid, StreamsThatMeetComeToRestWithStoneBetweenThem) {
    Pour(kSpot, kLava);
    // Lava reaches three cells and water seven, so with five between the sources the two streams
    // must meet.
    Pour(kSpot + Vector3i::Right * 5, kWater);
    int stones = 0;
    Vector3i::CubeLoop({0, 28, 0}, {16, 29, 16}, [&](Vector3i cell) { stones += IdAt(cell) == kCooledLava; });
    EXPECT_GT(stones, 0);
}

TEST_F(Liquid, AnOccupantStaysAndDoesNotSpread) {
    Place(kSpot, kSlab);
    Pour(kSpot, kWater);
    EXPECT_EQ(IdAt(kSpot), kSlab);
    EXPECT_EQ(LevelAt(kSpot), 15);
    EXPECT_EQ(IdAt(kSpot + Vector3i::Left), 0);
}

TEST_F(Liquid, TheWaveSearchClimbsStepsAndShunsDeepFalls) {
    using namespace Kelvor::Pathfinding;
    const Vector3i step = kSpot + Vector3i::Right, pit = kSpot + Vector3i::Left;
    Place(step, kStone);
    // The pit is three deep, more than the safe height of 1 given to the search.
    for (int depth = 1; depth <= 3; ++depth) env->VoxelDestroy(pit + Vector3i::Down * depth);
    PathGrid points = LeePathfinder::Expansion({.Start = kSpot, .Height = 2, .StepUp = 1},
                                               {.safeHeight = 1, .maxPenalty = 1}, Bounds::Around(kSpot, Vec3(6)));
    EXPECT_EQ(points.At(step)->Coord, step + Vector3i::Up);
    EXPECT_FALSE(points.At(pit)->Checked);
    // The cell beyond the pit is two away in a straight line; a weight of 4 fits the way round it,
    // one step aside, two along and one back.
    EXPECT_EQ(points.At(pit + Vector3i::Left)->Weight, 4);
}

}  // namespace
