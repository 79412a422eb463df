// Between an element's plane and the screen. The matrix leads from the element's space to pixels, before the division
// by w. Only the plane matters, so a z scale of 0 does no harm.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace ui {

Vec2 Project(const Mat4& toScreen, Vec2 point);
// The box round the projected rectangle.
Rect Project(const Mat4& toScreen, const Rect& rect);
std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 pixel);

// Touching is not enough.
bool Overlap(const Rect& a, const Rect& b);

}  // namespace ui
