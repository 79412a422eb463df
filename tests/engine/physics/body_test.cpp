/*
 * Puts rigid bodies into small scenes and compares where they end, and at what speed, with values
 * that can be worked out by hand. A test builds its scene from helpers such as Chunk, Crate and
 * Walker, lets time pass and reads the bodies back. Step counts frames, Play takes seconds and
 * PhysicsSteps counts steps of 0.02 s, so 50 of them make one second. What must happen in time
 * with the simulation goes into an EachStep component, whose lambda refers to bodies and locals
 * that have to outlive it.
 */
#include "base/random.h"
#include "engine/physics/physics_test.h"

namespace {

using testing::ElementsAre;
using BodyTest = PhysicsTest;

TEST_F(BodyTest, ForcesActInTheNextStepOnTopOfTheVelocity) {
    PhysicsBody& body = Crate({});
    body.mass = 10;
    body.SetGravity(false);
    body.AddForce({500, 0, 0});
    body.AddImpulse({0, 20, 0});
    body.AddVelocityChange({0, 0, 3});
    // Does not discard what was added before it, so z ends at 1 + 3 = 4. The force gives 500 / 10
    // * 0.02 = 1 on x and the impulse 20 / 10 = 2 on y. All of it counts from the first step on.
    body.SetVelocity({0, 0, 1});
    PhysicsSteps(10);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(1, 2, 4), 1e-5f));
    EXPECT_THAT(body.object.Position(), IsNear(Vec3(0.2f, 0.4f, 0.8f), 1e-5f));
}

TEST_F(BodyTest, DragOfAnySizeSlowsAndNeverReverses) {
    // A step multiplies the velocity by 1 - drag * 0.02, but by no less than 0. Drag 5 leaves 10 *
    // 0.9 * 0.9 = 8.1 after two steps, 50 gives a factor of 0, and 1e10 would throw the body
    // backwards without that limit.
    for (const auto [drag, left] : std::map<float, float>{{0, 10}, {5, 8.1f}, {50, 0}, {1e10f, 0}}) {
        PhysicsBody& body = Crate({0, 0, 0});
        body.SetGravity(false);
        body.drag = drag;
        body.SetVelocity({10, 0, 0});
        PhysicsSteps(2);
        EXPECT_NEAR(body.Velocity().x, left, 1e-4f) << drag;
        body.object.DestroyNow();
    }
}

TEST_F(BodyTest, SwitchesAndConstraintsHoldItBack) {
    PhysicsBody& falling = Crate({0, 0, 0});
    PhysicsBody& kinematic = Crate({5, 0, 0});
    PhysicsBody& level = Crate({10, 0, 0});
    kinematic.SetKinematic(true);
    level.SetConstraints(Freeze::PositionY | Freeze::Rotation);
    for (PhysicsBody* body : {&kinematic, &level}) {
        body->SetVelocity({1, 1, 0});
        body->SetAngularVelocity({1, 1, 1});
    }
    PhysicsSteps(50);
    EXPECT_NEAR(falling.Velocity().y, -9.81f, 1e-3f);
    EXPECT_EQ(kinematic.object.Position(), Vec3(5, 0, 0));
    EXPECT_THAT(level.object.Position(), IsNear(Vec3(11, 0, 0), 1e-3f));
    EXPECT_EQ(level.object.Rotation(), Quat());

    // Going inactive drops the velocity, so the body starts from rest when it comes back.
    falling.object.SetActive(false);
    falling.object.SetActive(true);
    EXPECT_EQ(falling.Velocity(), Vec3(0));
}

TEST_F(BodyTest, WritingTheTransformTeleportsAndKeepsTheVelocity) {
    MeshBlock({{4, -5, -5}, {5, 5, 5}});
    PhysicsBody& body = Crate({});
    body.interpolate = true;
    body.SetGravity(false);
    body.SetVelocity({0, 0, 1});
    Step(7);
    // The wall at x 4 to 5 lies between the old place and the new one and would stop a body that
    // was swept across. The write also puts z back to 0, so one second at speed 1 ends at z = 1.
    body.object.SetPosition({10, 0, 0});
    Play(1);
    EXPECT_THAT(body.object.Position(), IsNear(Vec3(10, 0, 1), 0.05f));
}

