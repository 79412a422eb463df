// How a fighter grows by its knock-outs, and the shields and runes that keep it going.
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/material_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/fighter/animation_character.h"
#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/fighter/base_character.h"

namespace brawlix {
namespace {

constexpr float kMostPointsGrowing = 200;
constexpr float kPointsPerSpeed = 2.5f;
constexpr float kFlashSeconds = 0.2f;
constexpr float kSwellSeconds = 1;
constexpr float kSlowestRun = 1.35f;
constexpr float kRunSlowingPerPoint = 0.002f;
constexpr float kBotLeadOverPlayer = 3;

// The rows must stand in rising order of upTo, because BracketOf takes the first one that fits.
struct Bracket {
    float upTo;
    float scalePerPoint;
    float cameraDivisor;
};
constexpr Bracket kBrackets[] = {{50, 0.021f, 14.0f}, {90, 0.02f, 14.2f}, {140, 0.0185f, 14.5f}, {200, 0.017f, 14.8f}};

// The bounds are inclusive: 50 points still use the first row and 50.5 the second. Above 200 the
// result is null, which Grow reads as no more swelling, speed or camera.
const Bracket* BracketOf(float points) {
    for (const Bracket& bracket : kBrackets) {
        if (points <= bracket.upTo) return &bracket;
    }
    return nullptr;
}

}  // namespace

// Points that arrive before the end of the frame pile up in totalPointGrowUp, and the first call
// starts a single Grow for them. The isItem of that first call therefore decides for the whole
// pile.
void BaseCharacter::GrowUp(float pointGrow, bool isItem) {
    totalPointGrowUp += pointGrow;
    if (isHandleGrowUp) return;
    isHandleGrowUp = true;
    Start(Grow(isItem));
}

Routine BaseCharacter::Grow(bool isItem) {
    co_await EndOfFrame();
    --countGrouwUpDisableZoomCamera;
    const float before = currPointGrow;
    // The row is chosen by the points held before the gain and serves all of it: 45 points plus 10
    // swell by 0.021 * 10 = 0.21, though the sum ends at 55.
    const Bracket* bracket = BracketOf(before);
    currPointGrow = before + totalPointGrowUp;
    // currPointGrow keeps the full sum and the effect alone is cut at 200: a gain of 10 from 195
    // gives 205 points, but grown is 5. From above 200 the rest is negative, and max makes it 0.
    if (currPointGrow > kMostPointsGrowing) totalPointGrowUp = std::max(0.0f, kMostPointsGrowing - before);
    const float grown = totalPointGrowUp;

    float swell = bracket ? bracket->scalePerPoint * grown : 0;
    if (!IsMainPlayer) {
        const Ref<BaseCharacter> player = arena::Player();
        // A bot at more than three times the player's scale, say 3.1 against 1, stops swelling but
        // still gains speed below.
        if (player && player->object.LocalScale().x < object.LocalScale().x / kBotLeadOverPlayer) swell = 0;
    }
    if (bracket) SpeedMove += grown / kPointsPerSpeed;
    const Vec3 target = object.LocalScale() + Vec3(swell);
    if (isItem) {
        object.SetLocalScale(target);
    } else {
        SwellTo(target, grown);
    }
    // The count has already been lowered by one above, so the camera widens if at least one is
    // left after that. Ten points in the first row pass 10 / 14, about 0.71.
    if (IsMainPlayer && bracket && countGrouwUpDisableZoomCamera >= 1) {
        arena::CameraWiden(grown / bracket->cameraDivisor, !isItem);
    }
    // Both are reset before RanksChanged, so that a GrowUp made from there would start a new Grow
    // and keep its points.
    totalPointGrowUp = 0;
    isHandleGrowUp = false;
    arena::RanksChanged();
}

void BaseCharacter::SwellTo(Vec3 scale, float points) {
    if (renderChar) {
        // A white flash: the plain material, which then takes its texture back.
        Material& material = renderChar->SharedMaterial();
        // Taken before the texture is cleared and carried into the callback, which uses
        // TextureRenderOrigin if there was none.
        const Ref<Texture> skin = TextureRenderOrigin;
        changeTexture({});
        TweenMaterial(material, "_Color", material.color, kFlashSeconds)
            .WithEase(Ease::Linear)
            .OnComplete(Bind(this, [this, skin] { changeTexture(skin ? skin : TextureRenderOrigin); }));
    }
    TweenScale(object, scale, kSwellSeconds).WithEase(Ease::OutElastic).OnComplete([this, points] {
        // Ten points slow the run animation by 0.02, down to 1.35 at the least. While a speed rune
        // runs its own animation speed stays, and endItemSpeed applies the new value later.
        speedMultiplier = std::max(kSlowestRun, speedMultiplier - kRunSlowingPerPoint * points);
        if (durationItemSpeed <= 0) mAnimCtrl->setSpeedRun(speedMultiplier);
    });
}

void BaseCharacter::OpenShieldProtectFirst() {
    SwitchShield(true);
    Start(CloseFirstShield());
}

Routine BaseCharacter::CloseFirstShield() {
    co_await Seconds(Constant::timeProtectCharacter + 0.3f);
    // A shield rune picked up meanwhile keeps the shield open, and endItemProtect closes it.
    if (durationItemShield > 0) co_return;
    SwitchShield(false);
    if (mBotAI) mBotAI->CloseShield();
}

void BaseCharacter::SwitchShield(bool on) {
    IsProtecting = on;
    if (shieldProtect) shieldProtect->SetActive(on);
}

void BaseCharacter::handleItemSpeed() {
    if (IsDead()) return;
    if (IsMainPlayer) {
        arena::PlayEffect(&BrawlixSoundManager::effMainUseItemSpeed);
        arena::ShowRune(true, true);
    }
    // Read before the timer is refilled. A second rune restarts the time but must not call SpeedUp
    // again, since endItemSpeed takes the bonus off once.
    const bool running = durationItemSpeed > 0;
    durationItemSpeed = Constant::durationUseItemSpeed;
    if (!running) SpeedUp();
}

void BaseCharacter::handleItemProtect() {
    if (IsDead()) return;
    if (IsMainPlayer) {
        arena::PlayEffect(&BrawlixSoundManager::effMainUseItemShield);
        arena::ShowRune(false, true);
    }
    const bool running = durationItemShield > 0;
    durationItemShield = Constant::durationUseItemProtect;
    if (!running) SwitchShield(true);
}

void BaseCharacter::SpeedUp() {
    SpeedMove += Constant::SpeedItemBonus;
    if (mFxSpeedUp) mFxSpeedUp->SetActive(true);
    mAnimCtrl->setSpeedRun(Constant::speedAnimRunItemSpeed);
}

void BaseCharacter::setLevelBonus() {
    arena::ShowRune(true, false);
    durationItemSpeed = 2.0f * Constant::secondPlayMapBonus;
    SpeedUp();
}

// A timer is above zero while its rune runs, so the end method is called once: 0.01 s left less a
// step of 0.016 gives -0.006, and the end method sets that to 0.
void BaseCharacter::RunRuneTimers() {
    const float step = Time::Delta();
    if (durationItemShield > 0) {
        durationItemShield -= step;
        if (IsMainPlayer) arena::RuneProgress(false, durationItemShield / Constant::durationUseItemProtect);
        if (durationItemShield <= 0) endItemProtect();
    }
    if (durationItemSpeed > 0) {
        durationItemSpeed -= step;
        if (IsMainPlayer) arena::RuneProgress(true, durationItemSpeed / Constant::durationUseItemSpeed);
        if (durationItemSpeed <= 0) endItemSpeed();
    }
}

void BaseCharacter::endItemProtect() {
    durationItemShield = 0;
    SwitchShield(false);
    if (IsMainPlayer) arena::RuneProgress(false, 0);
}

void BaseCharacter::endItemSpeed() {
    durationItemSpeed = 0;
    // Takes off just what SpeedUp added, so speed gained by points in the meantime stays.
    SpeedMove -= Constant::SpeedItemBonus;
    if (mFxSpeedUp) mFxSpeedUp->SetActive(false);
    mAnimCtrl->setSpeedRun(speedMultiplier);
    if (IsMainPlayer) arena::RuneProgress(true, 0);
}

}  // namespace brawlix
