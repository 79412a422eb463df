/*
 * Checks the triangles that a picture's settings produce, with no canvas or screen involved.
 * Square describes a picture, Build turns it into vertices, and Covers asks whether a point lies
 * inside what was built. The tests compare positions and texture coordinates with values worked
 * out by hand, and some rely on the order of the quads and of the corners within them.
 */
#include "engine/ui/picture_geometry.h"

#include <gtest/gtest.h>

namespace {

using ui::DrawMode;
using ui::FillMethod;

// The whole 10 by 10 texture on a square from the origin: at the default side, a position is its
// texture coordinate times 100.
ui::PictureGeometry Square(ui::PictureSettings settings, float side = 100) {
    return {
        .source = {.textureSize = {10, 10}, .size = {10, 10}}, .settings = settings, .rect = {{0, 0}, {side, side}}};
}

ui::VertexBuffer Build(const ui::PictureGeometry& picture) {
    ui::VertexBuffer buffer;
    picture.AddTo(buffer);
    return buffer;
}

// Counts clockwise triangles only, and a point exactly on an edge is outside, so tests should pick
// points well within or well away.
bool Covers(const ui::VertexBuffer& buffer, Vec2 point) {
    const std::vector<ui::Vertex> list = buffer.TriangleList();
    for (size_t first = 0; first < list.size(); first += 3) {
        auto isRightOf = [&](size_t from, size_t to) {
            const Vec2 edge = list[first + to].position - list[first + from].position,
                       away = point - list[first + from].position;
            // Negative means to the right. For the edge from (0, 0) to (0, 100) and the point (10,
            // 50) it is 0 * 50 - 100 * 10 = -1000.
            return edge.x * away.y - edge.y * away.x < 0;
        };
        if (isRightOf(0, 1) && isRightOf(1, 2) && isRightOf(2, 0)) return true;
    }
    return false;
}

TEST(PictureGeometry, RadialFillsSweepTheRightAngleFromEveryOrigin) {
    const struct {
        FillMethod method;
        int origin;
        Vec2 hub;
        float start, sweep;  // degrees clockwise from the top
    } cases[] = {
        {FillMethod::Radial90, 0, {0, 0}, 0, 90},       {FillMethod::Radial90, 1, {0, 100}, 90, 90},
        {FillMethod::Radial90, 2, {100, 100}, 180, 90}, {FillMethod::Radial90, 3, {100, 0}, 270, 90},
        {FillMethod::Radial360, 0, {50, 50}, 180, 360}, {FillMethod::Radial360, 1, {50, 50}, 90, 360},
        {FillMethod::Radial360, 2, {50, 50}, 0, 360},   {FillMethod::Radial360, 3, {50, 50}, 270, 360},
        {FillMethod::Radial180, 0, {50, 0}, 270, 180},  {FillMethod::Radial180, 1, {0, 50}, 0, 180},
        {FillMethod::Radial180, 2, {50, 100}, 90, 180}, {FillMethod::Radial180, 3, {100, 50}, 180, 180},
    };
    for (const auto& each : cases) {
        for (bool clockwise : {true, false}) {
            for (float amount : {0.2f, 0.5f, 0.85f}) {
                const ui::VertexBuffer buffer = Build(Square({.mode = DrawMode::Filled,
                                                              .fillMethod = each.method,
                                                              .fillAmount = amount,
                                                              .fillClockwise = clockwise,
                                                              .fillOrigin = each.origin}));
                // One point near the start and one on either side of the fill's end, 0.12 away to
                // keep clear of the edge itself; 0.85 + 0.12 still stays below a full sweep.
                for (float share : {0.04f, amount - 0.12f, amount + 0.12f}) {
                    // A counterclockwise fill starts from the far end of the sweep: with 90
                    // degrees from 0, share 0.04 lies at 3.6 clockwise but at 86.4
                    // counterclockwise. The radius of 45 keeps every point inside the square.
                    const float angle = (each.start + each.sweep * (clockwise ? share : 1 - share)) * kDegreesToRadians;
                    EXPECT_EQ(Covers(buffer, each.hub + 45.0f * Vec2(std::sin(angle), std::cos(angle))), share < amount)
                        << each.sweep << " from " << each.origin << ", " << clockwise << ", " << amount << " at "
                        << share;
                }
                // A fill cuts the picture and must not squeeze it, so each corner keeps the
                // texture point it had in the whole.
                for (const ui::Vertex& vertex : buffer.vertices)
                    EXPECT_LT(Distance(vertex.uv * 100.0f, vertex.position), 1e-3f);
            }
        }
    }
}

TEST(PictureGeometry, SlicedBordersKeepTheirSizeUntilTheyMeet) {
    ui::PictureGeometry picture = Square({.mode = DrawMode::Sliced, .fillCenter = false});
    // Left, bottom, right, top. Without the centre eight quads remain, and corner 2 of the first
    // is where the left and bottom borders end. The point at 97 is halfway through the right
    // border of 6, so it reads texture pixel 4 + 3 = 7.
    picture.source.border = {2, 1, 6, 1};
    ui::VertexBuffer buffer = Build(picture);
    EXPECT_EQ(buffer.vertices.size(), 8 * 4u);
    EXPECT_EQ(buffer.vertices[2].position, Vec2(2, 1));
    EXPECT_EQ(buffer.vertices[2].uv, Vec2(0.2f, 0.1f));
    EXPECT_LT(Distance(picture.ShareAt({97, 50}), Vec2(0.7f, 0.5f)), 1e-5f);

    // Borders of 2 and 6 do not fit in 4, so both are halved; the height has room, and its border
    // stays 1.
    picture.rect.size.x = 4;
    EXPECT_EQ(Build(picture).vertices[2].position, Vec2(1, 1));
}

TEST(PictureGeometry, TilesAreCutAtTheEdgeAndEnlargedWhenTooMany) {
    // Tiles of 10 on a side of 25 make three each way, the last cut to half a tile.
    const ui::VertexBuffer buffer = Build(Square({.mode = DrawMode::Tiled}, 25));
    EXPECT_EQ(buffer.vertices.size(), 9 * 4u);
    EXPECT_EQ(buffer.vertices[8 * 4 + 2].position, Vec2(25, 25));
    EXPECT_EQ(buffer.vertices[8 * 4 + 2].uv, Vec2(0.5f, 0.5f));

    ui::PictureGeometry huge = Square({.mode = DrawMode::Tiled}, 1009);
    // The borders leave a middle of one pixel to tile 1000 by 1000 units, far too many quads.
    // AddTo returns false but still fills the buffer, with 125 larger tiles each way plus a border
    // quad at either end.
    huge.source.border = {4, 4, 5, 5};
    ui::VertexBuffer many;
    EXPECT_FALSE(huge.AddTo(many));
    EXPECT_EQ(many.vertices.size(), 127 * 127 * 4u);
}

TEST(PictureGeometry, APreservedAspectShrinksTowardsThePivot) {
    ui::PictureGeometry picture = Square({.preserveAspect = true});
    picture.source.size = {20, 10};
    // The pivot is the origin, here the middle of the top edge. The height shrinks from 100 to 50
    // towards it, so the picture spans -50 to 0 instead of being centred at -75 to -25.
    picture.rect.min = {-50, -100};
    EXPECT_EQ(Build(picture).Extent(), (Rect{{-50, -50}, {100, 50}}));
}

}  // namespace
