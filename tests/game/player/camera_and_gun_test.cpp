#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/creatures/camera/camera_property_overrider.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/weapons/bullet.h"
#include "game/world/blocks/block_ids.h"
#include "player_test.h"

namespace {

struct View : PlayerTest {
    static float Behind() { return Distance(Eye().object.Position(), Eye().target->Position()); }
};

TEST_F(View, ThirdPersonStandsBackUnlessAWallIsInTheWay) {
    EXPECT_FALSE(Eye().SelfBody->IsActive());
    Eye().SetFirstPerson(false);
    Run("wait 0.5\nexpect text \"Switch to Third-Person View\"\nexpect setting FirstPerson 0");
    EXPECT_NEAR(Behind(), 4.6f, 0.01f);
    EXPECT_TRUE(Eye().SelfBody->IsActive());

    Fill({-2, 0, -1}, {2, 3, -1}, 1);
    Play(0.5);
    EXPECT_NEAR(Behind(), 0.4f, 0.01f);
    EXPECT_FALSE(Eye().SelfBody->IsActive());
}

TEST_F(View, AWallAheadOrALadderClimbedLeavesTheThirdPersonCameraBack) {
    Eye().SetFirstPerson(false);
    Fill({-2, 0, 2}, {2, 4, 2}, 1);
    Run("key W 1\nwait 0.5");
    EXPECT_NEAR(Behind(), 4.6f, 0.01f);

    StandAt({});
    for (int y = 0; y <= 4; ++y) {
        ASSERT_TRUE(BlockWorld::Instance->AddItem(kHome + Vector3i(0, y, 2), Vector3i::Back, block_id::kLadder));
    }
    Run("key W 1.5\nwait 0.2");
    EXPECT_GT(Feet().y, 1);
    EXPECT_NEAR(Behind(), 4.6f, 0.01f);
}

// In first person no ray pulls the camera off a wall: it stays at the point that it follows. That point sits at the
// back of the head, so that a wall which the body is pressed against shows as its tiles: across the middle of the
// screen the picture spans more than a block of it, head-on or at a slant. The corners of the lens stay within the
// body, so no wall is cut open.
TEST_F(View, AWallThatTheBodyTouchesShowsAsItsTiles) {
    ASSERT_TRUE(Eye().FirstPerson());
    Fill({-6, 0, 2}, {6, 3, 2}, 1);
    const float face = static_cast<float>(kHome.z + 2);
    const Camera& lens = *Camera::Main();
    const auto onWall = [&](Vec2 point) {
        const Ray ray = lens.ViewportRay(point);
        return ray.origin + ray.direction * ((face - ray.origin.z) / ray.direction.z);
    };
    for (float yaw : {0.0f, 30.0f, -45.0f}) {
        StandAt({});
        Eye().SetAngles({0, yaw, 0});
        Run("key W 1\nwait 0.5");
        const Vec3 body = Me().object.Position();
        ASSERT_NEAR(face - body.z, 0.3f, 0.02f) << "pressed against it, at " << yaw;
        EXPECT_NEAR(Behind(), 0, 0.01f) << yaw;
        EXPECT_GT(Distance(onWall({0, 0.5f}), onWall({1, 0.5f})), 1.2f) << yaw;
        for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec3 near = lens.ViewportToWorld({corner, lens.nearPlane}) - body;
            EXPECT_LT(std::max(std::abs(near.x), std::abs(near.z)), 0.3f) << yaw;
        }
    }
}

TEST_F(View, ASteepLookDownStaysDown) {
    for (float pitch : {70.0f, 330.0f}) {
        Eye().LookAt(Eye().object.Position() + FromEuler(pitch, 0, 0) * kForward, false);
        Step(3);
        EXPECT_NEAR(Eye().object.Euler().x, pitch, 0.1f);
    }
}

TEST_F(View, ADragAcrossHalfTheScreenTurnsAboutAThirdOfTheWayRound) {
    Run("drag 420,420 1060,420 0.5\nwait 0.5");
    EXPECT_NEAR(Eye().object.Euler().y, 135, 20);
}

TEST_F(GameTest, TheSafeAreaOfAWindowIsTheWholeScreen) {
    Object& object = Object::CreateRoot("Camera");
    Camera& camera = object.Add<Camera>();
    camera.viewport = {{0.25f, 0}, {0.5f, 1}};
    auto& overrider = object.Add<CameraPropertyOverrider>();
    overrider.isSafeAreaCamera = overrider.useFullSize = false;
    overrider.UpdateCameraProperty();
    EXPECT_EQ(camera.viewport.size, Vec2(0.5f, 1));

    overrider.isSafeAreaCamera = overrider.useFullSize = true;
    overrider.UpdateCameraProperty();
    EXPECT_EQ(camera.viewport, (Rect{{0, 0}, {1, 1}}));
}

struct Dummy : Component, Shootable {
    int hits = 0;
    void OnTakeDame() override { ++hits; }
};

TEST_F(View, BothShotsOfATapHitWhatIsInTheMiddleOfTheScreen) {
    PlayerEquip::SetEquipID(EquipType::Weapon, 80);
    Me().UpdateOutfit();
    // A jump in first person, where the figure is hidden, must not block the shot.
    Controller().Jump();
    Play(2);

    for (float pitch : {0.0f, 345.0f, 10.0f}) {
        Eye().SetAngles({pitch, 0, 0});
        Controller().ActionAttack();
        Controller().FreeAttackAction();
        Play(0.24);
        // The figure is drawn while it fires: the point followed is back in the middle of its head.
        EXPECT_LT(Length(WithY(Eye().object.Parent()->Position() - Me().object.Position(), 0)), 0.02f) << pitch;
        Object& target = Object::CreateRoot("Target");
        target.SetPosition(Eye().object.ToWorld(kForward * 9.0f));
        target.Add<BoxCollider>(Vec3(1.2f));
        Dummy& dummy = target.Add<Dummy>();
        Play(1.5);
        EXPECT_EQ(dummy.hits, 2) << pitch;
        EXPECT_FALSE(Controller().isFire);
        EXPECT_NEAR(Behind(), 0, 0.01f);
        target.Destroy();
    }
    Run("wait 5\nexpect no object Bullet");
}

TEST_F(View, BulletsStopAtWalls) {
    Fill({-5, 0, 8}, {5, 4, 8}, 1);
    Controller().ActionAttack();
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        for (const auto& bullet : Scene::FindComponents<Bullet>())
            ASSERT_LT(bullet->object.Position().z, kHome.z + 9.5f);
    }
    EXPECT_FALSE(Scene::FindComponents<Bullet>().empty());
}

}  // namespace
