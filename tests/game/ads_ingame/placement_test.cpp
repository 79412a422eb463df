/*
 * Checks where ad boards get placed in the game world, both at the fixed anchors of a city and on
 * open water found in voxel chunks. The city tests move a camera and run one check by hand, after
 * which anchors pass between a free list and a list in use. The water tests flood part of one
 * column and let the game play until a board appears, or call the placing functions directly with
 * chosen positions. The fake providers record what they were asked for, so a test can tell a spot
 * that was turned down beforehand from one that reached a provider.
 */
#include <thread>

#include "engine/render/camera.h"
#include "game/ads_ingame/placement/adcanvas_world_helper.h"
#include "game/ads_ingame/placement/group_adcanvas_city.h"
#include "game/voxels/voxel_world_test.h"
#include "game/world/voxel/voxel_chunk.h"
#include "hub_fixture.h"

using testing::ElementsAre;

// ---- The city's anchors

class CityTest : public HubTest {
protected:
    // The camera and the anchors must be in place before the Step, after which the group's lists
    // are ready to be read. From the origin, facing +z, the anchors lie ahead, behind, aside and
    // beyond 100 units.
    void SetUp() override {
        MakeHub({GadsMe});
        Object& cameraObject = Object::CreateRoot("Camera");
        camera = cameraObject.Add<Camera>();
        city = &Object::CreateRoot("GroupAdcanvasCity").Add<GroupAdcanvasCity>();
        city->mca = camera;
        for (const Vec3& at : {Vec3(0, 2, 50), Vec3(0, 2, -50), Vec3(50, 2, 53), Vec3(0, 2, 104)}) {
            city->object.AddChild("Ad", at);
        }
        city->object.AddChild("Lamp", {0, 2, 20});
        Step();
    }

    // Moves the camera, which lets the next check run.
    void LookFrom(Vec3 at, float yaw) {
        camera->object.SetPosition(at);
        camera->object.SetEuler({0, yaw, 0});
        city->checkAds();
    }

    Ref<Camera> camera;
    GroupAdcanvasCity* city = nullptr;
};

TEST_F(CityTest, AnchorsAheadAndNearGetBoardsAndFarOnesGiveThemBack) {
    EXPECT_EQ(city->listPosFree.size(), 4u);  // the lamp is no anchor
    // From z = 3 the anchor at (50, 2, 53) is 50 aside and 50 ahead, so it sits on the 45 degree
    // edge at about 71 units. The one at z = 104 is 101 away.
    LookFrom({0, 0, 3}, 0);
    // Ahead within 100 units, and 45 degrees aside; not the one behind, nor the one 101 units off.
    ASSERT_EQ(city->listPosUse.size(), 2u);
    EXPECT_EQ(city->listPosUse[0].ad->pos, Vec3(0, 0, 50));  // lowered to the board's foot
    EXPECT_EQ(city->listPosUse[1].pos->Position(), Vec3(50, 2, 53));
    // Turning round adds the anchor at z = -50. The other two are now behind the camera but stay
    // in use, because they are still within 100 units: leaving the view does not free a board.
    LookFrom({0, 0, 0}, 180);
    EXPECT_EQ(city->listPosUse.size(), 3u);

    // 100 units away exactly: given back, and free to be filled again.
    LookFrom({0, 0, -50}, 180);
    EXPECT_EQ(providers[0]->freed, 2);
    // An anchor is in one list or the other, so the two sizes must still add up to the four that
    // were made.
    EXPECT_EQ(city->listPosFree.size() + city->listPosUse.size(), 4u);
}

TEST_F(CityTest, ACheckNeedsAMoveOfMoreThanTwoOrATurnOfTwelve) {
    LookFrom({0, 0, 0}, 180);
    const size_t asked = providers[0]->asked.size();
    // Two units along both x and z make about 2.8 in a straight line, yet no check runs: the move
    // is not measured as that straight line. The turn is 11 degrees.
    LookFrom({2, 0, 2}, 191);
    EXPECT_EQ(providers[0]->asked.size(), asked);
    EXPECT_EQ(city->memrot, 180);
    // Only one degree more than the last call, but 12 from memrot, which keeps the yaw of the last
    // check that ran. Small turns therefore add up.
    LookFrom({2, 0, 2}, 192);
    EXPECT_EQ(city->memrot, 192);
}

