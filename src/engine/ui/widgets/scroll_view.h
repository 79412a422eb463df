// A window onto larger content, moved along one axis by dragging, flicking and the wheel. It springs back from its
// ends. Disabling it stops the scrolling and leaves the content where it is.
#pragma once

#include "engine/ui/pointer.h"

namespace ui {

class ScrollView : public ElementComponent, public DragHandler, public WheelHandler {
public:
    // A child that starts at the top or at the left, and spans the view the other way.
    Ref<Element> content;
    Ref<Graphic> thumb;  // shows the position, if there is one
    // With the progress, whenever the content has moved.
    Event<float> scrolled;

    // Masks its object, and makes the content.
    explicit ScrollView(Axis axis = Vertical);

    Axis GetAxis() const { return axis_; }
    // How far it has scrolled from the start and how far it can, in units.
    float Position() const;
    float Range() const;
    void SetPosition(float position);
    // 0 at the top or left, and 1 at the end.
    float Progress() const;
    void SetProgress(float progress);
    // Moves just far enough to show this descendant of the content.
    void Reveal(const Element& item);
    void StopMoving();

protected:
    void AtDisable() override;
    void AfterFrame() override;
    // Moves the content, also beyond its ends.
    void MoveTo(float position);

private:
    void OnDragPossible(PointerEvent&) override { StopMoving(); }
    void OnDragBegin(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnDragEnd(PointerEvent& pointer) override;
    void OnWheel(PointerEvent&, Vec2 notches) override;

    float Direction() const { return axis_ == Vertical ? 1.0f : -1.0f; }
    float FingerPosition(Vec2 screenPoint) const;
    void Coast(float seconds);
    void ShowThumb();

    Axis axis_;
    Ref<PointerEvent> finger_;
    float grip_ = 0;  // the position less the finger's, during a drag
    float velocity_ = 0;
    float wheelRemainder_ = 0;
    float lastPosition_ = 0;
};

}  // namespace ui
