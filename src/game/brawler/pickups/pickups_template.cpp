/*
 * Builds the templates of the coin, the rune and the key. Each one gets its look from AddLook, its
 * layer and trigger from MakePickUp, and the component that gives it its behaviour.
 */
#include "game/brawler/pickups/pickups_template.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/brawler/constant.h"
#include "game/brawler/pickups/item_pickups.h"

namespace brawlix {

namespace {

constexpr const char* kLayer = "PickUpBRX";
constexpr float kCoinSize = 1.6f;
constexpr float kRuneSize = 2.2f;

// A standing look, grown from the model's units, and the trigger that a fighter walks into.
Object& AddLook(Object& root, const char* model, float scale) {
    Object& look = root.AddChild(model);
    Model::Load(std::string("brawler/") + model)->AddMergedTo(look);
    look.SetLocalScale(scale);
    return look;
}

// Call it after the looks are added, so that the layer reaches them as well. The sphere is raised
// by its own radius to stand on the root's origin: a radius of 0.45 covers heights from 0 to 0.9.
void MakePickUp(Object& root, float radius) {
    root.SetLayerOfAll(kLayer);
    root.Add<SphereCollider>(radius, Vec3(0, radius, 0)).SetTrigger(true);
    // A handful of coins must not jostle one another.
    Physics::SetLayersMeet(kLayer, kLayer, false);
}

}  // namespace

Template CoinTemplate() {
    return Template("CoinBrawlix", [](Object& root) {
        AddLook(root, "coin", kCoinSize).SetLocalPosition({0, 0.1f, 0});
        MakePickUp(root, 0.45f);
        root.Add<ItemCoin>();
    });
}

Template RuneTemplate() {
    return Template("RuneBrawlix", [](Object& root) {
        auto& rune = root.Add<ItemPower>();
        rune.objSpeed = AddLook(root, "rune_speed", kRuneSize);
        rune.objShield = AddLook(root, "rune_shield", kRuneSize);
        // ItemPower::checkInCamView goes through these to tell whether the rune is in sight, so a
        // look left out here would never count as seen.
        rune.arrRender = {rune.objSpeed->Get<Renderer>(), rune.objShield->Get<Renderer>()};
        MakePickUp(root, 0.6f);
    });
}

Template KeyTemplate() {
    return Template("KeyBrawlix", [](Object& root) {
        AddLook(root, "key", kCoinSize).SetLocalPosition({0, 0.1f, 0});
        MakePickUp(root, 0.45f);
        root.Add<ItemKey>();
    });
}

}  // namespace brawlix
