// A bomber's bomb: thrown up and away, it lies where it lands until it knocks someone out, breaks a crate or is called
// back to the hand.
#pragma once

#include "engine/scene/component.h"

class AudioSource;
class PhysicsBody;

namespace brawlix {

class BaseCharacter;

class WeaponBomb : public Component {
public:
    static inline float mSpeedThrow = 10;

    // Set by the template.
    Ref<AudioSource> mSound;
    Ref<PhysicsBody> mPhysicBody;

    void initBomb(BaseCharacter& thrower, Object& hand);
    void ThrowAhead();
    void ThrowLeft();
    void ThrowRight();
    // Degrees a, along (sin a, cos a), at this speed across the ground and mSpeedThrow upward.
    void bombard(float angle, float speedThrow);
    void checkCollision(Object& other);
    void explode();
    // Back in the hand, switched off.
    void reAddBombToChar();

    const Ref<BaseCharacter>& Thrower() const { return mBaseChar; }

private:
    void setTransWhenThrow();

    Ref<BaseCharacter> mBaseChar;
    Ref<Object> mTransBomb;
};

// Beside the bomb's collider.
class BombCollision : public Component {
public:
    Ref<WeaponBomb> mBomb;

private:
    void AtTriggerBegin(Collider& other) override { Touch("OnTriggerEnter", other); }
    void AtTriggerStay(Collider& other) override { Touch("OnTriggerStay", other); }
    void AtContactBegin(const Contact& contact) override;
    void AtContactStay(const Contact& contact) override;
    void Touch(const char* kind, Collider& other);
};

}  // namespace brawlix
