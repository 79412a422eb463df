/*
 * Maps the pointer's place along the rail to a value, and the value back to the share that the bar
 * and the knob show.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/ui/widgets/readouts.h"

namespace ui {

void SliderWidget::SetValue(float value) {
    value_ = Clamp(wholeNumbers ? RoundToInt(value) : value, lowest_, highest_);
    const float share = InverseLerp(lowest_, highest_, value_);
    if (bar) bar->SetValue(share);
    if (knob) knob->SetAnchor({share, 0.5f});
}

void SliderWidget::SetRange(float lowest, float highest) {
    lowest_ = lowest;
    highest_ = highest;
    SetValue(value_);
}

void SliderWidget::OnDrag(PointerEvent& pointer) {
    // Without a knob, the slider itself is the rail.
    const Element& rail = knob ? Element::Of(*knob->object.Parent()) : element;
    const std::optional<Vec2> point = rail.ScreenToLocal(pointer.position);
    if (!point || !Answers()) return;
    // Compared after rounding, so a drag within one whole number raises nothing.
    const float before = value_;
    SetValue(Lerp(lowest_, highest_, InverseLerp(rail.LocalRect().min.x, rail.LocalRect().Max().x, point->x)));
    if (value_ != before) changed.Raise(value_);
}

}  // namespace ui