TEST_F(BodyTest, EveryShapeComesToRestExactlyOnMeshesAndBoxes) {
    Chunk(kFar);
    At("Slab", kFar + Vec3(100, -0.5f, 0)).Add<BoxCollider>(Vec3(60, 1, 60));
    MeshData cube;
    cube.AddBox(Bounds::Around({}, Vec3(1)));
    // Each of these reaches 0.5 below its pivot, so one expected height fits them all. The foot
    // hangs 0.25 down with a half size of 0.25, and the last box is 0.5 wide, doubled and mirrored
    // on two axes.
    const std::vector<std::function<void(Object&)>> shapes = {
        [](Object& object) { object.Add<BoxCollider>(); },
        [](Object& object) { object.Add<SphereCollider>(); },
        [](Object& object) { object.Add<CapsuleCollider>(0.2f, 1); },
        [&](Object& object) { AddTriangles(object, cube).SetConvex(true); },
        [](Object& object) {
            object.AddChild("Foot", {0, -0.25f, 0}).Add<BoxCollider>(Vec3(0.5f));
        },
        [](Object& object) {
            object.Add<BoxCollider>(Vec3(0.5f));
            object.SetLocalScale({-2, -2, 2});
        },
    };
    std::vector<Ref<PhysicsBody>> bodies;
    for (float x : {0.0f, 100.0f}) {
        for (size_t i = 0; i < shapes.size(); ++i) {
            Object& object = At("Thing", kFar + Vec3(x, 3, 2.0f * i - 6));
            shapes[i](object);
            bodies.emplace_back(object.Add<PhysicsBody>())->SetConstraints(Freeze::Rotation);
        }
    }
    Play(3);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->object.Position().y, kFar.y + 0.5f, 0.005f) << i;
        EXPECT_TRUE(bodies[i]->IsSleeping()) << i;
    }
}

TEST_F(BodyTest, SmallFastAndTumblingThingsDoNotPassThroughTheFloor) {
    Chunk(kFar);
    std::vector<Ref<PhysicsBody>> bodies;
    for (int i = 0; i < 25; ++i) {
        PhysicsBody& body = Crate(kFar + Vec3(i % 5 * 2 - 4, 5.3f, i / 5 * 2 - 4));
        // Scales are 0, 0.15 and 0.3, so every third crate has no size and must still rest at
        // floor height. Number 23 starts at 46 m/s and covers 0.92 m in a step, three times its
        // own edge.
        body.object.SetLocalScale(i % 3 * 0.15f);
        body.object.SetEuler(Vec3(17, 31, 53) * static_cast<float>(i));
        body.SetVelocity({0.3f, -2.0f * i, 0.2f});
        bodies.emplace_back(body);
    }
    Play(5);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->object.Position().y - kFar.y, bodies[i]->object.LocalScale().x / 2, 0.01f) << i;
        EXPECT_TRUE(bodies[i]->IsSleeping()) << i;
    }
}

TEST_F(BodyTest, SlidesOverSeamsAndChunkBordersWithoutCatching) {
    // The chunks cover x -8 to 24 and the boxes 24 to 40. A run from -7 at 9 m/s for 5 s ends at
    // 38, and so crosses cube seams, the chunk border and the change from mesh to boxes.
    for (float x : {0, 16}) Chunk(kFar + Vec3(x, 0, 0));
    for (float x = 24.5f; x < 40; ++x) At("Block", kFar + Vec3(x, -0.5f, 0)).Add<BoxCollider>(Vec3(1, 1, 16));

    for (bool isCapsule : {false, true}) {
        for (float yaw : {0, 30}) {
            for (Freeze height : {Freeze::None, Freeze::PositionY}) {
                // The feet start 4 mm inside the floor. With the height frozen the body cannot
                // rise out of it, and has to slide on all the same.
                PhysicsBody& body = Walker(kFar + Vec3(-7, -0.004f, -2), isCapsule);
                body.object.SetEuler({0, yaw, 0});
                body.SetConstraints(Freeze::Rotation | height);
                body.SetVelocity({9, 0, 0.7f});
                float highest = 0;
                body.object.Add<EachStep>([&] { highest = std::max(highest, body.object.Position().y); });
                PhysicsSteps(250);
                EXPECT_THAT(body.object.Position() - kFar, IsNear(Vec3(38, 0, 1.5f), 0.02f)) << isCapsule << yaw;
                EXPECT_LT(highest, kFar.y + 0.003f) << isCapsule << yaw;
                body.object.DestroyNow();
            }
        }
    }
}

