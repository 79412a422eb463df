#include "game/creatures/camera/lens_clearance.h"

#include <algorithm>

#include "engine/kits/traffic/traffic_light.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/creatures/roaming/roamer.h"
#include "game/creatures/streets/pedestrians.h"
#include "game/creatures/streets/streets_template.h"

namespace {

// The whole of a creature or a passer-by whose collider this is.
Ref<Object> CreatureOf(const Collider& collider) {
    if (const Ref<Roamer> roamer = collider.object.GetInParents<Roamer>()) return roamer->object;
    if (const auto walker = collider.object.GetInParents<pedrano::CharacterNavigationController>())
        return walker->object;
    return nullptr;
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

// Whether any part of the post that is drawn comes that near the line of view, that close before the lens.
bool StandsBeforeTheLens(const Object& post, const Object& lens) {
    constexpr float kStep = 0.1f;
    return std::ranges::any_of(post.GetAllInChildren<Renderer>(), [&](const Ref<Renderer>& renderer) {
        const Bounds drawn = renderer->WorldBounds();
        for (float along = 0; along <= kPostsLookedFor; along += kStep) {
            const Vec3 point = lens.Position() + lens.Forward() * along;
            if (Distance(drawn.ClosestPoint(point), point) < kPostBesideTheView) return true;
        }
        return false;
    });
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
    constexpr float kLookedFor = 2;  // from the lens to the bodies of those who may reach it
    std::vector<Ref<Object>> near;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(object.Position(), kLookedFor, LayerMask::All(), Triggers::Skip)) {
        const Ref<Object> creature = CreatureOf(*collider);
        if (!creature || std::ranges::find(near, creature) != near.end()) continue;
        if (ReachesTheLens(*creature, object.Position())) near.push_back(creature);
    }
    std::ranges::copy(PostsBeforeTheLens(object), std::back_inserter(near));
    for (auto& hidden : hidden_) {
        if (std::ranges::find(near, hidden.first) == near.end()) Show(hidden);
    }
    std::erase_if(hidden_, [](const auto& hidden) { return hidden.second.empty(); });
    for (const Ref<Object>& creature : near) {
        if (std::ranges::any_of(hidden_, [&](const auto& hidden) { return hidden.first == creature; })) continue;
        std::vector<Ref<Renderer>> drawn;
        for (const Ref<Renderer>& renderer : creature->GetAllInChildren<Renderer>()) {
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
