/*
 * Runs a pooled coin from throw to return. Drop launches it and books its expiry, contact with a
 * floor freezes it, and the physics step looks for a player within reach. MoveToPlayer then
 * replaces the expiry with a flight that ends in the gold being added. Both ways out go through
 * ShrinkAway, which hands the object back to the pool.
 */
#include "game/world/props/coin.h"

#include "engine/kits/template_pool.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/screens/sounds.h"
#include "game/startup/settings/game_res.h"

namespace {

constexpr int kGold = 10;
constexpr float kScale = 0.2f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kExpireSeconds = 0.35f;
constexpr float kReach = 1.5f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kPocketSeconds = 0.1f;

}  // namespace

Coin& Coin::Drop(Vec3 position, Vec3 force, float lifeSeconds) {
    Object& object = TemplatePool::Get(PoolId::Item).Spawn("Coin", {.position = position, .rotation = Quat()});
    object.SetLocalScale(0);
    TweenScale(object, kScale, kGrowSeconds);

    PhysicsBody& body = *object.Get<PhysicsBody>();
    // A coin from the pool may still carry the speed of its last use.
    body.SetVelocity({});
    body.AddForce(force);

    Coin& coin = *object.Get<Coin>();
    // With the default 10 seconds it starts to shrink at 10 and is back in the pool at 10.35.
    coin.ShrinkAway(kExpireSeconds, lifeSeconds);
    return coin;
}

void Coin::AtEnable() {
    isMovingToPlayer = false;
    // Undoes the freeze that the last landing or flight left behind.
    object.Get<PhysicsBody>()->SetKinematic(false);
}

void Coin::AtContactStay(const Contact& contact) {
    static const LayerMask kFloors{"Ground", "CustomGround", "Map"};
    PhysicsBody& body = *object.Get<PhysicsBody>();
    // A coin on its way up is let through, so that it does not stick to the ground it is thrown
    // from.
    if (body.Velocity().y <= 0 && kFloors.Has(contact.other.object.GetLayer())) body.SetKinematic(true);
}

void Coin::EachPhysicsStep() {
    if (isMovingToPlayer) return;
    const auto players = Physics::OverlapSphere(object.Position(), kReach, {"Player"});
    if (!players.empty()) MoveToPlayer(players.front()->object);
}

bool Coin::MoveToPlayer(const Object& player) {
    if (isMovingToPlayer) return false;
    isMovingToPlayer = true;
    Sounds::PlayOneShot("ii_coin");

    // It must not expire on the way.
    Tweens::Kill(object);
    object.Get<PhysicsBody>()->SetKinematic(true);
    // The kill may have cut off the growing or the shrinking halfway, so the size is brought back.
    TweenScale(object, kScale, kGrowSeconds);
    // Aims at where the player is now; the target does not follow.
    TweenPosition(object, player.Position(), kFlightSeconds).OnComplete([this] {
        ShrinkAway(kPocketSeconds);
        GameRes::AddRes(RES_type::GOLD, kGold, "chest");
    });
    return true;
}

void Coin::ShrinkAway(float seconds, float delay) {
    TweenScale(object, 0.0f, seconds).WithDelay(delay).OnComplete([this] {
        TemplatePool::Get(PoolId::Item).Return(object);
    });
}
