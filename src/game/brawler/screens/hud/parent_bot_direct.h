// Markers on a rectangle round the player, which point to bots and runes that are out of sight. A marker that would lie
// under a piece of the HUD is left out until it is clear again.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"
#include "game/brawler/constant.h"

class Sprite;

namespace brawlix {

class ParentBotDirect;

enum class TypeDirect { Bot, SpeedRune, ShieldRune };

class IconDirectBot : public Component {
public:
    // Set by the template.
    Ref<Object> iconDirectBot;
    Ref<ui::Image> iconDirectRune;
    Ref<Sprite> spriteSpeed, spriteShield;

    bool IsUsing = false;

    void init(ParentBotDirect& parent, TypeDirect typeDirect);
    void setUsing(TypeDirect typeDirect);
    // Of the target, seen from the player: degrees from +x towards +z, in -180..180.
    void setDirection(float angle);
    void show() { object.SetActive(true); }
    void hide() { object.SetActive(false); }
    void free();

private:
    Ref<ParentBotDirect> mParent;
};

class ParentBotDirect : public Component {
public:
    // Half the rectangle's size.
    static constexpr Vec2 SizeRect{Constant::SIZE_WIDTH_UI / 4.0f, Constant::SIZE_HEIGHT_UI / 4.5f};

    Template templateBotDirect;
    std::vector<Ref<ui::Element>> avoid;  // the pieces of the HUD that markers keep off
    std::vector<Ref<IconDirectBot>> listIconDirect;
    Vec2 PosOrigin{0, 0};  // the rectangle's middle

    // Hidden. It is the caller's until they free it.
    IconDirectBot& getDirectFree(TypeDirect typeDirect);
    void ResetPosOrigin(Vec2 posMainInScreen);

private:
    void AfterFrame() override;
};

}  // namespace brawlix
