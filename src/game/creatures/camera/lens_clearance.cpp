#include "game/creatures/camera/lens_clearance.h"

#include <algorithm>

#include "engine/kits/driving/chase_camera.h"
#include "engine/kits/traffic/traffic_light.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/city/player_car.h"
#include "game/creatures/roaming/roamer.h"
#include "game/creatures/streets/pedestrians.h"
#include "game/creatures/streets/streets_template.h"
#include "game/world/props/flag_savepoint_scr.h"

namespace {

// A car, unless it is the one the player drives: that one is what the camera looks at.
Ref<Object> CarOf(const Collider& collider) {
    const Ref<PlayerCar> car = collider.object.GetInParents<PlayerCar>();
    return car && !car->IsEnabled() ? Ref<Object>(car->object) : nullptr;
}

// The save point's flag. The player feels it by a trigger.
Ref<Object> FlagOf(const Collider& collider) {
    const Ref<FlagSavepointScr> flag = collider.object.GetInParents<FlagSavepointScr>();
    return flag ? Ref<Object>(flag->object) : nullptr;
}

Ref<Object> CarOrFlagOf(const Collider& collider) {
    if (const Ref<Object> car = CarOf(collider)) return car;
    return FlagOf(collider);
}

// The whole of a creature, a passer-by, a car or the flag whose collider this is.
Ref<Object> CreatureOf(const Collider& collider) {
    if (const Ref<Roamer> roamer = collider.object.GetInParents<Roamer>()) return roamer->object;
    if (const auto walker = collider.object.GetInParents<pedrano::CharacterNavigationController>())
        return walker->object;
    return CarOrFlagOf(collider);
}

// Whether any part of it is drawn within reach of the lens. A head or antlers can stand out well beyond the body
// that bumps into things.
bool ReachesTheLens(const Object& creature, Vec3 lens) {
    return std::ranges::any_of(creature.GetAllInChildren<Renderer>(), [&](const Ref<Renderer>& renderer) {
        const Bounds drawn = renderer->WorldBounds();
        return Distance(drawn.ClosestPoint(lens), lens) < LensClearance::kReach;
    });
}

// From the lens along its view: a post that stands there fills the picture like a pillar, and hides the player.
constexpr float kPostsLookedFor = 2.5f;
constexpr float kPostBesideTheView = 0.35f;

// Whether any part of it that is drawn comes that near the line of view, within `length` before the lens.
bool StandsBeforeTheLens(const Object& thing, const Object& lens, float length = kPostsLookedFor) {
    constexpr float kStep = 0.1f;
    return std::ranges::any_of(thing.GetAllInChildren<Renderer>(), [&](const Ref<Renderer>& renderer) {
        const Bounds drawn = renderer->WorldBounds();
        for (float along = 0; along <= length; along += kStep) {
            const Vec3 point = lens.Position() + lens.Forward() * along;
            if (Distance(drawn.ClosestPoint(point), point) < kPostBesideTheView) return true;
        }
        return false;
    });
}

// A car, or the flag of the save point, is left out only while it stands between the lens and what the camera follows,
// the player or his car, and then only this close before the lens. Nearer to him it is part of what he looks at: the
// car that he walks up to, the flag that he stands by.
constexpr float kCarsLookedFor = 3.5f;
constexpr float kRoomBeforeTheFollowed = 0.5f;
// How far what is drawn of a car may stand out of its body: an ice-cream van's cone, a mirror.
constexpr float kBeyondTheBody = 1;

// How far before the lens the view is left clear of cars and the flag: none in first person.
float ClearedBeforeTheLens(const Object& lens) {
    Vec3 followed = lens.Position();
    if (const Ref<ChaseCamera> chase = lens.Get<ChaseCamera>(); chase && chase->IsEnabled() && chase->target) {
        followed = chase->target->Position() + kUp * chase->lookHeight;
    } else if (const Ref<PersonCamera> person = lens.Get<PersonCamera>(); person && person->target) {
        followed = person->target->Position();
    }
    return std::min(kCarsLookedFor, Distance(followed, lens.Position()) - kRoomBeforeTheFollowed);
}

std::vector<Ref<Object>> CarsAndFlagsBeforeTheLens(const Object& lens) {
    std::vector<Ref<Object>> found;
    const float length = ClearedBeforeTheLens(lens);
    if (length <= 0) return found;
    const Vec3 middle = lens.Position() + lens.Forward() * (length / 2);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(
             middle, length / 2 + kPostBesideTheView + kBeyondTheBody, LayerMask::All(), Triggers::Include)) {
        const Ref<Object> thing = CarOrFlagOf(*collider);
        if (!thing || std::ranges::find(found, thing) != found.end()) continue;
        if (StandsBeforeTheLens(*thing, lens, length)) found.push_back(thing);
    }
    return found;
}

