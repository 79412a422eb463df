// The six sides of a box, and how a picture lies on each.
#pragma once

#include <array>
#include <string_view>

#include "base/math.h"

namespace bake {

struct Side {
    std::string_view name;
    Vec3 normal;
    Vec3 up;  // of its picture

    Vec3 Right() const { return Cross(normal, up); }
    Vec2 Project(Vec3 point) const { return {Dot(point, Right()), Dot(point, up)}; }
};

// Left and right are the model's own. The picture on top has the model's front at its lower edge.
inline constexpr std::array<Side, 6> kSides = {{
    {"front", {0, 0, 1}, {0, 1, 0}},
    {"back", {0, 0, -1}, {0, 1, 0}},
    {"right", {1, 0, 0}, {0, 1, 0}},
    {"left", {-1, 0, 0}, {0, 1, 0}},
    {"top", {0, 1, 0}, {0, 0, -1}},
    {"bottom", {0, -1, 0}, {0, 0, 1}},
}};

}  // namespace bake
