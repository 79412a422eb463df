/*
 * Exercises the player's dealings with a car and with a city character, from the request through
 * to the way back to normal control. The tests send requests to the shared player controller, let
 * game time pass so that walks, poses and camera moves can play out, then check positions, events
 * and the view. The car is assembled in code, while the character comes from the scene's object
 * manager. A talk has to be opened with NpcInteract before a pose is asked for, and UnInteraction
 * ends it.
 */
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "game/creatures/actors/scene_object_manager.h"
#include "game/creatures/city/ai_npc.h"
#include "game/creatures/city/player_car.h"
#include "game/creatures/figure/person_display.h"
#include "game/creatures/figure/player_mounts.h"
#include "player_test.h"

namespace {

// The box is 1.9 wide and 4 long, so its sides lie at x = ±0.95 and its ends at z = ±2. The door
// points at ±1.4 and the head and rear points at ±2.6 are therefore outside it, where a walker has
// room to stand.
void BuildParkedCar(Object& root) {
    auto& car = root.Add<PlayerCar>();
    car.SetEnabled(false);
    car.rb = root.Add<PhysicsBody>();
    car.rb->mass = 1000;
    // With the body frozen the parked car cannot be shoved. The drive below moves it, so getting
    // in has to lift this.
    car.SetConstraints(Freeze::All);
    root.AddChild("BodyCollider").Add<BoxCollider>(Vec3(1.9f, 1.2f, 4), Vec3(0, 0.9f, 0));
    // Half the height of the box's middle (0.9), which makes the car harder to tip over.
    car.centerOfMass = root.AddChild("CenterOfMass", {0, 0.45f, 0});
    car.leftDoor = root.AddChild("LeftDoor", {-1.4f, 0.5f, 0});
    car.rightDoor = root.AddChild("RightDoor", {1.4f, 0.5f, 0});
    car.headCar = root.AddChild("Head", {0, 0.5f, 2.6f});
    car.rearCar = root.AddChild("Rear", {0, 0.5f, -2.6f});
    for (float z : {1.3f, -1.3f}) {
        car.axleInfos.push_back({.leftWheel = root.AddChild("Wheel", {-0.85f, 0.4f, z}).Add<WheelCollider>(),
                                 .rightWheel = root.AddChild("Wheel", {0.85f, 0.4f, z}).Add<WheelCollider>(),
                                 .motor = true});
    }
    // Comes last because it has to reach the children added above. Searches for a car in reach
    // filter by this layer.
    root.SetLayerOfAll("Car");
}

struct City : PlayerTest {
    // The half block puts whole numbers at the middle of a block: (0, 5) gives kHome + (0.5, 0,
    // 5.5).
    static Vec3 OnTheFloor(float x, float z) { return Vec3(kHome) + Vec3(x + 0.5f, 0, z + 0.5f); }
};

TEST_F(City, WalksRoundACarToItsDoorDrivesAndGetsOutOnTheLeft) {
    // The car's middle is 3 ahead, so its rear end is about 1 from the player and both doors lie
    // further on, along its sides.
    Object& car = Template("Car", BuildParkedCar).Instantiate({.position = OnTheFloor(-0.3f, 3)});
    // Turns the view away from the car, so the walk cannot rely on the player already facing it.
    Eye().SetAngles({0, 200, 0});
    Play(0.2);
    Controller().CarRobbery();
    ASSERT_TRUE(PlayUntil([] { return Controller().isInCar; }, 4));
    Run("expect event player_join_car\nkey W 2");
    EXPECT_GT(car.Position().z, kHome.z + 6);
    EXPECT_LT(Distance(Eye().object.Position(), car.Position()), 10);

    // Read after the drive, since the door has moved along with the car.
    const Vec3 door = car.FindChild("LeftDoor")->Position();
    // The same call that got him in gets him out, because he is now in the car.
    Controller().CarRobbery();
    Run("expect event player_un_join_car\nwait 1");
    EXPECT_TRUE(Controller().IsGround());
    EXPECT_LT(Distance(Me().object.Position(), door), 1);
    EXPECT_LT(Distance(Eye().object.Position(), Me().object.Position()), 1);
}

TEST_F(City, APoseFacesTheCharacterAndIsRefusedWhileAnotherPlays) {
    AINpc& character = *SceneObjectManager::Instance()->Obtain("human")->Get<AINpc>();
    character.SetEnabled(false);  // so that it keeps its heading
    character.object.SetPosition(OnTheFloor(0, 5));
    character.object.SetEuler({0, 90, 0});
    Controller().NpcInteract(character);
    Play(1.5);
    EXPECT_TRUE(Controller().Interaction(InteractState::Clasp, character));
    Play(0.8);
    EXPECT_FALSE(Controller().Interaction(InteractState::Hug, character));
    Run("expect event player_interact_npc_clasp\nexpect no event player_interact_npc_hug");
    // The character faces +x from (0, 5), so the player stands 1.625 before it and looks back
    // along -x.
    EXPECT_LT(Distance(Feet(), Vec3(1.625f, 0, 5)), 0.1f);
    EXPECT_LT(Angle(Controller().personDisplay->object.Forward(), -kRight), 1);

    Controller().UnInteraction();
    Play(2.5);
    EXPECT_LT(Distance(Eye().object.Position(), Me().object.Position()), 1);
}

// The camera glides over to the character and orbits it from the heading that the view had when the talk began.
TEST_F(City, AConversationViewKeepsTheHeadingOfTheView) {
    AINpc& character = *SceneObjectManager::Instance()->Obtain("human")->Get<AINpc>();
    character.SetEnabled(false);
    character.object.SetPosition(OnTheFloor(0, 5));
    Eye().SetAngles({0, 20, 0});
    Play(0.2);
    // Measured once the view has settled, so the check compares with the real heading and not with
    // the 20 asked for.
    const float heading = Eye().object.Euler().y;
    Controller().NpcInteract(character);
    Play(2.5);
    // DeltaAngle takes the short way round, so 359 and 1 count as 2 apart.
    EXPECT_LT(std::abs(DeltaAngle(Eye().object.Euler().y, heading)), 1);
    EXPECT_EQ(Eye().target.Get(), &character.object);
}

TEST_F(City, ARiderGetsOffToTalkAndBackOnAfterwards) {
    PlayerMounts::SetCurrentRideId(14);
    PlayerController::SetRide(true);
    Controller().OnMounts(false);
    Play(0.5);
    // Held through the talk to show that the same mount is switched off and on again, not
    // replaced.
    const Ref<Object> pony = Me().playerRider->currMounts;
    ASSERT_TRUE(pony && pony->IsActiveSelf());

    AINpc& character = *SceneObjectManager::Instance()->Obtain("human")->Get<AINpc>();
    character.SetEnabled(false);
    character.object.SetPosition(OnTheFloor(0, 5));
    Controller().NpcInteract(character);
    Play(1.5);
    EXPECT_FALSE(pony->IsActiveSelf());
    EXPECT_TRUE(Controller().Interaction(InteractState::Hug, character));
    Play(3);
    Controller().UnInteraction();
    Play(0.5);
    EXPECT_TRUE(pony->IsActiveSelf());
}

}  // namespace