TEST_F(BodyTest, SlidesAlongAndDownAWallThatItIsPressedAgainst) {
    Object& wall = Chunk(kFar).object;
    wall.SetEuler({0, 0, 90});
    for (bool isCapsule : {false, true}) {
        PhysicsBody& body = Walker(kFar + Vec3(-0.35f, 4, -3), isCapsule);
        body.SetVelocity({0, 0, 4});
        // Pressing into the wall must cost no speed along it: z gains 4 m in the second. The fall
        // is 9.81 * 0.02 * 0.02 * (1 + 2 + ... + 50), about 5 m, as a step adds gravity to the
        // velocity before it moves the body.
        body.object.Add<EachStep>([&] { body.AddVelocityChange({3, 0, 0}); });
        PhysicsSteps(50);
        EXPECT_THAT(body.object.Position() - kFar, IsNear(Vec3(-0.3f, -1, 1), 0.02f)) << isCapsule;
        body.object.DestroyNow();
    }
}

TEST_F(BodyTest, AStepOrACornerStopsItAndALedgeCarriesIt) {
    Chunk();
    MeshBlock({{2, 0, -8}, {3, 0.5f, -4}});
    MeshBlock({{2, 0, 0}, {3, 2, 1}});
    MeshBlock({{2, 0, 5}, {3, 1, 6}});
    PhysicsBody& atStep = Walker({0, 0, -6});
    PhysicsBody& atCorner = Walker({1, 0, -1});
    PhysicsBody& onLedge = Walker({1.8f, 3, 5.5f});
    // Turned so that a flat side meets the block's edge at x 2, z 0. The centre stops 0.3 short of
    // it on the diagonal, at 2 - 0.3 * 0.707 = 1.79 in x and -0.21 in z.
    atCorner.object.SetEuler({0, 45, 0});
    atStep.object.Add<EachStep>([&] {
        atStep.SetVelocity({6, atStep.Velocity().y, 0});
        atCorner.SetVelocity({3, atCorner.Velocity().y, 3});
    });
    Play(2);
    EXPECT_THAT(atStep.object.Position(), IsNear(Vec3(1.7f, 0, -6), 0.005f));
    EXPECT_THAT(atCorner.object.Position(), IsNear(Vec3(1.79f, 0, -0.21f), 0.05f));
    EXPECT_THAT(onLedge.object.Position(), IsNear(Vec3(1.8f, 1, 5.5f), 0.005f));
}

TEST_F(BodyTest, RunningAndJumpingThroughRoughGroundNeverEndsInsideABlock) {
    constexpr int kSide = 14;
    RandomGenerator random(3);
    MeshData mesh;
    std::vector<Bounds> blocks;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        const Vec3 corner = kFar + Vec3(cell % kSide, 0, cell / kSide);
        const bool isRim = (cell % kSide) % (kSide - 1) == 0 || (cell / kSide) % (kSide - 1) == 0;
        const float height = isRim ? 40 : random.Range(0, 5) * 0.5f;
        mesh.AddBox(blocks.emplace_back(Bounds{corner - kUp, corner + Vec3(1, height, 1)}));
    }
    AddTriangles(At("Ground", {}), mesh);

    for (bool isCapsule : {false, true}) {
        PhysicsBody& body = Walker(kFar + Vec3(7, 2, 7), isCapsule);
        Vec3 heading;
        for (int frame = 0; frame < 10000; ++frame) {
            if (frame % 20 == 0) heading = FromEuler(0, random.Range(0, 16) * 22.5f, 0) * kForward;
            // The body turns only at every tenth change of heading, so it also runs sideways and
            // at a slant to its own box. Frame 0 picks the heading first, before it is needed
            // here.
            if (frame % 200 == 0) body.object.SetRotation(LookRotation(heading));
            const bool jumps = frame % 45 == 0 && std::abs(body.Velocity().y) < 0.01f;
            body.SetVelocity(WithY(heading * 16.0f, jumps ? 6 : body.Velocity().y));
            Step();
            // This thin core runs from 0.25 to 1.55 above the feet, well inside the shape. The
            // shallow overlap of a normal contact does not reach it, so a block that does is deep
            // in the walker.
            const Bounds core = Bounds::Around(body.object.Position() + kUp * 0.9f, {0.1f, 1.3f, 0.1f});
            ASSERT_TRUE(std::none_of(blocks.begin(), blocks.end(), [&](auto& block) { return block.Intersects(core); }))
                << isCapsule << " " << frame;
            // A round foot takes an edge as a ramp; a box gets no higher than it jumps.
            ASSERT_LT(body.object.Position().y, kFar.y + (isCapsule ? 40 : 4)) << isCapsule << " " << frame;
        }
        body.object.DestroyNow();
    }
}

