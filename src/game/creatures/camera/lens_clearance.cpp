#include "game/creatures/camera/lens_clearance.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/creatures/roaming/roamer.h"

void LensClearance::AfterFrame() {
    std::vector<Ref<Roamer>> near;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(object.Position(), kReach, LayerMask::All(), Triggers::Skip)) {
        const Ref<Roamer> roamer = collider->object.GetInParents<Roamer>();
        if (roamer && std::ranges::find(near, roamer) == near.end()) near.push_back(roamer);
    }
    for (auto& hidden : hidden_) {
        if (std::ranges::find(near, hidden.first) == near.end()) Show(hidden);
    }
    std::erase_if(hidden_, [](const auto& hidden) { return hidden.second.empty(); });
    for (const Ref<Roamer>& roamer : near) {
        if (std::ranges::any_of(hidden_, [&](const auto& hidden) { return hidden.first == roamer; })) continue;
        std::vector<Ref<Renderer>> drawn;
        for (const Ref<Renderer>& renderer : roamer->object.GetAllInChildren<Renderer>()) {
            if (!renderer->IsEnabled()) continue;
            renderer->SetEnabled(false);
            drawn.push_back(renderer);
        }
        if (!drawn.empty()) hidden_.emplace_back(roamer, std::move(drawn));
    }
}

void LensClearance::AtDisable() {
    for (auto& hidden : hidden_) Show(hidden);
    hidden_.clear();
}

void LensClearance::Show(std::pair<Ref<Roamer>, std::vector<Ref<Renderer>>>& hidden) {
    for (const Ref<Renderer>& renderer : hidden.second) {
        if (renderer) renderer->SetEnabled(true);
    }
    hidden.second.clear();
}
