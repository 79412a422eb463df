/*
 * Drives the test car over a flat block by simulated keys and presses, and checks its motion, its
 * controls and the camera that follows it. The fixture takes the car out of the traffic and
 * switches its WheelDrive on; the tests then feed input, let time run with Play and read back
 * position, speed and tilt. The car starts at the origin facing +z, so progress shows in z and
 * steering in x. The camera tests leave it standing there and move only the camera's surroundings.
 */
#include "engine/input/input_feed.h"
#include "engine/kits/driving/chase_camera.h"
#include "engine/kits/driving/driving_controls.h"
#include "engine/kits/driving/press_area.h"
#include "engine/kits/test_car.h"
#include "engine/render/display.h"
#include "engine/render/mesh_data.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace {

class DrivingTest : public EngineTest {
protected:
    DrivingTest() {
        // The top of the block is at y 0, so the car's y is its height above the ground.
        Block({{-300, -1, -300}, {300, 0, 300}});
        // BuildTestCar leaves the WheelDrive disabled, so the car has to be handed over from the
        // traffic to the player's drive.
        car.Get<TrafficCar>()->StopDriving();
        drive.SetEnabled(true);
        body.drag = 0.1f;
    }
    // Simulated input is not tied to the car or to a test: the press area test, for one, never
    // lifts finger 0.
    ~DrivingTest() override { InputFeed::CancelAll(); }

    static void Block(const Bounds& box) {
        MeshData mesh;
        mesh.AddBox(box);
        Object::CreateRoot("Block").Add<MeshCollider>().SetTriangles(mesh.positions, mesh.parts[0]);
    }

    void Hold(std::vector<Key> keys, double seconds) {
        for (Key key : keys) InputFeed::KeyDown(key);
        Play(seconds);
        for (Key key : keys) InputFeed::KeyUp(key);
    }

    // Taken along the nose, so it is negative in reverse and leaves out sideways sliding.
    float Speed() const { return Dot(body.Velocity(), car.Forward()); }

    // The next two members are looked up in car, so it must stay declared before them. All three
    // are set before the constructor's body uses them.
    Object& car = Template("Car", BuildTestCar).Instantiate();
    PhysicsBody& body = *car.Get<PhysicsBody>();
    WheelDrive& drive = *car.Get<WheelDrive>();
};

TEST_F(DrivingTest, RestsOnItsWheelsAndOnItsBellyWithoutThem) {
    Play(2);
    EXPECT_LT(Length(car.Position()), 0.01f);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_NEAR(drive.axleInfos[0].leftModel->Position().y, 0.4f, 0.01f);
    for (const auto& wheel : car.GetAllInChildren<WheelCollider>()) wheel->SetEnabled(false);
    Play(2);
    // The body box is 1.2 high around y 0.9, so its underside is 0.3 above the car's origin; on
    // its belly the car sits at -0.3.
    EXPECT_NEAR(car.Position().y, -0.3f, 0.01f);
}

TEST_F(DrivingTest, AcceleratesBrakesReversesAndRollsOut) {
    Play(1);
    Hold({Key::W}, 2);
    EXPECT_GT(Speed(), 9);
    Hold({Key::W}, 6);
    EXPECT_NEAR(Speed(), drive.topSpeed - 2, 2);
    EXPECT_NEAR(car.Position().x, 0, 0.5f);

    // For the first half second S still brakes the forward roll, hence the brake lights; held
    // longer, it drives the car backwards.
    Hold({Key::S}, 0.5);
    EXPECT_TRUE(drive.lightsComponent->brakeLights->IsActive());
    Hold({Key::S}, 3);
    EXPECT_LT(Speed(), -4);
    Play(5);
    EXPECT_TRUE(body.IsSleeping());
}

TEST_F(DrivingTest, TurnsTightlyEnoughForAStreetAndStaysUprightAtSpeed) {
    Hold({Key::W, Key::D}, 1.5);
    EXPECT_GT(car.Position().x, 1);
    EXPECT_GT(car.Euler().y, 30);
    // Speed divided by yaw rate is the radius of the turn.
    EXPECT_LT(Speed() / body.AngularVelocity().y, 8);

    Hold({Key::W}, 5);
    for (int swerve = 0; swerve < 12; ++swerve) {
        // Gives A, A, D, D and so on: each side is held for 1.2 seconds before the car is thrown
        // the other way.
        Hold({Key::W, swerve % 4 < 2 ? Key::A : Key::D}, 0.6);
        ASSERT_GT(car.Up().y, 0.97f);
        ASSERT_GT(Speed(), 8);
    }
}

TEST_F(DrivingTest, AWallStopsItAndItBacksOut) {
    Block({{-50, 0, 50}, {50, 1, 51}});
    Hold({Key::W}, 8);
    // The wall's near face is at z 50 and the body reaches 2 ahead of the car's origin, so it
    // stops at 48.
    EXPECT_NEAR(car.Position().z, 48, 0.1f);
    EXPECT_GT(car.Up().y, 0.97f);
    Hold({Key::S}, 2);
    EXPECT_LT(car.Position().z, 44);
}

