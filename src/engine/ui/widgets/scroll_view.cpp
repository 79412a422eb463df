/*
 * Turns drags, flicks and wheel notches into an offset of the content along one axis. The position
 * is not stored but read back from the content's place in the view. Handlers set the grip, the
 * velocity or the wheel remainder; after each frame the view either coasts on these or measures
 * the finger's speed, then places the thumb and reports any movement.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"

namespace ui {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnds = 30;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 20;
constexpr float kVelocityBlendRate = 30;

constexpr float kSlowestVelocity = 8;
constexpr float kUnitsPerNotch = 96;
constexpr float kSnapDistance = 0.25f;
constexpr float kShortestThumb = 32;
constexpr float kThumbMargin = 6;

// Decays by time and not by frame: two steps of 10 ms leave the same share as one of 20.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

// The further the finger pulls beyond an end, the less the content follows.
float Resisted(float excess, float viewLength) {
    // Starts at half the pull and never reaches half the view: in a view of 400, a pull of 100
    // gives 40 and one of 400 gives 100.
    return excess / (2 + 2 * std::abs(excess) / std::max(viewLength, 1.0f));
}

}  // namespace

ScrollView::ScrollView(Axis axis) : axis_(axis) {
    object.GetOrAdd<Mask>();
    content = Element::Of(object.AddChild("Content"));
    content->SetAnchors(axis == Vertical ? TopLeft : BottomLeft, axis == Vertical ? TopRight : TopLeft);
    content->SetPivot(axis == Vertical ? Top : Left);
    content->SetExtraSize({0, 0});
}

float ScrollView::Range() const { return std::max(content->Size()[axis_] - element.Size()[axis_], 0.0f); }

// Content that is smaller than the view rests on its anchor, wherever that is.
float ScrollView::Position() const {
    if (Range() == 0) return Direction() * content->Offset()[axis_];
    const Rect &view = element.LocalRect(), &whole = content->LocalRect();
    const Vec3 origin = content->object.LocalPosition();
    // Grows as the content's start moves out of the view: a content top 120 above the view's top
    // means 120.
    return axis_ == Vertical ? origin.y + whole.Max().y - view.Max().y : view.min.x - origin.x - whole.min.x;
}

void ScrollView::MoveTo(float position) {
    constexpr float kRoundingNoise = 0.005f;
    const float step = position - Position();
    if (std::abs(step) < kRoundingNoise) return;
    Vec2 offset = content->Offset();
    offset[axis_] += Direction() * step;
    content->SetOffset(offset);
}

void ScrollView::SetPosition(float position) {
    // Range reads sizes, so pending layouts must be settled first.
    UpdateLayouts();
    StopMoving();
    MoveTo(Clamp(position, 0, Range()));
    // Takes a new grip during a drag, or the next OnDrag would put the content back.
    if (finger_) grip_ = Position() - FingerPosition(finger_->position);
}

float ScrollView::Progress() const { return InverseLerp(0, Range(), Position()); }

void ScrollView::SetProgress(float progress) {
    UpdateLayouts();
    SetPosition(progress * Range());
}

void ScrollView::Reveal(const Element& item) {
    UpdateLayouts();
    // Through local poses, since the view may be scaled to nothing while it pops up.
    float low = item.LocalRect().min[axis_];
    // Adds up positions only, so nodes between the item and the view must be neither scaled nor
    // turned.
    for (Ref<Object> node = item.object; node && node != &object; node = node->Parent())
        low += node->LocalPosition()[axis_];
    const float below = element.LocalRect().min[axis_] - low;
    const float above = low + item.Size()[axis_] - element.LocalRect().Max()[axis_];
    // A vertical item hanging 30 below the view's bottom gives a step of 30; SetPosition keeps the
    // result in range.
    SetPosition(Position() + Direction() * (std::max(below, 0.0f) - std::max(above, 0.0f)));
}

void ScrollView::StopMoving() { velocity_ = wheelRemainder_ = 0; }

void ScrollView::AtDisable() {
    ElementComponent::AtDisable();
    finger_ = nullptr;
    StopMoving();
    if (thumb) thumb->SetEnabled(false);
}

float ScrollView::FingerPosition(Vec2 screenPoint) const {
    return Direction() * element.ScreenToLocal(screenPoint).value_or(Vec2(0))[axis_];
}

void ScrollView::OnDragBegin(PointerEvent& pointer) {
    finger_ = pointer;
    // From where the finger was a frame ago, so that a flick of a single frame counts.
    grip_ = Position() - FingerPosition(pointer.position - pointer.delta);
}

void ScrollView::OnDrag(PointerEvent& pointer) {
    if (finger_ != &pointer) return;
    const float wanted = grip_ + FingerPosition(pointer.position), inside = Clamp(wanted, 0, Range());
    MoveTo(inside + Resisted(wanted - inside, element.Size()[axis_]));
}

void ScrollView::OnDragEnd(PointerEvent& pointer) {
    if (finger_ == &pointer) finger_ = nullptr;
}

void ScrollView::OnWheel(PointerEvent&, Vec2 notches) {
    velocity_ = 0;
    // Counts what is still to go, so quick notches add up; the clamp below keeps the wheel from
    // passing an end.
    const float goal = Position() + wheelRemainder_ + (notches.x - notches.y) * kUnitsPerNotch;
    wheelRemainder_ = Clamp(goal, 0, Range()) - Position();
}

void ScrollView::AfterFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!finger_) {
        Coast(seconds);
    } else if (seconds > 0) {
        // Smooths the speed that a flick starts with: a frame of 1/60 s keeps about 61% of the old
        // value.
        velocity_ = Lerp((Position() - lastPosition_) / seconds, velocity_, Remaining(kVelocityBlendRate, seconds));
    }
    ShowThumb();
    // Must follow the velocity, which needs the former position. Moves made by SetPosition are
    // noticed here too.
    if (std::exchange(lastPosition_, Position()) != Position()) scrolled.Raise(Progress());
}

void ScrollView::Coast(float seconds) {
    // A remainder under the snap distance is moved whole in this step, since nothing is then left
    // over.
    const float wheelLeft =
        std::abs(wheelRemainder_) < kSnapDistance ? 0 : wheelRemainder_ * Remaining(kWheelRate, seconds);
    const float position = Position() + velocity_ * seconds + std::exchange(wheelRemainder_, wheelLeft) - wheelLeft;
    const float inside = Clamp(position, 0, Range()), excess = position - inside;
    velocity_ *= Remaining(excess == 0 ? kFriction : kFrictionBeyondEnds, seconds);
    if (std::abs(velocity_) < kSlowestVelocity) velocity_ = 0;
    MoveTo(inside + (std::abs(excess) < kSnapDistance ? 0 : excess * Remaining(kSpringRate, seconds)));
}

void ScrollView::ShowThumb() {
    if (!thumb) return;
    thumb->SetEnabled(Range() >= 1);
    if (!thumb->IsEnabled()) return;
    const float view = element.Size()[axis_], track = view - 2 * kThumbMargin;
    // A view of 400 and content of 1600 give a track of 388 and a thumb of 97; halfway, it starts
    // 151.5 from the view's edge.
    const float length = std::max(track * view / content->Size()[axis_], kShortestThumb);
    Vec2 offset = thumb->element.Offset();
    offset[axis_] = -Direction() * (kThumbMargin + (track - length) * Progress());
    thumb->element.SetSize(axis_, length);
    thumb->element.SetOffset(offset);
}

}  // namespace ui