TEST_F(BodyTest, FrictionStopsASlideUnlessTheHeightIsFrozen) {
    Chunk();
    PhysicsBody& rubbing = Crate({-6, 0.5f, 0});
    PhysicsBody& level = Crate({-6, 0.49f, 3});
    rubbing.SetConstraints(Freeze::Rotation);
    level.SetConstraints(Freeze::Rotation | Freeze::PositionY);
    for (PhysicsBody* body : {&rubbing, &level}) body->SetVelocity({4, 0, 0});
    PhysicsSteps(100);
    // Braking distance is v * v / (2 * friction * g), here 16 / 11.77 = 1.36 m. The level crate,
    // frozen 1 cm deep in the floor, covers the full 4 * 2 = 8 m.
    EXPECT_NEAR(rubbing.object.Position().x, -6 + 16 / (2 * 0.6f * 9.81f), 0.1f);
    EXPECT_NEAR(level.object.Position().x, 2, 0.01f);
}

TEST_F(BodyTest, SleepsThroughRepeatedSettingsAndWakesWhenItsFloorIsSwapped) {
    MeshCollider& chunk = Chunk();
    PhysicsBody& body = Walker({0, 0, 0});
    body.object.SetEuler({0, 33, 0});
    // These calls change nothing. If one of them woke the body regardless, it would never fall
    // asleep.
    body.object.Add<EachStep>([&] {
        body.SetGravity(true);
        body.SetConstraints(Freeze::Rotation);
        body.AddVelocityChange({});
        body.object.SetEuler({0, body.object.Euler().y, 0});
    });
    Play(1);
    EXPECT_TRUE(body.IsSleeping());

    MeshData lower;
    lower.AddBox({{-8, -3, -8}, {8, -2, 8}});
    // The triangles under the sleeper vanish here. Unless the swap wakes it, it hangs at 0 instead
    // of dropping to the new top at -2.
    chunk.SetTriangles(lower.positions, lower.parts[0]);
    Play(2);
    EXPECT_NEAR(body.object.Position().y, -2, 0.005f);
    chunk.SetEnabled(false);
    Play(1);
    EXPECT_LT(body.object.Position().y, -5);
    EXPECT_THROW(chunk.SetTriangles({{0, 0, 0}}, {0, 0, 1}), std::invalid_argument);
}

TEST_F(BodyTest, PushesASleeperButNotAFrozenBody) {
    Chunk();
    for (const auto [constraints, end] : std::map<Freeze, float>{{Freeze::Rotation, 4.3f}, {Freeze::All, 1.4f}}) {
        PhysicsBody& other = Walker({2, 0, 0});
        other.SetConstraints(constraints);
        Play(1);
        PhysicsBody& runner = Walker({0.4f, 0, 0});
        runner.SetVelocity({4, 0, 0});
        // The gap of 2 - 0.4 - 0.6 = 1 m takes 0.25 s. Two equal masses then share the speed, and
        // 1.45 s at 2 m/s lead from 1.4 to 4.3. A frozen body holds the runner at 1.4.
        PhysicsSteps(85);
        EXPECT_NEAR(runner.object.Position().x, end, 0.1f);
        runner.object.DestroyNow();
        other.object.DestroyNow();
    }
}

TEST_F(BodyTest, AStackSettlesAndAKinematicBodyShovesIt) {
    Chunk();
    PhysicsBody& lower = Crate({0, 0.6f, 0});
    PhysicsBody& upper = Crate({0.1f, 2, 0});
    Play(3);
    EXPECT_THAT(upper.object.Position(), IsNear(Vec3(0.1f, 1.5f, 0), 0.03f));
    EXPECT_TRUE(upper.IsSleeping() && lower.IsSleeping());

    PhysicsBody& plough = Crate({-2, 1, 0}, {1, 2, 4});
    plough.SetKinematic(true);
    plough.object.Add<EachStep>([&] { plough.object.Move({0.05f, 0, 0}); });
    // The plough's front face goes from -1.5 to 3.5 in 100 moves of 0.05, so the centre of the
    // crate before it has to reach about 4.
    PhysicsSteps(100);
    EXPECT_GT(lower.object.Position().x, 3.8f);
}

