/*
 * Hands out markers from a growing list, places each on a rectangle's border and blanks those that
 * would overlap the HUD. getDirectFree reuses a marker that was freed or makes one from the
 * template; its holder then shows it, places it with setDirection and gives it back with free.
 * AfterFrame walks the same list.
 */
#include "game/brawler/screens/hud/parent_bot_direct.h"

#include <algorithm>

#include "engine/render/display.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"
#include "game/brawler/screens/hud/name_labels.h"

namespace brawlix {
namespace {

constexpr float kQuarter = 45;
constexpr float kHudMargin = 4;  // pixels between a marker and the HUD

}  // namespace

// ---- IconDirectBot

void IconDirectBot::init(ParentBotDirect& parent, TypeDirect typeDirect) {
    mParent = parent;
    setUsing(typeDirect);
}

void IconDirectBot::setUsing(TypeDirect typeDirect) {
    IsUsing = true;
    const bool isBot = typeDirect == TypeDirect::Bot;
    if (iconDirectBot) iconDirectBot->SetActive(isBot);
    if (iconDirectRune) {
        iconDirectRune->object.SetActive(!isBot);
        if (!isBot) iconDirectRune->SetSprite(typeDirect == TypeDirect::SpeedRune ? spriteSpeed : spriteShield);
    }
}

// Slides along the rectangle's border as the target circles the player, reaching the corners at ±45 and ±135.
void IconDirectBot::setDirection(float angle) {
    const bool pointsAtBot = iconDirectBot && iconDirectBot->IsActiveSelf();
    // A target at 90 degrees leaves the arrow unturned, and a rune's picture stays upright. The
    // active icon decides, so setUsing has to run first.
    object.SetLocalEuler({0, 0, pointsAtBot ? angle - 90 : 0});
    const Vec2 size = ParentBotDirect::SizeRect;
    const Vec2 origin = mParent ? mParent->PosOrigin : Vec2{};
    // Angles below -45 gain 360, so the sides follow on without a break: right to 45, top to 135,
    // left to 225, bottom to 315. A target at -90 becomes 270, and (270 - 225) / 45 - 1 = 0 is the
    // middle of the bottom side.
    const float a = angle < -kQuarter ? angle + 360 : angle;
    Vec2 place;
    if (a <= kQuarter) {
        place = {origin.x + size.x, origin.y + ((a + kQuarter) / kQuarter - 1) * size.y};
    } else if (a < 3 * kQuarter) {
        place = {origin.x - ((a - kQuarter) / kQuarter - 1) * size.x, origin.y + size.y};
    } else if (a <= 5 * kQuarter) {
        place = {origin.x - size.x, origin.y - ((a - 3 * kQuarter) / kQuarter - 1) * size.y};
    } else {
        place = {origin.x + ((a - 5 * kQuarter) / kQuarter - 1) * size.x, origin.y - size.y};
    }
    ui::Element::Of(object).SetOffset(place);
}

void IconDirectBot::free() {
    IsUsing = false;
    hide();
}

// ---- ParentBotDirect

IconDirectBot& ParentBotDirect::getDirectFree(TypeDirect typeDirect) {
    for (const Ref<IconDirectBot>& arrow : listIconDirect) {
        if (arrow && !arrow->IsUsing) {
            arrow->setUsing(typeDirect);
            return *arrow;
        }
    }
    Object& made = templateBotDirect.Instantiate({.parent = object});
    made.SetLocalScale(1);
    made.SetLocalEuler({});
    ui::Element::Of(made).SetOffset(PosOrigin);
    made.SetActive(false);
    auto& arrow = *made.Get<IconDirectBot>();
    arrow.init(*this, typeDirect);
    listIconDirect.push_back(arrow);
    return arrow;
}

void ParentBotDirect::ResetPosOrigin(Vec2 posMainInScreen) {
    // From pixels to UI units counted from mid-screen: a player at half height gives 0 - 5 = -5.
    PosOrigin.y = (posMainInScreen.y / Display::Height() - 0.5f) * Constant::SIZE_HEIGHT_UI - 5;
}

void ParentBotDirect::AfterFrame() {
    const std::vector<Rect> hud = ShownRects(avoid, kHudMargin);
    for (const Ref<IconDirectBot>& marker : listIconDirect) {
        if (!marker || !marker->object.IsActive()) continue;
        const Rect at = ui::Element::Of(marker->object).ScreenRect();
        const bool clear =
            std::ranges::none_of(hud, [&](const Rect& piece) { return !piece.Intersection(at).IsEmpty(); });
        // Only the graphics are switched, so the marker stays active and is measured again next
        // frame. Inactive children are included so that the bot and rune icons agree when setUsing
        // swaps them.
        for (const Ref<ui::Graphic>& shown : marker->object.GetAllInChildren<ui::Graphic>(Inactive::Include)) {
            shown->SetEnabled(clear);
        }
    }
}

}  // namespace brawlix
