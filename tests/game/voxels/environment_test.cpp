/*
 * Runs a small generated world frame by frame and checks which chunks load, what edits do to
 * colliders and neighbouring chunks, and how lamp light spreads and fades. The cases share the
 * fixture's env and let frames pass with Step or Play before they read a result, since much of the
 * work waits for a later frame. Light is the same fixture under a second name, which gives its
 * cases a suite of their own.
 */
#include <thread>

#include "engine/physics/physics.h"
#include "engine/render/atmosphere.h"
#include "engine/scene/frame.h"
#include "voxel_world_test.h"

namespace {

using Environment = VoxelWorldTest;

TEST_F(Environment, AJumpBuildsTheNearestColumnsAtOnceAndTheRestFollows) {
    const Vector3i near{8 + 16, 27, 8}, far{8 + 32, 27, 8}, beyond{8 + 48, 27, 8};
    Step();
    EXPECT_TRUE(env->GetVoxel(near, false, true).hasContent);
    EXPECT_FALSE(env->GetVoxel(far, false, true).hasContent);
    Step(5);
    EXPECT_TRUE(env->GetVoxel(far, false, true).hasContent);
    // The column three over already holds voxels, yet the stricter query, with its third argument
    // true, still finds nothing there.
    EXPECT_TRUE(env->GetVoxel(beyond, false).hasContent);
    EXPECT_FALSE(env->GetVoxel(beyond, false, true).hasContent);
}

// On the clock, as for a player, the opening world takes its nearest columns over frames of its own pace, and has them
// all built and meshed within a few.
TEST_F(Environment, AWorldThatOpensOnTheClockHasItsNearestColumnsMeshedSoon) {
    env->forceChunkDistance = 3;
    // The scripted flag is shared by the whole process, so it is set back right after the second
    // of play, before any check runs.
    Frame::SetScripted(false);
    Play(1);
    Frame::SetScripted(true);
    for (int x = -3; x <= 3; ++x) {
        for (int z = -3; z <= 3; ++z) {
            const Vec3 ground(8 + 16 * x, 27, 8 + 16 * z);
            EXPECT_TRUE(env->GetVoxel(ground, false, true).hasContent) << x << ", " << z;
        }
    }
}

TEST_F(Environment, TheColliderFollowsEveryEditWithAndWithoutThreads) {
    // The ray starts 9 above the middle of the spot and points down. A miss makes value() throw,
    // so a collider that is absent fails the test instead of giving a false height.
    const auto groundHeight = [] { return Physics::Raycast({kSpot.Center() + kUp * 9.0f, -kUp}, 20).value().point.y; };
    for (bool isThreaded : {true, false}) {
        Reload();
        env->multithreadGeneration = isThreaded;
        Step();
        EXPECT_NEAR(groundHeight(), 28, 0.01f);
        env->VoxelPlace(kSpot, env->GetVoxelDefinition("GrassNormal"));
        Step(2);
        EXPECT_NEAR(groundHeight(), 29, 0.01f);
        Place(kSpot, kSlab);
        Step(2);
        EXPECT_NEAR(groundHeight(), 28.5f, 0.01f);
    }
}

TEST_F(Environment, AFullPoolReusesFarColumnsOnly) {
    env->maxChunks = 200;
    Step();
    // The ten jumps below need far more chunks than 200, so old ones must be recycled. This mark
    // is what keeps the spot's chunk, while the unmarked one at 400 is gone by the end.
    env->GetChunk(kSpot)->cannotBeReused = true;
    for (int jump = 1; jump <= 10; ++jump) MoveAnchor({jump * 400, 28, 0});
    EXPECT_LE(env->Systems().chunks.PoolSize(), 200);
    EXPECT_TRUE(env->GetChunk(kSpot));
    EXPECT_FALSE(env->GetChunk({400, 27, 0}));
    EXPECT_EQ(NameAt({4000, 27, 0}), "GrassNormal");
    EXPECT_EQ(NameAt({4000, 28, 0}), "Null");
}

TEST_F(Environment, EditsReportWhatTheyDid) {
    EXPECT_FALSE(env->VoxelPlace(kSpot, nullptr));
    EXPECT_FALSE(env->VoxelDestroy(kSpot, true));
    const VoxelCell corner = Place({15, 16, 15}, kStone);
    // The cell lies in a corner of its chunk, where eight chunks meet: its own and seven others.
    // Asking twice must still leave seven in the list, so a repeated call adds no duplicates.
    for (Vector3i other : {Vector3i(16, 16, 15), Vector3i(15, 16, 16), Vector3i(16, 16, 16)})
        env->GetChunk(other, true);
    std::vector<Ref<VoxelChunk>> touching;
    for (int twice = 0; twice < 2; ++twice) env->GetNeighboursChunk(touching, *corner.chunk, corner.voxelIndex);
    EXPECT_EQ(touching.size(), 7);
}

TEST_F(Environment, ActionsFromOtherThreadsWaitForTheFrame) {
    int runs = 0;
    // Joining first means that the count is read with no other thread at work: zero then shows
    // that the action was queued, not run by the thread that handed it in.
    std::thread([&] { env->ExecuteInMainThread([&] { ++runs; }); }).join();
    EXPECT_EQ(runs, 0);
    env->ExecuteInMainThread([&] { runs += 10; });
    Step(2);
    EXPECT_EQ(runs, 11);
}

TEST_F(Environment, TheTimeOfDayIsKeptAndTheSkyGivenBack) {
    const Color morning = Atmosphere::ambient;
    env->SetTimeOfDay(23);
    EXPECT_LT(Atmosphere::ambient.g, morning.g);
    Reload();
    EXPECT_EQ(env->timeOfDay(), 23);
    env->object.DestroyNow();
    EXPECT_FALSE(Atmosphere::fog.on);
}

TEST_F(Environment, DebrisComesFromAPoolAndVanishes) {
    const auto flying = [&] {
        return std::ranges::count_if(env->Systems().worldRoot->ChildView(),
                                     [](Object* child) { return child->name == "Debris" && child->IsActive(); });
    };
    // Each call throws out 25 pieces, so five make 125. Pooled pieces stay as inactive children,
    // which is why the count asks for active ones.
    for (int block = 0; block < 5; ++block) env->AddParticles(kSpot.Center(), *env->defaultVoxel());
    EXPECT_EQ(flying(), 125);
    Play(1.1);
    EXPECT_EQ(flying(), 0);
}

using Light = VoxelWorldTest;

TEST_F(Light, FallsByTwoACellAcrossChunksAndGoesWithItsLamp) {
    const Vector3i lamp{13, 28, 8};
    Step();
    Place(lamp, kLamp);
    Step();
    // The glow runs 13, 11, 9 and so on to 1 at distance 7, then 0. The chunk border at x = 16
    // lies three cells from the lamp.
    for (int distance = 1; distance <= 8; ++distance) {
        EXPECT_EQ(GlowAt(lamp + Vector3i::Right * distance), std::max(15 - 2 * distance, 0));
    }
    EXPECT_EQ(GlowAt(lamp + Vector3i::Down), 0);

    Place(lamp + Vector3i::Right * 4, kLamp);
    env->VoxelDestroy(lamp);
    Step();
    EXPECT_EQ(GlowAt(lamp), 7);
    Place(lamp + Vector3i::Right * 4, kStone);
    Step();
    // The range covers the reach of both lamps, seven cells either side of offset 0 and of offset
    // 4, so glow left behind by either would show.
    for (int distance = -7; distance <= 11; ++distance) EXPECT_EQ(GlowAt(lamp + Vector3i::Right * distance), 0);
}

TEST_F(Light, EntersAChunkThatIsMadeLaterAndReturnsAfterLoading) {
    const Vector3i lamp{8, 31, 8};
    Place(lamp, kLamp);
    Save(lamp);
    Reload();
    Step();
    // The lamp sits in the top layer of its chunk, so the cell above belongs to another chunk.
    // Light has to enter that one too: two cells up leaves 15 - 4 = 11.
    env->GetChunk(lamp + Vector3i::Up, true);
    Step();
    EXPECT_EQ(GlowAt(lamp + Vector3i::Up * 2), 11);
}

TEST_F(Light, ACellCanPullFromItsNeighbours) {
    const Vector3i wall = kSpot + Vector3i::Right;
    Place(wall, kStone);
    Place(kSpot, kLamp);
    Step();
    // No frame passes between this call and the check, so the opened cell must take its 13 from
    // the lamp beside it at once.
    env->Systems().light.SpreadTorchLightmapAroundVoxel(env->VoxelDestroy(wall));
    EXPECT_EQ(GlowAt(wall), 13);
}

}  // namespace
