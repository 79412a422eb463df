/*
 * Shows one banner for knock-outs and runes alike: both kinds go through Flash, which sets the
 * picture, pops it up and schedules the hiding under a single name, so that a new flash or
 * hideText can cancel what is pending.
 */
#include "game/brawler/screens/hud/text_kill.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui.h"

namespace brawlix {
namespace {

constexpr float kKillSeconds = 1;
constexpr float kItemSeconds = 1.5f;
constexpr const char* kHide = "Hide";

}  // namespace

Ref<Sprite> TextKill::PictureOf(TYPE_KILL type) const {
    switch (type) {
        case TYPE_KILL::Great: return spriteGreat;
        case TYPE_KILL::Perfect: return spritePerfect;
        case TYPE_KILL::Double: return spriteDoubleKill;
        case TYPE_KILL::Multi: return spriteMultiKill;
        case TYPE_KILL::Utra: return spriteUtraKill;
        default: return spriteGood;
    }
}

void TextKill::show(TYPE_KILL type) { Flash(PictureOf(type), kKillSeconds); }

void TextKill::showTextItem(bool isItemSpeed) { Flash(isItemSpeed ? spriteItemSpeed : spriteItemShield, kItemSeconds); }

void TextKill::hideText() {
    CancelCalls(kHide);
    object.SetActive(false);
}

// A later banner takes the place of one that still shows, and its time starts anew.
void TextKill::Flash(const Ref<Sprite>& picture, float seconds) {
    // Without this, a banner shown 0.8 seconds after a one-second one would vanish after 0.2.
    CancelCalls(kHide);
    After(kHide, seconds, [this] { object.SetActive(false); });
    object.SetActive(true);
    if (txtKill) txtKill->SetSprite(picture);
    // Starting small each time makes a repeated banner pop again; OutBack overshoots full size
    // before settling.
    object.SetLocalScale(0.6f);
    TweenScale(object, 1.0f, 0.18f).WithEase(Ease::OutBack);
}

}  // namespace brawlix
