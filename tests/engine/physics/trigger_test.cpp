/*
 * Lets trigger colliders meet meshes, bodies and each other, and compares the hooks that both
 * sides hear with an expected list. Sensor puts a trigger box and a Recorder on one object. The
 * Recorder writes a run of equal stays as one line, so the lists show the order of events and not
 * how long an overlap lasts.
 */
#include "engine/physics/physics_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public PhysicsTest {
protected:
    static Recorder& Sensor(Object& object, Vec3 size = Vec3(1)) {
        object.Add<BoxCollider>(size).SetTrigger(true);
        return object.Add<Recorder>();
    }
};

TEST_F(TriggerTest, ReportsAgainstMeshesSleepersAndFrozenBodies) {
    MeshBlock({{2, -0.2f, -1}, {2.4f, 0.2f, 1}});
    PhysicsBody& sleeper = Crate({5, 0, 0});
    sleeper.SetGravity(false);
    Walker({8, -1, 0}).SetConstraints(Freeze::All);
    auto& heardByCrate = sleeper.object.Add<Recorder>();
    Recorder& sensor = Sensor(At("Sensor", {}));
    Play(1);

    sensor.object.Add<EachStep>([&] { sensor.object.Move({0.1f, 0, 0}); });
    // The sensor travels from x 0 to 10 by its transform alone. It is 1 wide and has left the
    // block at 2.9 before it meets the crate at 4, and that one at 6 before the walker at 7.2, so
    // the events cannot mix.
    PhysicsSteps(100);
    EXPECT_THAT(sensor.triggers, ElementsAre("begin Block", "stay Block", "end Block", "begin Crate", "stay Crate",
                                             "end Crate", "begin Walker", "stay Walker", "end Walker"));
    EXPECT_THAT(heardByCrate.triggers, ElementsAre("begin Sensor", "stay Sensor", "end Sensor"));
    EXPECT_TRUE(sleeper.IsSleeping());
}

TEST_F(TriggerTest, IgnoresItsOwnBodyAndNamesTheOtherCollidersOwnObject) {
    PhysicsBody& bot = Crate({});
    bot.SetGravity(false);
    Recorder& range = Sensor(bot.object.AddChild("Range"), Vec3(6));
    Recorder& coin = Sensor(At("Coin", {2, 0, 0}));
    PhysicsSteps(1);
    EXPECT_THAT(range.triggers, ElementsAre("begin Coin"));
    EXPECT_THAT(coin.triggers, ElementsAre("begin Range"));

    // As a child, the range belonged to the crate's body and did not report the crate inside it.
    // On its own it is a stranger to that body and must begin with it.
    range.object.SetParent({});
    PhysicsSteps(1);
    EXPECT_THAT(range.triggers, testing::Contains("begin Crate"));
}

TEST_F(TriggerTest, ActivatingBeginsAndDeactivatingDoesNotEnd) {
    auto& victim = Walker({0, -1, 0}).object.Add<Recorder>();
    victim.object.Get<PhysicsBody>()->SetConstraints(Freeze::All);
    Recorder& blow = Sensor(At("Blow", {}));
    PhysicsSteps(61);
    // The first of the 61 steps reports the begin, and the other 60 a stay each.
    EXPECT_EQ(blow.triggerStays, 60);

    blow.object.SetActive(false);
    blow.object.SetActive(true);
    PhysicsSteps(1);
    blow.object.SetActive(false);
    PhysicsSteps(3);
    EXPECT_THAT(blow.triggers, ElementsAre("begin Walker", "stay Walker", "begin Walker"));
    EXPECT_THAT(victim.triggers, ElementsAre("begin Blow", "stay Blow", "begin Blow"));
}

