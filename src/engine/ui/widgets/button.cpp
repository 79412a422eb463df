/*
 * Turns pointer events into clicks and a dip, and builds tabs and toggles on the same click. The
 * pointer handlers keep a count of fingers, from which FollowPointer sets the depth or starts the
 * routine that lets it rise, and CurrentEffect turns the depth into shift, scale and tint. A click
 * runs AtClick before it raises `clicked`, so handlers find the new state.
 */
#include "engine/ui/widgets/button.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"

namespace ui {
namespace {

constexpr float kDipDepth = 3;
// Large buttons lose as many units as small ones, not the same share.
constexpr float kDipShrink = 6;
constexpr float kPressedShade = 0.88f;
constexpr float kRiseSeconds = 0.12f;
constexpr float kKnobSeconds = 0.12f;

}  // namespace

void ButtonWidget::Press() {
    if (!Answers()) return;
    if (!silent) Call(theme::clickSound);
    Click();
}

void ButtonWidget::Click() {
    if (!Answers()) return;
    AtClick();
    clicked.Raise();
}

void ButtonWidget::SetText(std::string text) { label->SetText(std::move(text)); }

// The image must be set, while the label may be missing. The label keeps its size and alignment.
void ButtonWidget::SetLook(const theme::Look& look) {
    image->SetSprite(theme::GetSprite(look.sprite));
    if (label) label->SetStyle(label->Style().Colored(look.text.color).Outlined(look.text.outlineColor));
}

void ButtonWidget::AtDisable() {
    Control::AtDisable();
    settling_.Stop();
    fingers_ = 0;
    depth_ = 0;
    ShowState();
}

void ButtonWidget::OnPointerDown(PointerEvent&) {
    if (!Answers()) return;
    ++fingers_;
    if (!silent) Call(theme::clickSound);
    FollowPointer();
}

void ButtonWidget::OnPointerUp(PointerEvent&) {
    // Stays at 0 when a finger lifts whose press was not answered or was forgotten by AtDisable.
    fingers_ = std::max(fingers_ - 1, 0);
    FollowPointer();
}

void ButtonWidget::OnPointerEnter(PointerEvent&) {
    leftBehind_ = false;
    FollowPointer();
}

void ButtonWidget::OnPointerExit(PointerEvent&) {
    leftBehind_ = IsPressed();
    FollowPointer();
}

// It dips at once, so that even the shortest tap shows, and rises more slowly.
void ButtonWidget::FollowPointer() {
    // Cleared once no finger is down, or the next press would not dip.
    leftBehind_ &= IsPressed();
    if (IsPressed() && !leftBehind_) {
        settling_.Stop();
        depth_ = 1;
        ShowState();
    } else if (depth_ > 0 && !settling_.IsRunning()) {
        settling_ = Start(Settle());
    }
}

Routine ButtonWidget::Settle() {
    while (depth_ > 0) {
        co_await NextFrame();
        depth_ = MoveTowards(depth_, 0, Time::UnscaledDelta() / kRiseSeconds);
        ShowState();
    }
}

Effect ButtonWidget::CurrentEffect() const {
    Effect effect = Control::CurrentEffect();
    if (!dips) return effect;
    effect.shift.y = -kDipDepth * depth_;
    // At full depth a button 200 wide scales to 1 - 6 / 200 = 0.97. Below 60 units the divisor
    // stays at 60, so none loses more than a tenth.
    effect.scale = 1 - depth_ * kDipShrink / std::max({element.Width(), element.Height(), 10 * kDipShrink});
    effect.tint = kWhite.Shaded(Lerp(1, kPressedShade, depth_));
    return effect;
}

void SelectableButton::SetSelected(bool selected) {
    selected_ = selected;
    SetLook(selected ? selectedLook : restingLook);
}

void TabWidget::Select() {
    if (const Ref<Object> parent = object.Parent()) {
        for (Object* sibling : parent->ChildView()) {
            if (const Ref<TabWidget> tab = sibling->Get<TabWidget>()) tab->SetSelected(false);
        }
    }
    // Comes last, because the loop deselects this tab along with its siblings.
    SetSelected(true);
}

void ToggleWidget::SetOn(bool on) {
    on_ = on;
    // Moves the knob at once, whereas a click leaves it to EachFrame to slide there.
    ShowKnob(on ? 1 : 0);
}

void ToggleWidget::AtClick() {
    on_ = !on_;
    changed.Raise(on_);
}

void ToggleWidget::EachFrame() {
    const float goal = on_ ? 1 : 0;
    if (knobPosition_ != goal) ShowKnob(MoveTowards(knobPosition_, goal, Time::UnscaledDelta() / kKnobSeconds));
}

void ToggleWidget::ShowKnob(float position) {
    knobPosition_ = position;
    if (image) image->SetSprite(theme::GetSprite(on_ ? "pill_green" : "pill"));
    if (!knob) return;
    // Anchor and pivot move together, so the knob touches the left end with its left edge at 0 and
    // the right end with its right edge at 1.
    knob->SetAnchor({position, 0.5f});
    knob->SetPivot({position, 0.5f});
}

}  // namespace ui
