/*
 * Plays each animation on the body's animator and on the worn skin's together, so that the two
 * stay in step. In the other direction, messages from the clips become calls on the fighter, which
 * is how the timing of a swing or a jump reaches the game logic. The owner, a fighter or a
 * preview, is set after construction and decides whose skin is used and who gets the hits.
 */
#include "game/brawler/fighter/animation_character.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/screens/shop/demo_character.h"

namespace brawlix {
namespace {

// Null means that the animation has no state of its own here; PlayAnim then falls back to idle.
// Run is handled before this is asked.
const char* StateOf(Character_Anim anim) {
    switch (anim) {
        case Character_Anim::Victory: return "Victory";
        case Character_Anim::Jump: return "Start_Jump";
        case Character_Anim::Landing: return "Landing";
        case Character_Anim::Hit_Bomb: return "BOMBER";
        case Character_Anim::Hit_Assassin: return "ASSASSIN";
        case Character_Anim::Hit_Clawer: return "CLAWER";
        case Character_Anim::Hit_Hunter: return "HUNTER";
        case Character_Anim::Hit_Gunner: return "GUNNER";
        case Character_Anim::Hit_Captain: return "CAPTAIN";
        case Character_Anim::Hit_Swordman: return "SWORDMAN";
        default: return nullptr;
    }
}

}  // namespace

// The listeners are set up before Init or SetDemo can name an owner, so each one looks for the
// owner when its message arrives, not here.
AnimationCharacter::AnimationCharacter() {
    // The preview swings too, but only its hit matters to it.
    auto relay = [this](std::string method, void (BaseCharacter::*reaction)()) {
        // The reaction is a pointer to a method, captured by value because the relay call is over
        // long before the message comes.
        Listen(std::move(method), [this, reaction](const Message&) {
            if (baseChar) (baseChar.Get()->*reaction)();
        });
    };
    // The message names must match the events in the clips, and some differ from the method they
    // reach, as here.
    relay("startActionAttack", &BaseCharacter::startAttack);
    relay("finishActionAttack", &BaseCharacter::finishActionAttack);
    relay("finishAttack", &BaseCharacter::finishAttack);
    relay("PlaySoundFootstep", &BaseCharacter::PlaySoundLanding);
    relay("finishJumpIn", &BaseCharacter::endJumpIn);
    Listen("damageRange", [this](const Message&) {
        if (baseChar) {
            // A fighter takes precedence; the preview gets the hit only when there is no fighter.
            baseChar->DamageInRange();
        } else if (demoChar) {
            arena::PreviewHit(*demoChar);
        }
    });
    Listen("beginJump", [this](const Message&) {
        if (baseChar) baseChar->setJumping(true);
    });
    Listen("finishJumpOut", [this](const Message&) {
        if (baseChar) baseChar->setJumping(false);
    });
}

void AnimationCharacter::Init(BaseCharacter& fighter) { baseChar = fighter; }

void AnimationCharacter::SetDemo(DemoCharacter& preview) { demoChar = preview; }

// Collected anew on each call, so a skin changed in between is picked up. Missing animators are
// left out, and the list may be empty.
std::vector<Ref<Animator>> AnimationCharacter::Animators() const {
    std::vector<Ref<Animator>> animators;
    if (animatorChar) animators.push_back(animatorChar);
    const Ref<SkinCharacterCtrl> skin = baseChar ? baseChar->currSkinCtrl : demoChar ? demoChar->currSkinCtrl : nullptr;
    if (skin && skin->animatorSkin) animators.push_back(skin->animatorSkin);
    return animators;
}

void AnimationCharacter::setSpeedRun(float value) {
    for (const Ref<Animator>& animator : Animators()) animator->SetFloat("SpeedMultiplier", value);
}

void AnimationCharacter::PlayAnim(Character_Anim anim) {
    for (const Ref<Animator>& animator : Animators()) {
        if (anim == Character_Anim::Run) {
            // Only the flag is set, leaving the move into the run to the animator. The named
            // states below do not touch the flag, so a jump or a swing during a run leaves it on;
            // only the idle fallback clears it.
            animator->SetBool("Run", true);
        } else if (const char* state = StateOf(anim)) {
            animator->Play(state, 0.0f);
        } else {
            animator->SetBool("Run", false);
            animator->Play("Idle", 0.0f);
        }
    }
}

}  // namespace brawlix
