/*
 * Opens a treasure on the first tap and sprays coins from it. The tap sets isOpen, starts the
 * subclass's opening and, after a short delay, has GetDropItem throw the coins through Coin::Drop.
 * Enabling the object clears isOpen, which makes it full again.
 */
#include "game/world/props/treasure.h"

#include "base/random.h"
#include "engine/animation/animation_player.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/screens/sounds.h"
#include "game/world/props/coin.h"

namespace {

constexpr float kDropDelay = 0.325f;
constexpr float kBagShrinkSeconds = 0.35f;

}  // namespace

void Treasure::AtCreation() {
    ClickAction.Add(this, [this](Object& go, Vec3 hitPoint) { return OnClickAction(go, hitPoint); });
}

void Treasure::EachFrame() {
    if (Input::KeyPressed(Key::L)) GetDropItem();
}

bool Treasure::OnClickAction(Object&, Vec3) {
    // A second tap finds it open and is swallowed without more coins.
    if (std::exchange(isOpen, true)) return true;
    PlayOpening();
    After("GetDropItem", kDropDelay, [this] { GetDropItem(); });
    return true;
}

void Treasure::GetDropItem() {
    // The upper end is left out: a chest gives 5 to 14 coins, a bag 3 to 5.
    for (int coins = Random::Range(spray_.droppedQuantity.x, spray_.droppedQuantity.y); coins > 0; --coins) {
        const float sideways = Random::Range(spray_.sideways.x, spray_.sideways.y);
        const float angle = Random::Range(0, 360) * kDegreesToRadians;
        const int upwards = Random::Range(spray_.upwards.x, spray_.upwards.y);
        // The angle spreads the coins all round. A chest's upward part is 5 to 9, which the speed
        // of 70 makes a force of 350 to 630.
        const Vec3 direction(sideways * std::cos(angle), upwards, sideways * std::sin(angle));
        Coin::Drop(object.Position(), direction * static_cast<float>(speed));
    }
}

void Chest::Initialized() {
    object.Get<AnimationPlayer>()->Play("ChestClose");
    isOpen = false;
}

void Chest::PlayOpening() {
    object.Get<AnimationPlayer>()->Play("ChestOpen");
    Sounds::PlayOneShot("chest_open");
}

void Garbage::PlayOpening() { TweenScale(object, 0.0f, kBagShrinkSeconds).WithEase(Ease::InBack); }
