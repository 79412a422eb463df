// How a text looks.
#pragma once

#include "base/color.h"
#include "engine/ui/anchor.h"

namespace ui {

struct TextStyle {
    float size = 24;  // of the em
    Color color = kWhite;
    Color outlineColor = kClear;
    float outlineWidth = 0.11f;  // as a share of the size, up to 0.18
    Vec2 align = Center;
    float lineSpacing = 1;

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Outlined(Color value) const { return With(&TextStyle::outlineColor, value); }
    constexpr TextStyle Aligned(Vec2 value) const { return With(&TextStyle::align, value); }

    bool operator==(const TextStyle&) const = default;

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

}  // namespace ui
