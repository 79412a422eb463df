/*
 * Builds the pooled templates for chests, garbage bags and coins, and registers them in the item
 * pool under the names by which they are spawned.
 */
#include "engine/animation/animation_player.h"
#include "engine/kits/template_pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "game/world/props/coin.h"
#include "game/world/props/treasure.h"
#include "game/world/world_layers.h"

namespace {

constexpr const char* kClips = "Clips/Props";

void AddSolidModel(Object& root, std::string_view path) {
    root.SetLayer(world_layer::kProp);
    const Ref<Model> model = Model::Load(path);
    model->AddTo(root, "Body");
    // The box is taken from the model at rest, so it does not grow when the lid opens.
    root.Add<BoxCollider>(model->RestBounds().Size(), model->RestBounds().Center());
}

void BuildChest(Object& root) {
    AddSolidModel(root, "models/chest");
    root.Add<AnimationPlayer>(kClips);
    root.Add<Chest>();
}

void BuildGarbage(Object& root) {
    AddSolidModel(root, "models/garbage_bag");
    root.Add<Garbage>();
}

// Five times as large as it shows.
void BuildCoin(Object& root) {
    constexpr float kRadius = 1;
    root.SetLayer(world_layer::kCoin);
    Model::Load("models/coin")->AddTo(root, "Body");
    root.Add<AnimationPlayer>(kClips, "Spin");
    // Coin scales the root to 0.2, which makes this a ball of radius 0.2 whose centre is 0.16 up.
    root.Add<SphereCollider>(kRadius, kUp * kRadius * 0.8f);
    auto& body = root.Add<PhysicsBody>();
    // Keeps collisions from tipping the coin over while the clip spins it.
    body.SetConstraints(Freeze::Rotation);
    body.interpolate = true;
    // Added after the body, which Coin::AtEnable fetches without a check.
    root.Add<Coin>();
}

const PooledTemplate kChest(PoolId::Item, "Chest", BuildChest);
const PooledTemplate kGarbage(PoolId::Item, "Garbage", BuildGarbage);
// Coin::Drop asks for this name.
const PooledTemplate kCoin(PoolId::Item, "Coin", BuildCoin);

}  // namespace
