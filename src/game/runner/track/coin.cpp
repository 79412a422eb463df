/*
 * Spins a coin, plays its leap when it is taken, and removes or hides bonus objects.
 */
#include "game/runner/track/coin.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"

namespace runner {

namespace {

constexpr float kSpin = 180;  // degrees a second
constexpr Vec3 kSize{1};

}  // namespace

void Coin::SetCollected(bool collected) {
    if (collected == collected_) return;
    collected_ = collected;
    // A pooled coin may come back in mid-leap, so old tweens stop before the size is reset.
    Tweens::Kill(object);
    object.SetLocalScale(kSize);
    if (collected) {
        TweenMoveBy(object, {0, 2.5f, 0}, 0.35f).WithEase(Ease::OutQuad);
        TweenScale(object, 1.6f, 0.12f).WithEase(Ease::OutQuad);
        // Starts after the swelling and ends at 0.35 seconds, together with the rise.
        TweenScale(object, 0.0f, 0.2f).WithEase(Ease::InBack).WithDelay(0.15f);
    }
}

void Coin::EachFrame() { object.Rotate({0, (collected_ ? 4 : 1) * kSpin * Time::Delta(), 0}); }

void CoinBonusBehaviour::Disable() { object.Destroy(); }

void TimeBonusController::Disable() { object.SetActive(false); }

}  // namespace runner
