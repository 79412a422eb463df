/*
 * Tweens layout and drawing properties of UI objects by pairing getters with setters for
 * TweenProperty. Offsets and extra sizes go through Element::Of, looked up anew at each read and
 * write, while graphics, groups and images are themselves the targets.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/ui/group.h"
#include "engine/ui/image.h"

using ui::Element;

Tween TweenOffset(Object& object, Vec2 to, float seconds) {
    return TweenProperty(
        object, [&object] { return Element::Of(object).Offset(); },
        [&object](Vec2 offset) { Element::Of(object).SetOffset(offset); }, to, seconds);
}

Tween TweenOffset(Object& object, ui::Axis axis, float to, float seconds) {
    auto set = [&object, axis](float value) {
        // Both axes are read again at each step, so a tween of the other axis can run at the same
        // time.
        Vec2 offset = Element::Of(object).Offset();
        offset[axis] = value;
        Element::Of(object).SetOffset(offset);
    };
    return TweenProperty(
        object, [&object, axis] { return Element::Of(object).Offset()[axis]; }, set, to, seconds);
}

Tween TweenExtraSize(Object& object, Vec2 to, float seconds) {
    return TweenProperty(
        object, [&object] { return Element::Of(object).ExtraSize(); },
        [&object](Vec2 size) { Element::Of(object).SetExtraSize(size); }, to, seconds);
}

Tween TweenColor(ui::Graphic& graphic, Color to, float seconds) {
    // All four channels are mixed, so the alpha of `to` is reached as well.
    return TweenProperty(graphic, &ui::Graphic::GetColor, &ui::Graphic::SetColor, to, seconds);
}

Tween TweenAlpha(ui::Graphic& graphic, float to, float seconds) {
    return TweenProperty(graphic, &ui::Graphic::Alpha, &ui::Graphic::SetAlpha, to, seconds);
}

Tween TweenAlpha(ui::Group& group, float to, float seconds) {
    return TweenProperty(group, &ui::Group::Alpha, &ui::Group::SetAlpha, to, seconds);
}

Tween TweenFill(ui::Image& image, float to, float seconds) {
    // An overshooting ease hands the setter values past `to`: from 0 to 1, progress 1.1 gives 1.1.
    return TweenProperty(image, &ui::Image::FillAmount, &ui::Image::SetFillAmount, to, seconds);
}
