#include "creature_test.h"
#include "engine/physics/physics_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/widgets/button.h"
#include "game/creatures/camera/lens_clearance.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/cars/ui_input.h"
#include "game/creatures/city/player_car.h"
#include "game/creatures/player/player_controller.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/world/props/flag_savepoint_scr.h"

namespace {

struct AtTheLens : CreatureTest {
    // How many of its parts are drawn.
    static int Drawn(const Object& thing) {
        int count = 0;
        for (const Ref<Renderer>& renderer : thing.GetAllInChildren<Renderer>(Inactive::Include))
            count += renderer->IsEnabled();
        return count;
    }

    // A parked car of this kind, facing +z.
    static Object& Park(std::string_view kind, Vector3i cell) {
        Object& car = Template::Load(kind).Instantiate();
        car.SetPosition(At(cell));
        car.Get<PhysicsBody>()->SetVelocity({});
        return car;
    }
};

// An ice-cream van that queues behind the player's car stands between the car's camera and the car: its roof and cone
// fill the picture, and it is left out of it. Beside the view, behind the lens or ahead of the car it is drawn, and the
// car that he drives always is.
TEST_F(AtTheLens, AVanBetweenTheCarsCameraAndTheCarIsLeftOutOfThePicture) {
    Object& mine = Park("Pickup", {0, 0, 14});
    Object& van = Park("Van", {0, 0, 2});
    const int whole = Drawn(van), mineWhole = Drawn(mine);
    Controller().OnJoinCar(*mine.Get<PlayerCar>());
    Play(3);
    struct Case {
        Vector3i cell;
        bool isInTheWay;
        const char* where;
    };
    for (const auto& [cell, isInTheWay, where] :
         {Case{{0, 0, 10}, true, "queued right behind the car, out of the lens's reach"},
          Case{{2, 0, 8}, false, "a lane aside"}, Case{{0, 0, 5}, true, "its cone just below the lens"},
          Case{{0, 0, 2}, false, "behind the lens"}, Case{{0, 0, 20}, false, "ahead of the car"}}) {
        SCOPED_TRACE(where);
        van.SetPosition(At(cell));
        van.Get<PhysicsBody>()->SetVelocity({});
        Play(0.5);
        EXPECT_EQ(Drawn(van), isInTheWay ? 0 : whole);
        EXPECT_EQ(LensClearance::Hides(van), isInTheWay);
        EXPECT_EQ(Drawn(mine), mineWhole);
        EXPECT_FALSE(LensClearance::Hides(mine));
        if (cell.z == 10) {
            const Vec3 lens = Eye().object.Position();
            for (const Ref<Renderer>& part : van.GetAllInChildren<Renderer>())
                ASSERT_GT(Distance(part->WorldBounds().ClosestPoint(lens), lens), LensClearance::kReach);
        }
    }
}

// The car that the player has just left stands right beside him. In first person the lens is against its side, and
// from behind the car stands between the lens and him: it is left out of the picture, and is still there to get into.
// The get-in button comes, and its tap walks him to the door and into the car, which is drawn again.
TEST_F(AtTheLens, TheCarJustLeftIsLeftOutAtTheLensAndStillTakesThePlayerIn) {
    Object& mine = Park("Pickup", {0, 0, 10});
    const int whole = Drawn(mine);
    const Object& button = UIInGame::Instance->inputCar->joinCarBtn->object;
    Controller().OnJoinCar(*mine.Get<PlayerCar>());
    Play(2);
    Controller().UnJoinCar();
    Play(1);
    ASSERT_TRUE(Eye().FirstPerson());
    EXPECT_EQ(Drawn(mine), 0);
    EXPECT_TRUE(LensClearance::Hides(mine));
    EXPECT_TRUE(button.IsActive());

    // Two steps out from the door, with the car between him and the camera.
    Eye().SetFirstPerson(false);
    Me().object.SetPosition(Me().object.Position() - mine.Right() * 2.0f);
    Eye().SetAngles({10, mine.Euler().y + 270, 0});
    Play(1);
    ASSERT_GT(Dot(Eye().object.Position() - mine.Position(), mine.Right()), 0) << "the lens is beyond the car";
    EXPECT_EQ(Drawn(mine), 0);
    ASSERT_TRUE(button.IsActive());
    const Vec3 stood = Me().object.Position();
    Run("tap @JoinCar");
    ASSERT_TRUE(PlayUntil([&] { return Controller().currentCar == mine.Get<PlayerCar>(); }, 6));
    EXPECT_GT(Distance(stood, Me().object.Position()), 0.5f) << "he walked to the door";
    Play(0.5);
    EXPECT_EQ(Drawn(mine), whole);
}

// After "Go home" the player stands beside the save point's flag. A camera from behind with the flag between it and him
// leaves the flag out of the picture; from elsewhere the flag is drawn beside him.
TEST_F(AtTheLens, TheSavePointsFlagBetweenTheCameraAndThePlayerIsLeftOutOfThePicture) {
    Me().UpdateSavePoint();
    Play(1);
    const Ref<FlagSavepointScr> flag = Scene::FindComponent<FlagSavepointScr>();
    ASSERT_TRUE(flag);
    const int whole = Drawn(flag->object);
    ASSERT_GT(whole, 0);
    StandAt({0, 0, 8});
    Eye().SetFirstPerson(false);
    Me().OnGotoFlagPoint(false);
    Play(3);
    ASSERT_LT(Me().CheckDistanceFlagPoint(), 2);
    for (const auto& [yaw, isInTheWay] : {std::pair(45, true), std::pair(0, false), std::pair(225, false)}) {
        Eye().SetAngles({10, float(yaw), 0});
        Play(1);
        EXPECT_EQ(Drawn(flag->object), isInTheWay ? 0 : whole) << yaw;
        EXPECT_EQ(LensClearance::Hides(flag->object), isInTheWay) << yaw;
    }
}

}  // namespace
