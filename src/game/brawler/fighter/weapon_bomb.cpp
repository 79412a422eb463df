/*
 * Carries one bomb through a cycle from hand to ground and back, reusing the same object for every
 * throw. initBomb must come first, since a throw reads the thrower's angle and the hand's place.
 * The throws differ in angle and ground speed and meet in bombard, which frees the bomb from the
 * hand. BombCollision then reports touches to checkCollision, and an explosion ends by putting the
 * bomb back.
 */
#include "game/brawler/fighter/weapon_bomb.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "game/brawler/companions/breakable_obj.h"
#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/fighter/base_character.h"

namespace brawlix {
namespace {

constexpr float kSpreadDegrees = 30;
constexpr float kShortThrow = 0.4f;

}  // namespace

void WeaponBomb::initBomb(BaseCharacter& thrower, Object& hand) {
    mBaseChar = thrower;
    mTransBomb = hand;
}

void WeaponBomb::ThrowAhead() {
    const float angle = mBaseChar->GetCurrAngle();
    Log::Info(fmt::format("bombard angle={}", angle));
    // Just the speed across the ground is cut, to 4 at a throw speed of 10; the upward part stays
    // 10, so this bomb lands nearer than the side ones.
    bombard(angle, kShortThrow * mSpeedThrow);
}

void WeaponBomb::ThrowLeft() {
    float angle = mBaseChar->GetCurrAngle() + kSpreadDegrees;
    // Keeps the angle within a turn: 350 + 30 = 380 becomes 20.
    if (angle > 360) angle -= 360;
    bombard(angle, mSpeedThrow);
}

void WeaponBomb::ThrowRight() {
    float angle = mBaseChar->GetCurrAngle() - kSpreadDegrees;
    // Likewise 10 - 30 = -20 becomes 340.
    if (angle < 0) angle += 360;
    bombard(angle, mSpeedThrow);
}

void WeaponBomb::bombard(float angle, float speedThrow) {
    object.SetActive(true);
    setTransWhenThrow();
    // Placed by the hand's world position, after the change of parent; the local position just set
    // would be right only if both had the same parent.
    object.SetPosition(mTransBomb->Position());
    object.SetRotation(Quat());
    const float radians = angle * kDegreesToRadians;
    // At angle 90 and ground speed 4 this is (4, 10, 0).
    const Vec3 velocity(std::sin(radians) * speedThrow, mSpeedThrow, std::cos(radians) * speedThrow);
    if (mPhysicBody) {
        // Landing made the body kinematic, so it has to be released before it is given a velocity.
        mPhysicBody->SetKinematic(false);
        mPhysicBody->SetVelocity(velocity);
    }
    Log::Info(fmt::format("bombard velocity=({}, {}, {})", velocity.x, velocity.y, velocity.z));
}

void WeaponBomb::setTransWhenThrow() {
    object.SetParent(mBaseChar->object.Parent(), Keep::LocalPose);
    object.SetLocalPosition(mTransBomb->LocalPosition());
}

void WeaponBomb::checkCollision(Object& other) {
    const Layer layer = other.GetLayer();
    if (layer == Layer(Constant::layerPlayer)) {
        const Ref<BaseCharacter> victim = other.Get<BaseCharacter>();
        if (!victim || victim == mBaseChar) return;
        // A hit that does no damage leaves the bomb in place. As lasting touches are reported too,
        // the same victim is tried again while it stays on the bomb.
        if (victim->BeDamage(Type_Job::Bomberman, BaseCharacter::kNoKnock) > 0) explode();
    } else if (layer == Layer(Constant::layerBreakableObj)) {
        const Ref<BreakableObj> crate = other.Get<BreakableObj>();
        if (!crate) return;
        crate->BeBreak();
        explode();
    } else if (layer == Layer(Constant::layerLand)) {
        // It lies where it landed, and still goes off under whoever steps on it.
        if (mPhysicBody) mPhysicBody->SetKinematic(true);
    }
}

void WeaponBomb::explode() {
    // Through the sound manager: the bomb's own source goes quiet as the bomb goes back into the hand.
    if (arena::EffectsOn() && mSound) arena::PlayOneShot(mSound->clip);
    reAddBombToChar();
}

void WeaponBomb::reAddBombToChar() {
    if (mPhysicBody) {
        mPhysicBody->SetKinematic(false);
        mPhysicBody->SetVelocity({});
    }
    // The body has been stopped by now even if there is no hand to return to; in that case the
    // bomb keeps its parent and stays switched on.
    if (!mTransBomb) return;
    object.SetParent(mTransBomb, Keep::LocalPose);
    object.SetLocalPosition({});
    object.SetLocalRotation(Quat());
    object.SetLocalScale(1);
    object.SetActive(false);
}

void BombCollision::Touch(const char* kind, Collider& other) {
    // The kind of touch matters to the log alone; all four are handled alike.
    Log::Info(fmt::format("BombCollision {}", kind));
    if (mBomb) mBomb->checkCollision(other.object);
}

void BombCollision::AtContactBegin(const Contact& contact) { Touch("OnCollisionEnter", contact.other); }

void BombCollision::AtContactStay(const Contact& contact) { Touch("OnCollisionStay", contact.other); }

}  // namespace brawlix