TEST_F(CityTest, TheWedgeIncludesItsEdges) {
    EXPECT_TRUE(GroupAdcanvasCity::isPointIn2Vector({1, 1}, {-1, 1}, {1, 1}));
    EXPECT_TRUE(GroupAdcanvasCity::isPointIn2Vector({0, 5}, {-1, 1}, {1, 1}));
    // This point lies on the wedge's middle line but on the opposite side, so being between the
    // two lines is not enough.
    EXPECT_FALSE(GroupAdcanvasCity::isPointIn2Vector({0, -5}, {-1, 1}, {1, 1}));
    EXPECT_FALSE(GroupAdcanvasCity::isPointIn2Vector({2, 1}, {-1, 1}, {1, 1}));
}

// ---- Open water

class WaterTest : public VoxelWorldTest {
protected:
    static constexpr int kWater = 253;

    void SetUp() override {
        VoxelWorldTest::SetUp();
        Object& root = Object::CreateRoot("Hub");
        // The hub stays inactive until its provider list is filled, so that it does not start with
        // an empty one.
        root.SetActive(false);
        auto& hub = root.Add<AdCanvasHelper>();
        provider = &root.AddChild("Provider").Add<FakeProvider>();
        hub.listAdRes = {*provider};
        root.SetActive(true);
        placer = &Object::CreateRoot("Placer").Add<AdcanvasWorldHelper>();
        // The camera hangs from the distance anchor, so a test that moves the anchor carries the
        // main camera with it.
        env->distanceAnchor->AddChild("Camera", {0, 4, -10}).Add<Camera>().object.tag = Camera::kMainTag;
        Step();
    }

    // A square of water sources round the middle of the column (0, 0), in the row of chunks from 16 to 31.
    void Flood(int half) {
        // Flood(6) fills 2 to 14 on both axes, 13 by 13 cells, and Flood(4) fills 4 to 12, 9 by 9.
        // Height 28 is layer 12 of its chunk.
        for (int x = 8 - half; x <= 8 + half; ++x) {
            for (int z = 8 - half; z <= 8 + half; ++z) Place({x, 28, z}, kWater);
        }
    }

    FakeProvider* provider = nullptr;
    AdcanvasWorldHelper* placer = nullptr;
};

TEST_F(WaterTest, AWideSheetOfWaterGetsOneBoard) {
    Flood(6);
    ASSERT_TRUE(PlayUntil([&] { return !placer->listAd.empty(); }, 10));
    // Further reports get a second to arrive, so that a second board would show up in the count.
    Play(1);
    EXPECT_EQ(placer->listAd.size(), 1u);  // the others lie within 50 units of it
    const Vec3 spot = placer->listAd[0]->pos;
    EXPECT_EQ(spot.y, 28);
    EXPECT_GE(spot.x, 6);
    EXPECT_LE(spot.x, 9);
}

TEST_F(WaterTest, ANarrowPondGetsNone) {
    // In a 9 by 9 pond the runs from a cell add up to 8 along each axis, 16 in all, which is too
    // few for a board.
    Flood(4);
    Play(3);
    EXPECT_TRUE(provider->asked.empty());
}

TEST_F(WaterTest, OpenWaterNeedsTwentyTwoOfTheCellsRoundIt) {
    std::array<Voxel, 4096> voxels{};
    const auto water = [&](int x, int z) {
        // Cells are ordered by x, then z, then height, so layer 11 takes the indices 2816 to 3071
        // of the 4096.
        Voxel& voxel = voxels[11 * 256 + z * 16 + x];
        voxel.hasContent = 1;
        voxel.SetWaterLevel(Voxel::kFullLevel);
        // A voxel stores the definition's index, not the block number that Place takes.
        voxel.typeIndex = env->GetBlockDefinition(kWater)->index;
    };
    // Runs of 6, 6, 6 and 3 from the cell (7, 7).
    for (int step = 1; step <= 6; ++step) {
        water(7, 7 + step);
        water(7 + step, 7);
        water(7, 7 - step);
    }
    for (int step = 1; step <= 3; ++step) water(7 - step, 7);
    EXPECT_TRUE(AdcanvasWorldHelper::getPosAds(voxels, 7, 11, 7));
    // Clearing the cell (7, 1) takes the four runs from 21 cells together to 20, which tips the
    // answer.
    voxels[11 * 256 + 1 * 16 + 7] = {};  // the third run now stops at 5
    EXPECT_FALSE(AdcanvasWorldHelper::getPosAds(voxels, 7, 11, 7));
}

