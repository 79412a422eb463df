#include "game/screens/hud/ui_tutorial.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animation_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace {

// Right above the dark background.
constexpr int kLiftedIndex = 1;

// How far the hand's picture reaches from the fingertip: it hangs below it and to one side.
constexpr float kHandSide = 90;
constexpr float kHandBelow = 120;
constexpr float kHandAbove = 40;
// Between the card and the target, and between the card and the screen's edges.
constexpr float kGap = 16;

// The middle of a piece of the interface, or the place of any other object, in the world.
Vec3 MiddleOf(const Object& target) {
    const ui::Element* element = ui::Element::Find(target);
    return element ? target.ToWorld(Vec3(element->LocalRect().Center(), 0)) : target.Position();
}

// The box round an element, in the space of `space`.
Rect RectIn(const Object& space, const ui::Element& element) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : element.WorldCorners()) {
        const Vec2 point(space.ToLocal(corner));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

}  // namespace

void UITutorial::Initialized(std::string desc, Object& target, bool isFlip, bool isDrag, bool showDark) {
    PutTargetBack();
    Say(std::move(desc));
    // The target may have appeared in this very frame.
    ui::UpdateLayouts();
    const ui::Element* element = ui::Element::Find(target);
    pointed_ = target;
    pointedAt_ = MiddleOf(target);
    hand->object.SetPosition(pointedAt_);
    hand->object.SetLocalScale({isFlip ? -1 : 1, 1, 1});
    ani->Play(isDrag ? kDragClip : kTapClip);
    darkBg->object.SetActive(showDark);
    PlaceAdvice(element ? RectIn(object, *element) : Rect{hand->Offset(), Vec2(0)});
    if (!showDark) return;

    tar_ = target;
    tarParent_ = target.Parent();
    tarIndex_ = target.SiblingIndex();
    target.SetParent(object);
    target.SetSiblingIndex(kLiftedIndex);
}

void UITutorial::Initialized(std::string desc, Vec2 point) {
    Say(std::move(desc));
    PointAt(point, {point, Vec2(0)});
}

void UITutorial::PointAt(Vec2 point, Rect around) {
    pointed_ = nullptr;
    hand->SetOffset(point);
    PlaceAdvice(around);
}

void UITutorial::AfterFrame() {
    if (!pointed_ || !pointed_->IsActive()) return;
    const Vec3 now = MiddleOf(*pointed_);
    if (Distance(now, pointedAt_) < 1e-3f) return;
    advice->SetOffset(advice->Offset() + Vec2(object.ToLocal(now)) - Vec2(object.ToLocal(pointedAt_)));
    hand->object.SetPosition(now);
    pointedAt_ = now;
}

void UITutorial::PlaceAdvice(Rect target) {
    const Vec2 half = ui::Element::Of(object).Size() * 0.5f;
    const Vec2 card = advice->Size() * 0.5f;
    const Vec2 tip = hand->Offset();
    Vec2 at = tip;
    if (tip.x > half.x * 0.5f) {
        // Near a side, where the buttons stand in columns: beside the target, towards the middle.
        at.x = std::min(target.min.x, tip.x - kHandSide) - kGap - card.x;
    } else if (tip.x < -half.x * 0.5f) {
        at.x = std::max(target.Max().x, tip.x + kHandSide) + kGap + card.x;
    } else if (tip.y > 0) {
        at.y = std::min(target.min.y, tip.y - kHandBelow) - kGap - card.y;
    } else {
        at.y = std::max(target.Max().y, tip.y + kHandAbove) + kGap + card.y;
    }
    const Vec2 room = glm::max(half - card - kGap, Vec2(0));
    advice->SetOffset(glm::clamp(at, -room, room));
}

void UITutorial::Say(std::string desc) {
    descText->object.Parent()->SetActive(!desc.empty());
    descText->SetText(std::move(desc));
}

void UITutorial::PutTargetBack() {
    if (tar_ && tarParent_) {
        tar_->SetParent(tarParent_);
        tar_->SetSiblingIndex(tarIndex_);
    }
    tarParent_ = nullptr;
}

void UITutorial::Hide() {
    pointed_ = nullptr;
    PutTargetBack();
    BasePopup::Hide();
}
