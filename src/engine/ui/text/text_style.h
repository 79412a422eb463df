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

    constexpr TextStyle Sized(float to) const { return {to, color, outlineColor, outlineWidth, align, lineSpacing}; }
    constexpr TextStyle Colored(Color to) const { return {size, to, outlineColor, outlineWidth, align, lineSpacing}; }
    constexpr TextStyle Outlined(Color to) const { return {size, color, to, outlineWidth, align, lineSpacing}; }
    constexpr TextStyle Aligned(Vec2 to) const { return {size, color, outlineColor, outlineWidth, to, lineSpacing}; }

    bool operator==(const TextStyle&) const = default;
};

}  // namespace ui