std::vector<Ref<Object>> PostsBeforeTheLens(const Object& lens) {
    std::vector<Ref<Object>> posts;
    const Vec3 middle = lens.Position() + lens.Forward() * (kPostsLookedFor / 2);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(middle, kPostsLookedFor / 2 + kPostBesideTheView,
                                                                {kStreetFurnitureLayer}, Triggers::Skip)) {
        const Ref<TrafficLight> light = collider->object.GetInParents<TrafficLight>();
        if (!light || std::ranges::find(posts, Ref<Object>(light->object)) != posts.end()) continue;
        if (StandsBeforeTheLens(light->object, lens)) posts.emplace_back(light->object);
    }
    return posts;
}

Ref<LensClearance>& Active() {
    static Ref<LensClearance> active;
    return active;
}

}  // namespace

bool LensClearance::Hides(const Object& part) {
    const Ref<LensClearance>& lens = Active();
    if (!lens) return false;
    for (const auto& [creature, drawn] : lens->hidden_) {
        if (drawn.empty()) continue;
        for (const Object* at = &part; at; at = at->Parent().Get()) {
            if (creature == at) return true;
        }
    }
    return false;
}

void LensClearance::AtEnable() { Active() = this; }

void LensClearance::AfterFrame() {
    // From the lens to the bodies of those who may reach it, and to the trigger of the flag.
    constexpr float kLookedFor = 2;
    std::vector<Ref<Object>> near;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(object.Position(), kLookedFor, LayerMask::All(), Triggers::Include)) {
        const Ref<Object> creature = CreatureOf(*collider);
        if (!creature || std::ranges::find(near, creature) != near.end()) continue;
        if (ReachesTheLens(*creature, object.Position())) near.push_back(creature);
    }
    std::ranges::copy(PostsBeforeTheLens(object), std::back_inserter(near));
    for (const Ref<Object>& thing : CarsAndFlagsBeforeTheLens(object)) {
        if (std::ranges::find(near, thing) == near.end()) near.push_back(thing);
    }
    for (auto& hidden : hidden_) {
        if (std::ranges::find(near, hidden.first) == near.end()) Show(hidden);
    }
    std::erase_if(hidden_, [](const auto& hidden) { return hidden.second.empty(); });
    for (const Ref<Object>& creature : near) {
        if (std::ranges::any_of(hidden_, [&](const auto& hidden) { return hidden.first == creature; })) continue;
        std::vector<Ref<Renderer>> drawn;
        // A car's brake lights come and go while it is hidden.
        for (const Ref<Renderer>& renderer : creature->GetAllInChildren<Renderer>(Inactive::Include)) {
            if (!renderer->IsEnabled()) continue;
            renderer->SetEnabled(false);
            drawn.push_back(renderer);
        }
        if (!drawn.empty()) hidden_.emplace_back(creature, std::move(drawn));
    }
}

void LensClearance::AtDisable() {
    if (Active() == this) Active() = nullptr;
    for (auto& hidden : hidden_) Show(hidden);
    hidden_.clear();
}

void LensClearance::Show(std::pair<Ref<Object>, std::vector<Ref<Renderer>>>& hidden) {
    for (const Ref<Renderer>& renderer : hidden.second) {
        if (renderer) renderer->SetEnabled(true);
    }
    hidden.second.clear();
}