TEST_F(DrivingTest, PressAreasDriveUntilTheyAreLetGoOrHidden) {
    Display::SetWindowSize({1280, 720});
    Object& pedals = Object::CreateRoot("Pedals");
    ui::MakeCanvas(pedals);
    auto& controls = pedals.Add<DrivingControls>();
    const auto row = ui::Row(pedals);
    for (Vec2 push : {Vec2(0, 1), Vec2(-1, 0)}) {
        controls.moveBtn.emplace_back(ui::Button(row, "Area", {.text = "Go"})->object.Add<PressArea>(push));
    }
    // The presses below aim at the middle of each button, which is known only once the layout has
    // been worked out.
    ui::UpdateLayouts();
    for (int finger : {0, 1}) {
        InputFeed::Press(ui::Element::Of(controls.moveBtn[finger]->object).ScreenRect().Center(), finger);
    }
    Play(1.5);
    EXPECT_LT(car.Position().x, -1);

    InputFeed::Release(1);
    Step();
    EXPECT_EQ(DrivingControls::Axes(), Vec2(0, 1));
    // Finger 0 is still down. Hiding must drop its push, and showing the area again must not bring
    // it back.
    pedals.SetActive(false);
    pedals.SetActive(true);
    EXPECT_EQ(DrivingControls::Axes(), Vec2(0, 0));
}

class CoveredControls : public DrivingControls {
public:
    bool covered = true;

protected:
    bool HoldsKeysBack() const override { return covered; }
};

TEST_F(DrivingTest, ControlsThatAreCoveredHoldTheKeysBack) {
    auto& controls = Object::CreateRoot("Pedals").Add<CoveredControls>();
    InputFeed::KeyDown(Key::W);
    Step();
    EXPECT_EQ(DrivingControls::Axes(), Vec2(0, 0));
    controls.covered = false;
    // W has stayed down and no frame has passed, so the cover is asked about whenever the axes are
    // read.
    EXPECT_EQ(DrivingControls::Axes(), Vec2(0, 1));
    InputFeed::KeyUp(Key::W);
}

TEST_F(DrivingTest, TheCameraSwingsBehindTheCarAndKeepsOutOfWalls) {
    Object& eye = Object::CreateRoot("Camera");
    eye.SetPosition({2, 2, 2});
    auto& chase = eye.Add<ChaseCamera>();
    chase.target = car;
    chase.walls = {"Default"};
    Step();
    // One frame may not carry the camera far: it swings round instead of jumping.
    EXPECT_LT(Distance(eye.Position(), {2, 2, 2}), 1);
    Play(3);
    EXPECT_LT(Distance(eye.Position(), {0, chase.height, -chase.distance}), 0.05f);
    EXPECT_LT(Angle(eye.Forward(), kUp * chase.lookHeight - eye.Position()), 1);

    Block({{-9, 0, -6}, {9, 9, -5}});
    Step();
    // The wall's near face is at z -5. Unlike the swing, coming in before a wall has to happen
    // within one frame.
    EXPECT_GT(eye.Position().z, -4.8f);
}

// A post behind the car, or so close beside the line that the camera looks along that a ray misses it but the post
// would fill the picture, has the camera come in before it; it goes back out softly once the post is gone. A post
// farther aside, or one beside the car itself, which no distance would clear, leaves it where it was.
TEST_F(DrivingTest, TheCameraComesInBeforeAPostRatherThanSitRightBehindIt) {
    Object& eye = Object::CreateRoot("Camera");
    eye.SetPosition({0, 3.6f, -7.5f});
    auto& chase = eye.Add<ChaseCamera>();
    chase.target = car;
    chase.keepsClearOf = {"Post"};
    Play(1);
    const Vec3 full = eye.Position();
    ASSERT_LT(Distance(full, {0, chase.height, -chase.distance}), 0.05f);

    // Each case gives the post's offset to the side, its distance behind the car, and whether the
    // camera keeps its place.
    for (const auto& [aside, behind, staysOut] :
         {std::tuple(0.0f, 3.0f, false), std::tuple(1.0f, 5.3f, false), std::tuple(-0.7f, 6.8f, false),
          std::tuple(2.5f, 5.3f, true), std::tuple(1.05f, 0.0f, true)}) {
        Object& post = Object::CreateRoot("Post");
        post.SetPosition({aside, 0, -behind});
        post.SetLayer("Post");
        post.Add<BoxCollider>(Vec3(0.15f, 4, 0.15f), kUp * 2.0f);
        Step();
        if (staysOut) {
            EXPECT_LT(Distance(eye.Position(), full), 0.05f) << aside << " aside";
        } else {
            EXPECT_GT(eye.Position().z, -behind) << aside << " aside";
            // Measured on the ground plane, so that a high camera does not pass for a distant one.
            EXPECT_GT(Length(WithY(eye.Position() - post.Position(), 0)), 0.5f) << aside << " aside";
        }
        post.DestroyNow();
        Step();
        // One frame after the post is gone the camera must still be well short of its place, and
        // two seconds later back in it.
        if (!staysOut) EXPECT_GT(Distance(eye.Position(), full), 0.3f) << aside << " aside";
        Play(2);
        EXPECT_LT(Distance(eye.Position(), full), 0.05f) << aside << " aside";
    }
}

}  // namespace
