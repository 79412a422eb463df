// Holds the models of a fighter's weapon, or of the shop preview's, and plays the weapon's effect.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

class ParticleSystem;

namespace brawlix {

class BaseCharacter;
class DemoCharacter;
class WeaponItem;

class CharacterWeapon : public Component {
public:
    // Set by the template.
    Ref<Object> handCaptain, backCaptain, handSword, backSword, handGunner, backGunner, handHunter, backHunter;
    Ref<Object> handAssasin, backAssasin, handLeftClawer, handRightClawer, handBomb;

    void Init(BaseCharacter& fighter);
    void SetDemo(DemoCharacter& preview);
    Object& getHandBomb() const { return *handBomb; }

    void setWeapon(WeaponItem& weapon);
    // Hands the models back to their item.
    void clearWeapon();

    void runFxWhenAtk();
    // Takes a Captain's effect off the ground, back into the weapon.
    void resetFx();

    void initBomb();
    // Takes all three bombs back into the hand, wherever they are.
    void reAddBomb();
    void throwBomb();

private:
    void AtDisable() override;

    Object& addWeaponToTrans(Object& holder, Vec3 rotation, Vec3 position, bool isActive);
    void FindEffect();
    void LayEffectOnGround();
    Routine ResetFxWhenOver();
    bool HasGroundEffect() const;

    Ref<WeaponItem> mWeapon;
    std::vector<Ref<Object>> listWeaponUsed;
    Ref<Object> mWeaponInHand;  // only of a job that has an effect
    Ref<ParticleSystem> fxWeapon;
    Vec3 posFxInWeapon;
    Ref<BaseCharacter> baseChar;
    Ref<DemoCharacter> demoChar;
};

}  // namespace brawlix
