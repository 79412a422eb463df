// Directions, margins and the nine named points of a rectangle, which serve as anchors, pivots and alignments.
#pragma once

#include "base/geometry.h"

namespace ui {

inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

// Also the index into a Vec2.
enum Axis { Horizontal, Vertical };
constexpr Axis Across(Axis axis) { return axis == Horizontal ? Vertical : Horizontal; }

// Written as `16`, `{sides, topAndBottom}` or `{left, bottom, right, top}`.
struct Margins {
    float left = 0, bottom = 0, right = 0, top = 0;

    constexpr Margins() = default;
    constexpr Margins(float all) : Margins(all, all) {}
    constexpr Margins(float x, float y) : Margins(x, y, x, y) {}
    constexpr Margins(float left, float bottom, float right, float top)
        : left(left), bottom(bottom), right(right), top(top) {}

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Inside(const Rect& outer) const { return {outer.min + Vec2(left, bottom), outer.size - Total()}; }

    bool operator==(const Margins&) const = default;
};

}  // namespace ui
