/*
 * Builds the faces of one box line and adds them to a sketch node. A shape in the range -1..1 is
 * fitted to the box, tapered and leaned, with its faces sorted by the side they look towards. Each
 * side that has faces then gets one picture, painted or a tile, before the finished faces are
 * copied to their placements. The node keeps the bounds of boxes along the axes, and later lines
 * are compared with them, so the order of lines matters.
 */
#include "bake/models/box.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/models/box_paint.h"

namespace bake {
namespace {

constexpr int kLargestPicture = 256;
constexpr std::string_view kFlags[] = {"mirror", "flat", "glow"};

struct Axis {
    std::string_view name;
    int index;
};
constexpr Axis kAxes[] = {{"x", 0}, {"y", 1}, {"z", 2}};

// The shapes fill -1..1 on every axis.
std::vector<Face> Cube() {
    std::vector<Face> faces;
    for (const Side& side : kSides) {
        Vec3 middle = side.normal, right = side.Right(), up = side.up;
        faces.push_back({{middle - right - up, middle - right + up, middle + right + up, middle + right - up}});
    }
    return faces;
}

std::vector<Face> EightSidedPrism(int axis) {
    constexpr float k = 0.45f;
    constexpr Vec2 kOutline[] = {{1, -k}, {1, k}, {k, 1}, {-k, 1}, {-1, k}, {-1, -k}, {-k, -1}, {k, -1}};
    // Puts the outline on the two axes after the given one, in a circle: for y they are z and x.
    auto corner = [&](int index, float along) {
        Vec3 point(along);
        point[(axis + 1) % 3] = kOutline[index % 8].x;
        point[(axis + 2) % 3] = kOutline[index % 8].y;
        return point;
    };
    std::vector<Face> faces(2);
    for (int index = 0; index < 8; ++index) {
        faces[0].corners.push_back(corner(index, 1));
        // The far end runs backwards round the outline so that it faces the other way.
        faces[1].corners.push_back(corner(7 - index, -1));
        faces.push_back({{corner(index, -1), corner(index + 1, -1), corner(index + 1, 1), corner(index, 1)}});
    }
    return faces;
}

size_t NearestSide(Vec3 normal) {
    auto nearest = std::ranges::max_element(kSides, {}, [&](const Side& side) { return Dot(side.normal, normal); });
    return nearest - kSides.begin();
}

using FacesBySide = std::array<std::vector<Face>, kSides.size()>;

FacesBySide ShapeOf(const Line& line, const Bounds& box) {
    const Vec2 taper = line["taper"].Pair(Vec2(1)), lean = line["lean"].Pair(Vec2(0));
    FacesBySide sides;
    for (Face& face : line["round"] ? EightSidedPrism(line["round"].Among(kAxes).index) : Cube()) {
        // Chosen before taper and lean, so a tilted wall keeps the side it started on.
        size_t side = NearestSide(face.Normal());
        for (Vec3& corner : face.corners) {
            // 0 at the bottom and 1 at the top. With taper=0.5 a box 8 wide ends 4 wide, and
            // lean=2,0 moves its top by 2 in x while the bottom stays.
            float height = (corner.y + 1) / 2;
            Vec2 width = Lerp(Vec2(1), taper, height);
            corner =
                box.Center() + corner * box.HalfSize() * Vec3(width.x, 1, width.y) + Vec3(lean.x, 0, lean.y) * height;
        }
        // A full taper brings corners together.
        face.corners.erase(std::unique(face.corners.begin(), face.corners.end()), face.corners.end());
        // The corners form a ring, and unique does not compare the last with the first.
        if (face.corners.size() > 1 && face.corners.front() == face.corners.back()) face.corners.pop_back();
        if (face.Normal() != Vec3(0)) sides[side].push_back(std::move(face));
    }
    return sides;
}

Rect ExtentOn(const Side& side, const std::vector<Face>& faces) {
    Vec2 low = side.Project(faces[0].corners[0]), high = low;
    for (const Face& face : faces) {
        for (Vec3 corner : face.corners) {
            low = glm::min(low, side.Project(corner));
            high = glm::max(high, side.Project(corner));
        }
    }
    // Keeps Dress from dividing by zero.
    return {low, glm::max(high - low, 0.001f)};
}

// The part of the tile given by "uv=x,y,width,height", or else the one that a full block would show at that place.
Rect RegionOfTile(const Line& line, const Side& side, const Rect& extent) {
    constexpr float kTile = kTileSize, kInset = 0.02f;  // the inset keeps the neighbours in the atlas out
    Vec2 size = glm::min(extent.size, kTile);
    // The tile is centred on 0, so half of it is added; height on an upright side starts at the
    // floor and is left as it is. The clamp moves a part that runs over the edge back inside.
    Vec2 corner = glm::clamp(extent.min + Vec2(kTile / 2, side.normal.y == 0 ? 0 : kTile / 2), Vec2(0), kTile - size);
    if (std::vector<float> n = line["uv"].Numbers(); !n.empty()) {
        if (n.size() != 4) line.Fail("uv= takes x,y,width,height");
        size = {n[2], n[3]};
        // uv= counts y from the top, the region from the bottom: y=2 and height=4 give kTile - 6.
        corner = {n[0], kTile - n[1] - size.y};
    }
    return {(corner + kInset) / kTile, (size - 2 * kInset) / kTile};
}

ModelData::Surface SurfaceOf(const Line& line, const Bitmap& picture) {
    if (line.HasFlag("glow")) return ModelData::kGlowing;
    ModelData::Surface surface = ModelData::kSolid;
    for (Color32 pixel : picture.Pixels()) {
        // The greater enumerator wins, so a later pixel can raise the surface but not lower it.
        if (pixel.a < 255) surface = std::max(surface, pixel.a == 0 ? ModelData::kCutout : ModelData::kTranslucent);
    }
    return surface;
}

void Dress(std::vector<Face>& faces, const Side& side, const Line& line, const BoxStyle& style) {
    const Rect extent = ExtentOn(side, faces);
    const Int2 size = glm::clamp(Int2(glm::round(extent.size * style.detail)), 1, kLargestPicture);
    auto picture = style.tile ? style.tile : std::make_shared<Bitmap>(PaintSide(line, side, size, style.paints));
    const Rect region = style.tile ? RegionOfTile(line, side, extent) : Rect{{0, 0}, {1, 1}};
    for (Face& face : faces) {
        face.picture = picture;
        face.surface = SurfaceOf(line, *picture);
        for (Vec3 corner : face.corners) {
            face.uvs.push_back(region.min + (side.Project(corner) - extent.min) / extent.size * region.size);
        }
    }
}

// Faces in one plane flicker, so a box that is flush with an earlier one is made to stand a hair proud of it.
Bounds Proud(Bounds box, const std::vector<Bounds>& earlier) {
    constexpr float kHair = 0.03f, kReach = 0.2f;
    const Bounds given = box;
    for (const Bounds& other : earlier) {
        Vec3 overlap = glm::min(given.max, other.max) - glm::max(given.min, other.min);
        // Boxes that merely touch or barely meet are left alone; they must share kReach on all
        // three axes.
        if (std::min({overlap.x, overlap.y, overlap.z}) < kReach) continue;
        for (int axis : {0, 1, 2}) {
            // Compares the box as already moved: flush at 0, it goes to -0.03, and if the next box
            // stands there, on to -0.06.
            if (std::abs(box.min[axis] - other.min[axis]) < kHair / 2) box.min[axis] -= kHair;
            if (std::abs(box.max[axis] - other.max[axis]) < kHair / 2) box.max[axis] += kHair;
        }
    }
    return box;
}

// Where the box and its copies go: turned about its anchor, then repeated, then mirrored.
std::vector<Mat4> Placements(const Line& line, Vec3 anchor) {
    const Quat turn = FromEuler(line["turn"].Triple(Vec3(0)));
    std::vector<Mat4> placements;
    for (int copy = 0; copy < line["repeat"].Integer(1); ++copy) {
        Quat spin = FromEuler(line["spin"].Triple(Vec3(0)) * float(copy));
        // The matrix turns about the origin, and this offset brings the anchor back to its place.
        // The step is added before the spin, so it is spun as well.
        Vec3 position = anchor - turn * anchor + line["step"].Triple(Vec3(0)) * float(copy);
        placements.push_back(ComposeMatrix(spin * position, spin * turn, Vec3(1)));
    }
    for (char name : line["mirror"].Text(line.HasFlag("mirror") ? "x" : "")) {
        Vec3 scale(1);
        scale[line["mirror"].With({name}).Among(kAxes).index] = -1;
        // Loops over a copy because the list grows meanwhile. Each letter doubles it: repeat=3
        // mirror=xz gives 12 placements.
        for (Mat4 placement : std::vector(placements)) placements.push_back(ComposeMatrix({}, {}, scale) * placement);
    }
    return placements;
}

void CheckLine(const Line& line, const BoxStyle& style) {
    line.AllowOptions(style.tile ? "turn taper lean round repeat step spin mirror uv"
                                 : "turn taper lean round repeat step spin mirror pattern");
    // Words 1 and 2 are size and anchor. Without a tile, word 3 is no flag either and is passed
    // over here.
    for (int word = style.tile ? 3 : 4; line[word]; ++word) {
        if (std::ranges::count(kFlags, line[word].Text()) == 0)
            line.Fail(fmt::format("unknown flag '{}'", line[word].Text()));
    }
    if (style.tile && !line.children.empty()) line.Fail("a model with tile= cannot be painted");
    if (glm::any(glm::lessThan(line[1].Triple(), Vec3(0)))) line.Fail("a size cannot be negative");
}

}  // namespace

void AddBox(Sketch& node, const Line& line, const BoxStyle& style) {
    CheckLine(line, style);
    const Vec3 size = line[1].Triple(), anchor = line[2].Triple();
    const bool isAlongAxes = !line["turn"] && !line["spin"];
    // The anchor is the middle of the underside: a height of 10 at y=2 reaches from 2 to 12.
    Bounds box = Bounds::Around(anchor + kUp * size.y * 0.5f, size);
    // Bounds along the axes say nothing of the planes of a turned box, so it is neither compared
    // nor kept.
    if (isAlongAxes) box = Proud(box, node.boxes);

    FacesBySide sides = ShapeOf(line, box);
    for (size_t side = 0; side < sides.size(); ++side) {
        if (!sides[side].empty()) Dress(sides[side], kSides[side], line, style);
    }
    for (const Mat4& placement : Placements(line, anchor)) {
        if (isAlongAxes) node.boxes.push_back(box.Transformed(placement));
        for (const std::vector<Face>& faces : sides) {
            for (const Face& face : faces) node.faces.push_back(face.Transformed(placement));
        }
    }
}

}  // namespace bake