TEST_F(BodyTest, ContactsReachBothSidesAndTheBodyOfAChildCollider) {
    auto& floor = Chunk().object.Add<Recorder>();
    Object& coin = At("Coin", {0, 1, 0});
    coin.AddChild("Rim").Add<SphereCollider>(0.2f);
    auto& body = coin.Add<PhysicsBody>();
    auto& heard = coin.Add<Recorder>();
    Play(2);
    EXPECT_THAT(heard.contacts, ElementsAre("begin Chunk", "stay Chunk"));
    body.SetVelocity({0, 8, 0});
    Play(0.2);
    EXPECT_THAT(floor.contacts, ElementsAre("begin Rim", "stay Rim", "end Rim"));
    // A normal points from the other collider towards the side that is told, so the two sides get
    // opposite ones.
    EXPECT_EQ(heard.contactNormal, kUp);
    EXPECT_EQ(floor.contactNormal, -kUp);
}

TEST_F(BodyTest, TheLayerMatrixDecidesForEachCollider) {
    Chunk();
    At("Net", {0, 2, 0}).Add<BoxCollider>(Vec3(10, 1, 10)).object.SetLayer("Net");
    Physics::SetLayerMeetsOnly("Net", {"Fish"});
    PhysicsBody& stone = Crate({0, 5, 0});
    PhysicsBody& fish = Crate({3, 5, 0});
    stone.object.SetLayer("Stone");
    fish.object.SetLayer("Fish");
    Play(2);
    EXPECT_NEAR(stone.object.Position().y, 0.5f, 0.01f);
    EXPECT_NEAR(fish.object.Position().y, 3, 0.01f);

    // This has to reach a fish that already lies on the net, whose top is at 2.5, and let it drop
    // to the floor.
    Physics::SetLayersMeet("Fish", "Net", false);
    Play(2);
    EXPECT_NEAR(fish.object.Position().y, 0.5f, 0.01f);
    Physics::SetLayerMeetsOnly("Net", LayerMask::All());
    Physics::SetLayersMeet("Fish", "Net", true);
}

TEST_F(BodyTest, InterpolationMovesEvenlyEvenWhileTheObjectIsTurned) {
    PhysicsBody& body = Walker({});
    body.interpolate = true;
    body.SetGravity(false);
    body.SetVelocity({6, 0, 0});
    float truePosition = 0;
    body.object.Add<EachStep>([&] {
        EXPECT_NEAR(body.object.Position().x, truePosition, 1e-3f);
        truePosition += 6 * Time::kPhysicsStep;
    });
    Step(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = body.object.Position().x;
        // Writing the rotation must not disturb the blend of positions. Frames come 60 a second
        // and steps 50, so the raw position would move by 0.12 or not at all, while the blend
        // gives 6 / 60 = 0.1 in each frame.
        body.object.Rotate({0, 5, 0});
        Step();
        EXPECT_NEAR(body.object.Position().x - before, 0.1f, 1e-3f) << frame;
    }
    EXPECT_NEAR(body.object.Euler().y, 150, 0.01f);
}

TEST_F(BodyTest, APileFallsTheSameWayEveryTime) {
    Chunk();
    const auto drop = [&] {
        std::vector<Ref<PhysicsBody>> bodies;
        for (int i = 0; i < 12; ++i) bodies.emplace_back(Crate({i % 3 * 0.4f, 1 + i * 1.1f, i % 2 * 0.5f}));
        PhysicsSteps(200);
        std::vector<Vec3> places;
        for (const Ref<PhysicsBody>& body : bodies) {
            places.push_back(body->object.Position());
            EXPECT_GT(places.back().y, 0.45f);
            body->object.DestroyNow();
        }
        return places;
    };
    // Compared without a tolerance. Both drops use the same floor, and each removes its crates, so
    // the second starts from the same scene.
    EXPECT_EQ(drop(), drop());
}

}  // namespace
