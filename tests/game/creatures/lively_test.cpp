// The creatures of the default world, left to themselves for a few minutes.
#include <map>

#include "engine/animation/animator.h"
#include "engine/kits/traffic/traffic.h"
#include "engine/kits/traffic/traffic_car.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/creatures/city/ai_npc.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/roaming/animation_controller.h"
#include "game/creatures/roaming/wanderer.h"
#include "game/world/environment/vantrel_environment.h"
#include "support/game_test.h"

namespace {

constexpr double kLook = 0.25;  // seconds between looks

// stillWalking is the current unbroken spell in seconds and worstStillWalking the longest one so
// far. insideBlocks counts looks, which need not follow each other.
struct Watch {
    Vec3 seen;
    float stillWalking = 0, worstStillWalking = 0;
    float moved = 0;
    int insideBlocks = 0;
};

bool IsWalking(Roamer& roamer) {
    if (const auto* person = dynamic_cast<AINpc*>(&roamer)) {
        const AnimatorStatus state = person->anim->CurrentState();
        return state.Is(person->Walk.Anim) || state.Is(person->Run.Anim);
    }
    // The cast is unchecked: a Roamer that is neither an AINpc nor a Wanderer needs a branch of
    // its own above.
    return static_cast<Wanderer&>(roamer).anim->IsPlaying(roamer.Walk.Anim);
}

bool IsInsideABlock(const Roamer& roamer) {
    // Only the cell at the collider's centre is tested, so feet or a shoulder in a block do not
    // count.
    const Vector3i middle = Vector3i::Floor(roamer.object.Get<Collider>()->GetBounds().Center());
    const Voxel voxel = VantrelEnvironment::instance->GetVoxel(middle);
    return voxel.hasContent && voxel.type().ignoresRayCast && voxel.type().renderType != RenderType::CutoutCross;
}

struct Lively : GameTest {
    // Entries are never erased, so a creature that comes back at the same address carries on with
    // its old one.
    std::map<const Roamer*, Watch> watches;
    struct Standstill {
        float now = 0, worst = 0;
    };
    std::map<const TrafficCar*, Standstill> carsStill;

    void Watch(double seconds) {
        for (double time = 0; time < seconds; time += kLook) {
            Play(kLook);
            for (const Ref<Roamer>& roamer : Scene::FindComponents<Roamer>()) Look(*roamer);
            for (const Ref<TrafficCar>& car : Traffic::Cars()) {
                Standstill& still = carsStill[car.Get()];
                // A single look at a moving car ends its spell, while worst keeps the longest.
                still.now = car->Speed() > 0 ? 0 : still.now + kLook;
                still.worst = std::max(still.worst, still.now);
            }
        }
    }

    void Look(Roamer& roamer) {
        const bool isNew = !watches.contains(&roamer);
        ::Watch& watch = watches[&roamer];
        const Vec3 now = roamer.object.Position();
        // The exchange stores the new position even when the next line returns, so one jump spoils
        // one step only. Height is dropped, so falling is not headway.
        const float step = Length(WithY(now - std::exchange(watch.seen, now), 0));
        // On the first look seen is still unset and the step means nothing. Later, more than 5
        // blocks in 0.25 s would be over 20 a second.
        if (isNew || step > 5) return;  // placed anew
        watch.moved += step;
        // Standing idle resets the spell too; only a walking animation with under 0.02 blocks of
        // headway adds to it.
        watch.stillWalking = IsWalking(roamer) && step < 0.02f ? watch.stillWalking + kLook : 0;
        watch.worstStillWalking = std::max(watch.worstStillWalking, watch.stillWalking);
        if (IsInsideABlock(roamer)) ++watch.insideBlocks;
    }

    void ExpectLively() {
        // Without a minimum, an empty world would pass the loop below.
        EXPECT_GE(watches.size(), 5);
        for (const auto& [roamer, watch] : watches) {
            SCOPED_TRACE(roamer->object.name);
            // Nine such looks in a row make 2.25 s and pass; a tenth makes 2.5 s and fails.
            EXPECT_LT(watch.worstStillWalking, 2.5f);  // a walker gives up after 1.5 s
            EXPECT_LT(watch.insideBlocks, 4);
        }
    }
};

// With pets that fly, as the eggs give them.
TEST_F(Lively, VillagersAndAnimalsWanderAndNeverWalkOnTheSpot) {
    Run("include village/enter.steps\nsummon fireDragon 448,28,603\nsummon hellDragon 444,28,600\nsummon giffin "
        "450,28,598");
    Watch(120);
    ExpectLively();
    // moved adds up the steps, so walking to and fro counts in full.
    for (const auto& [roamer, watch] : watches) EXPECT_GT(watch.moved, 10) << roamer->object.name;
}

// The player looks on from above, out of everybody's way, on a slow device.
TEST_F(Lively, CityPeopleStayOffTheRoofs) {
    Run("include village/enter.steps\nframerate 15\nfill 589,59,603 591,59,605 1\nstand 590,60,604\nlook 640,28,604");
    for (int x = 570; x <= 600; x += 5) NpcManager::Instance->LoadNpc({x, 28, 604});
    Watch(100);
    ExpectLively();
    // Checked once, where each person stands at the end; they were loaded at height 28.
    for (const Ref<AINpc>& person : Scene::FindComponents<AINpc>()) EXPECT_LT(person->object.Position().y, 31);
}

// With nobody in the road, no car waits longer than for two red lights.
TEST_F(Lively, TheTrafficFlows) {
    Run("include village/enter.steps\nfill 589,59,603 591,59,605 1\nstand 590,60,604");
    Watch(120);
    EXPECT_GE(carsStill.size(), 8);
    // 25 s is 100 looks in a row without speed.
    for (const auto& [car, still] : carsStill) EXPECT_LT(still.worst, 25);
}

}  // namespace
