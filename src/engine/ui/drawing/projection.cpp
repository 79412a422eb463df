/*
 * Maps points and boxes from an element's plane to pixels and back, with perspective, and tests
 * boxes for overlap.
 */
#include "engine/ui/drawing/projection.h"

#include "engine/ui/vertex_buffer.h"

namespace ui {

Vec2 Project(const Mat4& toScreen, Vec2 point) {
    // The third column is left out because z is 0 in the plane.
    const Vec4 projected = toScreen[0] * point.x + toScreen[1] * point.y + toScreen[3];
    return Vec2(projected) / projected.w;
}

Rect Project(const Mat4& toScreen, const Rect& rect) {
    Vec2 min(INFINITY), max(-INFINITY);
    for (Vec2 corner : VertexBuffer::CornersOf(rect)) {
        const Vec2 pixel = Project(toScreen, corner);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return {min, max - min};
}

std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 pixel) {
    // Projecting means xy = pixel * w. Moving all to one side leaves two linear equations in the
    // point's x and y.
    auto column = [&](int index) { return Vec2(toScreen[index]) - pixel * toScreen[index].w; };
    const glm::mat2 plane(column(0), column(1));
    // A plane seen edge-on or scaled to nothing has no single answer.
    if (std::abs(glm::determinant(plane)) < 1e-12f) return std::nullopt;
    return glm::inverse(plane) * -column(3);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
           b.min.y < a.min.y + a.size.y;
}

}  // namespace ui
