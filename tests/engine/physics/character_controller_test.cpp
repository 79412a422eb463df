/*
 * Moves a character controller by plain displacements and checks where floors, walls and layers
 * stop it. No time passes in these tests: a call of Move has its full effect on the position and
 * on IsGrounded before it returns.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics_test.h"

namespace {

using CharacterControllerTest = PhysicsTest;

TEST_F(CharacterControllerTest, LandsWalksAndSlidesAlongAWall) {
    Chunk(kFar);
    At("Pavement", kFar + Vec3(508, -0.5f, 0)).Add<BoxCollider>(Vec3(1000, 1, 1000));
    MeshBlock({kFar + Vec3(-8, 0, 2), kFar + Vec3(30, 3, 3)});
    At("Trigger", kFar + Vec3(3, 1, 0)).Add<BoxCollider>(Vec3(1, 2, 9)).SetTrigger(true);
    auto& walker = At("Walker", kFar + kUp * 3.0f).Add<CharacterController>(0.3f, 1.8f, kUp * 0.9f);

    walker.Move(-kUp);
    EXPECT_FALSE(walker.IsGrounded());
    walker.Move(-kUp * 5.0f);
    EXPECT_TRUE(walker.IsGrounded());
    for (int frame = 0; frame < 750; ++frame) {
        walker.Move({0.02f, 0, 0.01f});
        // The small push down renews the contact with the ground after each move sideways. In
        // total x gains 750 * 0.02 = 15, through the trigger and onto the pavement, while z stops
        // at the wall, at 2 - 0.3 = 1.7.
        walker.Move(-kUp * 0.003f);
        ASSERT_TRUE(walker.IsGrounded()) << frame;
    }
    EXPECT_THAT(walker.object.Position() - kFar, IsNear(Vec3(15, 0, 1.7f), 0.03f));
}

TEST_F(CharacterControllerTest, StandsOnlyOnWhatItsLayerMeets) {
    At("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(9, 1, 9)).object.SetLayer("Walkway");
    Physics::SetLayerMeetsOnly("Walkway", {"Pedestrian"});
    auto& walker = At("Walker", kUp).Add<CharacterController>();
    walker.object.SetLayer("Pedestrian");
    walker.Move(-kUp);
    EXPECT_NEAR(walker.object.Position().y, 1, 0.002f);
    walker.object.SetLayer("Default");
    walker.Move(-kUp);
    EXPECT_NEAR(walker.object.Position().y, 0, 0.002f);
}

}  // namespace
