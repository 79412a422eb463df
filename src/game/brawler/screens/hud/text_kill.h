// A banner that flashes up for a knock-out or a rune.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/brawler/match/type_kill.h"

class Sprite;

namespace brawlix {

class TextKill : public Component {
public:
    // Set by the template.
    Ref<Sprite> spriteGreat, spriteGood, spritePerfect, spriteDoubleKill, spriteMultiKill, spriteUtraKill;
    Ref<Sprite> spriteItemSpeed, spriteItemShield;
    Ref<ui::Image> txtKill;

    void show(TYPE_KILL type);
    void showTextItem(bool isItemSpeed);
    void hideText();

private:
    Ref<Sprite> PictureOf(TYPE_KILL type) const;
    void Flash(const Ref<Sprite>& picture, float seconds);
};

}  // namespace brawlix
