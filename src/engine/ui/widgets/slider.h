// Picks a number by a knob that slides from left to right.
#pragma once

#include "engine/ui/widgets/control.h"

namespace ui {

class SliderWidget : public Control, public DragHandler {
public:
    // Raised when the player moves it, not by SetValue.
    Event<float> changed;
    bool wholeNumbers = false;

    Ref<BarWidget> bar;
    Ref<Element> knob;  // travels the width of its parent

    float Value() const { return value_; }
    void SetValue(float value);
    // 0..1 at first.
    void SetRange(float lowest, float highest);

private:
    float DragThreshold() const override { return 0; }
    void OnPointerDown(PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(PointerEvent& pointer) override;

    float lowest_ = 0, highest_ = 1, value_ = 0;
};

}  // namespace ui
