/*
 * Writes the integer vectors as text and walks boxes and rectangles of them, calling a function
 * for each position. If an upper end is not above its lower end, nothing is visited.
 */
#include "game/world/voxel/vector3i.h"

#include <fmt/format.h>

#include <stdexcept>

std::string Vector3i::ToString() const { return fmt::format("({}, {}, {})", x, y, z); }

void Vector3i::CubeLoop(Vector3i from, Vector3i to, const std::function<void(Vector3i)>& body) {
    // Checked before the loops, so an empty function throws even when the range holds no cells.
    if (!body) throw std::invalid_argument("body");
    for (int x = from.x; x < to.x; ++x) {
        for (int y = from.y; y < to.y; ++y) {
            for (int z = from.z; z < to.z; ++z) body({x, y, z});
        }
    }
}

std::string Vector2i::ToString() const { return fmt::format("({}, {})", x, y); }

void Vector2i::RectLoop(Vector2i from, Vector2i to, const std::function<void(Vector2i)>& body) {
    if (!body) throw std::invalid_argument("body");
    for (int x = from.x; x < to.x; ++x) {
        for (int y = from.y; y < to.y; ++y) body({x, y});
    }
}