TEST_F(TriggerTest, ActivatingBeginsWithABodyThatHasRunAndStopped) {
    PhysicsBody& runner = Walker({0, 0, 0});
    runner.SetGravity(false);
    runner.interpolate = true;
    runner.SetConstraints(Freeze::PositionY | Freeze::Rotation);
    auto& heard = runner.object.Add<Recorder>();
    PhysicsBody& striker = Crate({6, 0.9f, 0});
    striker.SetGravity(false);
    striker.SetConstraints(Freeze::All);
    Recorder& blow = Sensor(striker.object.AddChild("Blow"), Vec3(6));
    blow.object.SetActive(false);

    runner.SetVelocity({3.5f, 0, 0});
    PhysicsSteps(50);
    runner.SetVelocity({});
    runner.SetConstraints(Freeze::All);
    PhysicsSteps(20);
    // The runner has covered 3.5 m and stands with its sides at 3.2 and 3.8, inside the blow's
    // reach of 3 to 9. It set out beyond that reach and has been still for 20 steps, so the
    // overlap must be found from where it stopped.
    blow.object.SetActive(true);
    PhysicsSteps(2);
    EXPECT_THAT(blow.triggers, ElementsAre("begin Walker", "stay Walker"));
    EXPECT_THAT(heard.triggers, ElementsAre("begin Blow", "stay Blow"));
}

TEST_F(TriggerTest, FollowsScaleMeshAndLayer) {
    Walker({3, -1, 0}, true).SetConstraints(Freeze::All);
    MeshData fan;
    fan.AddQuad({.corners = {{0, 0, -1}, {0, 0, 1}, {1, 0, 1}, {1, 0, -1}}});
    for (bool isConvex : {false, true}) {
        MeshCollider& range = AddTriangles(At("Range", {}), fan);
        range.SetConvex(isConvex).SetTrigger(true);
        auto& heard = range.object.Add<Recorder>();
        // Even entries bring the flat fan into touch with the walker and odd ones take it away. At
        // scale 4 it reaches x = 4, past the walker at 3. One step follows each change, too few
        // for a stay to be noted.
        const std::vector<Action> changes = {
            [&] { range.object.SetLocalScale(4); },    [&] { range.object.SetLocalScale(0); },
            [&] { range.object.SetLocalScale(4); },    [&] { range.object.SetLayer("Ghost"); },
            [&] { range.object.SetLayer("Default"); }, [&] { range.SetMesh({}); },
        };
        Physics::SetLayersMeet("Ghost", "Default", false);
        PhysicsSteps(1);
        EXPECT_THAT(heard.triggers, IsEmpty());
        for (size_t i = 0; i < changes.size(); ++i) {
            changes[i]();
            PhysicsSteps(1);
            EXPECT_THAT(std::exchange(heard.triggers, {}), ElementsAre(i % 2 ? "end Walker" : "begin Walker")) << i;
        }
    }
}

TEST_F(TriggerTest, AStayCanLiftSomeoneOutOfTheGround) {
    struct Lift : Component {
        // One lift has to be enough. The stick starts 0.25 above the feet, which go from -0.95 to
        // 0.05, so it comes clear of the floor and no further stay follows. The person then drops
        // the last 5 cm.
        void AtTriggerStay(Collider&) override { object.Parent()->Move(kUp); }
    };
    Chunk(kFar);
    PhysicsBody& person = Walker(kFar + Vec3(0.5f, -0.95f, 0.5f));
    person.interpolate = true;
    Object& stick = person.object.AddChild("Stick");
    stick.Add<BoxCollider>(Vec3(0.1f, 1.3f, 0.1f), kUp * 0.9f).SetTrigger(true);
    stick.Add<Lift>();
    Play(1.5);
    EXPECT_THAT(person.object.Position(), IsNear(kFar + Vec3(0.5f, 0, 0.5f), 0.005f));
}

TEST_F(TriggerTest, AHookMayDestroyAnything) {
    struct Bomb : Component {
        void AtTriggerBegin(Collider& other) override {
            other.object.DestroyNow();
            // Comes last because it destroys the object that this component belongs to. The bomb
            // overlaps both crates, but is gone after the first, so the second must survive.
            object.DestroyNow();
        }
    };
    Chunk({0, -0.5f, 0});
    const Ref<Object> first = Crate({-0.6f, 0, 0}).object;
    const Ref<Object> second = Crate({0.6f, 0, 0}).object;
    Sensor(At("Bomb", {0, 0.5f, 0})).object.Add<Bomb>();
    Play(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

}  // namespace
