/*
 * Takes a weapon's models from the arena, hangs them on the holders of a fighter or a preview, and
 * hands them back when the weapon is cleared. Init or SetDemo comes before setWeapon, which
 * depends on them for the layer, the effect and the arming of bombs. setWeapon fills
 * listWeaponUsed, and clearing, throwing and taking back bombs all walk that list. An attack
 * replays the effect found in the held model; a Captain's is moved to the ground, and a routine
 * brings it back when it has played out.
 */
#include "game/brawler/fighter/character_weapon.h"

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/weapon_bomb.h"
#include "game/brawler/items/weapon_manager.h"
#include "game/brawler/screens/shop/demo_character.h"

namespace brawlix {
namespace {

// throwBomb needs one throw for each of these: a higher number would leave null entries in
// kThrows.
constexpr int kBombs = 3;
constexpr float kEffectScaleInHand = 1.5f;
constexpr Vec3 kFlatOnGround{90, 0, 0};

}  // namespace

void CharacterWeapon::Init(BaseCharacter& fighter) { baseChar = fighter; }

void CharacterWeapon::SetDemo(DemoCharacter& preview) { demoChar = preview; }

bool CharacterWeapon::HasGroundEffect() const {
    return !demoChar && mWeapon && mWeapon->typeWeapon == Type_Job::Captain;
}

void CharacterWeapon::setWeapon(WeaponItem& weapon) {
    // Set first, because addWeaponToTrans takes its models from mWeapon. The list is added to and
    // not replaced, so an earlier weapon has to go through clearWeapon before this.
    mWeapon = weapon;
    auto hand = [&](const Ref<Object>& holder) -> Object& {
        return addWeaponToTrans(*holder, weapon.rotInHand, {}, true);
    };
    auto back = [&](const Ref<Object>& holder) { addWeaponToTrans(*holder, weapon.rotInBack, weapon.posInBack, true); };
    switch (weapon.typeWeapon) {
        case Type_Job::Assasin:
            hand(handAssasin);
            back(backAssasin);
            break;
        case Type_Job::Clawer:
            hand(handLeftClawer);
            // The second claw goes into the right hand, with the item's back pose.
            back(handRightClawer);
            break;
        case Type_Job::Swordman:
            hand(handSword);
            back(backSword);
            break;
        case Type_Job::Captain: {
            Object& model = hand(handCaptain);
            back(backCaptain);
            // With mWeaponInHand empty FindEffect finds nothing, so a previewed Captain plays no
            // effect.
            if (!demoChar) mWeaponInHand = model;
            break;
        }
        case Type_Job::Gunner:
            mWeaponInHand = hand(handGunner);
            back(backGunner);
            break;
        case Type_Job::Hunter:
            mWeaponInHand = hand(handHunter);
            back(backHunter);
            break;
        case Type_Job::Bomberman:
            for (int bomb = 0; bomb < kBombs; ++bomb) addWeaponToTrans(*handBomb, {}, {}, false);
            initBomb();
            break;
        case Type_Job::None: break;
    }
    FindEffect();
}

void CharacterWeapon::FindEffect() {
    fxWeapon = {};
    if (!mWeaponInHand) return;
    const char* layer = demoChar ? Constant::layerPreview : Constant::layerDefault;
    for (Object* child : mWeaponInHand->ChildView()) {
        if (const Ref<ParticleSystem> effect = child->Get<ParticleSystem>()) {
            fxWeapon = effect;
            child->SetLayerOfAll(layer);
        }
    }
}

Object& CharacterWeapon::addWeaponToTrans(Object& holder, Vec3 rotation, Vec3 position, bool isActive) {
    Object& model = arena::TakeWeaponModel(*mWeapon, demoChar ? Constant::layerPreview : Constant::layerDefault);
    model.SetParent(holder, Keep::LocalPose);
    model.SetLocalPosition(position);
    model.SetLocalEuler(rotation);
    model.SetLocalScale(1);
    model.SetActive(isActive);
    listWeaponUsed.push_back(model);
    return model;
}

void CharacterWeapon::clearWeapon() {
    if (!mWeapon) return;
    // A Captain's effect may lie on the ground, under the arena: it goes back into its model first.
    if (HasGroundEffect()) resetFx();
    fxWeapon = {};
    // Freeing a model still needs mWeapon, which is why it is emptied after the loop.
    for (const Ref<Object>& model : listWeaponUsed) {
        if (model) arena::FreeWeaponModel(*mWeapon, *model);
    }
    listWeaponUsed.clear();
    mWeapon = {};
    mWeaponInHand = {};
}

void CharacterWeapon::runFxWhenAtk() {
    if (!mWeaponInHand || !fxWeapon) return;
    Object& effect = fxWeapon->object;
    // The effect plays on being enabled, so one still active from the last attack is switched off
    // first to make it start again.
    if (effect.IsActiveSelf()) effect.SetActive(false);
    effect.SetActive(true);
    if (HasGroundEffect() && baseChar) LayEffectOnGround();
}

void CharacterWeapon::LayEffectOnGround() {
    Object& effect = fxWeapon->object;
    Object& fighter = baseChar->object;
    // The place in the weapon and the place in the world are both read before SetParent changes
    // what they are measured from. Under the fighter's parent the effect stays where it struck
    // while the fighter moves on. Its scale is twice the fighter's: 3 for a fighter at 1.5.
    posFxInWeapon = effect.LocalPosition();
    const Vec3 place = effect.Position();
    effect.SetParent(fighter.Parent());
    effect.SetLocalScale(fighter.LocalScale() * 2.0f);
    effect.SetPosition({place.x, fighter.Position().y, place.z});
    effect.SetEuler(kFlatOnGround);
    Start(ResetFxWhenOver());
}

Routine CharacterWeapon::ResetFxWhenOver() {
    // Held apart from fxWeapon, which clearWeapon may empty during the wait; resetFx then returns
    // at once.
    const Ref<ParticleSystem> effect = fxWeapon;
    co_await NextFrame();
    while (effect && effect->IsPlaying()) co_await NextFrame();
    resetFx();
}

void CharacterWeapon::resetFx() {
    if (!fxWeapon || !mWeaponInHand) return;
    Object& effect = fxWeapon->object;
    effect.SetParent(mWeaponInHand, Keep::LocalPose);
    effect.SetLocalScale(kEffectScaleInHand);
    effect.SetLocalPosition(posFxInWeapon);
    effect.SetActive(false);
}

void CharacterWeapon::AtDisable() {
    if (!mWeapon || !fxWeapon) return;
    if (HasGroundEffect()) {
        // On the ground the effect hangs beside the fighter and not under it, so disabling the
        // fighter would not hide it.
        resetFx();
    } else {
        fxWeapon->object.SetActive(false);
    }
}

void CharacterWeapon::initBomb() {
    if (!baseChar) return;  // the shop's preview throws none
    for (const Ref<Object>& model : listWeaponUsed) {
        if (const Ref<WeaponBomb> bomb = model->Get<WeaponBomb>()) bomb->initBomb(*baseChar, *handBomb);
    }
}

void CharacterWeapon::reAddBomb() {
    for (const Ref<Object>& model : listWeaponUsed) {
        if (const Ref<WeaponBomb> bomb = model ? model->Get<WeaponBomb>() : nullptr) bomb->reAddBombToChar();
    }
}

void CharacterWeapon::throwBomb() {
    using Throw = void (WeaponBomb::*)();
    constexpr Throw kThrows[kBombs] = {&WeaponBomb::ThrowAhead, &WeaponBomb::ThrowLeft, &WeaponBomb::ThrowRight};
    int thrown = 0;
    for (const Ref<Object>& model : listWeaponUsed) {
        const Ref<WeaponBomb> bomb = model ? model->Get<WeaponBomb>() : nullptr;
        // Models of other jobs carry no bomb, so for them the loop ends at the first. Bombs leave
        // in the order of the list: ahead, left, right.
        if (!bomb) break;
        bomb->object.SetPosition(handBomb->Position());
        (bomb.Get()->*kThrows[thrown])();
        if (++thrown == kBombs) break;
    }
}

}  // namespace brawlix