TEST_F(WaterTest, FarSpotsAreRememberedAndTriedOnceThePlayerHasMovedOn) {
    placer->currPos = {0, 0, 0};
    placer->gendAd({95, 27, 0});
    EXPECT_TRUE(provider->asked.empty());
    EXPECT_THAT(placer->listMem4Check, ElementsAre(Vec3(95, 27, 0)));
    placer->add2MemList({100, 27, 9});  // within 10 of it in both x and z
    EXPECT_EQ(placer->listMem4Check.size(), 1u);
    // The spots lie 20 apart, so none merges with a neighbour. The hundredth addition would make
    // 101 entries, and the oldest, at 95, is dropped to keep the list at 100.
    for (int spot = 1; spot <= 100; ++spot) placer->add2MemList({95 + spot * 20.0f, 27, 0});
    EXPECT_EQ(placer->listMem4Check.size(), 100u);
    EXPECT_EQ(placer->listMem4Check.front(), Vec3(115, 27, 0));

    // The spot was 95 units away and is now 79, and the player is 16 from lastPos, so upkeep tries
    // the remembered spot again and takes it off the list once the board stands.
    env->distanceAnchor->SetPosition({16, 28, 0});
    placer->listMem4Check = {{95, 27, 0}};
    placer->lastPos = {0, 28, 0};
    placer->upkeep();
    ASSERT_EQ(placer->listAd.size(), 1u);
    EXPECT_TRUE(placer->listMem4Check.empty());
    // Within 50 of that board: neither placed nor remembered.
    placer->gendAd({95, 27, 40});
    EXPECT_EQ(placer->listAd.size(), 1u);
    EXPECT_TRUE(placer->listMem4Check.empty());
}

TEST_F(WaterTest, AReportThatArrivesAfterThePlacerHasGoneDoesNothing) {
    Flood(6);
    // The chunk is fetched first, while the world is untouched. Its cell (8, 12, 8) is the flooded
    // cell at height 28.
    VoxelChunk* chunk = env->GetChunk({8, 24, 8});
    ASSERT_TRUE(chunk);
    placer->object.Destroy();
    Step();
    // The report comes from another thread, and the join makes sure it has been handed over before
    // the game plays on.
    std::thread worker([chunk] { AdcanvasWorldHelper::genaralAd(*chunk, 8, 12, 8); });
    worker.join();
    Play(1);
    EXPECT_TRUE(provider->asked.empty());
}

TEST_F(WaterTest, TheInterfaceCameraCountersNeverGoBelowNothing) {
    Object& cameras = Object::CreateRoot("Cameras");
    auto& first = cameras.Add<Cam4WorldNative>();
    auto& second = cameras.AddChild("Second").Add<Cam4WorldNative>();
    EXPECT_EQ(Cam4WorldNative::count4Cam, 2);
    first.SetEnabled(false);
    second.SetEnabled(false);
    // The count has run 2, 1, 0 by now, and goes to 1 and back to 0 with this camera alone.
    first.SetEnabled(true);
    first.SetEnabled(false);
    EXPECT_EQ(Cam4WorldNative::count4Cam, 0);
}

TEST_F(CityTest, AMixedBlockIsSeenNearInViewAndTurnedTowardsTheCamera) {
    camera->object.SetPosition({0, 0, 0});
    camera->object.SetEuler({0, 0, 0});
    const Frustum view = camera->GetFrustum();
    const Vec3 towards{0, 0, -1}, away{0, 0, 1};
    EXPECT_TRUE(AdcanvasWorldHelper::CheckAdAvalible({0, 0, 30}, towards, *camera, view));
    EXPECT_FALSE(AdcanvasWorldHelper::CheckAdAvalible({0, 0, 30}, away, *camera, view));
    // At 71 units the block still lies ahead and faces the camera, so its distance is what rules
    // it out.
    EXPECT_FALSE(AdcanvasWorldHelper::CheckAdAvalible({0, 0, 71}, towards, *camera, view));
    EXPECT_FALSE(AdcanvasWorldHelper::CheckAdAvalible({0, 0, -30}, towards, *camera, view));
}
