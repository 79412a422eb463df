/*
 * Draws a model into a bitmap with a software rasterizer. Portrait turns the merged mesh, scales
 * it to fill the picture, and hands Rasterizer one triangle at a time, surface by surface. Draw
 * finds the samples that a triangle covers, and Plot blends each into the picture, checking a
 * depth buffer that all triangles share. CubeOf builds a model from two bitmaps by way of a
 * Sketch.
 */
#include "bake/models/portrait.h"

#include <limits>

#include "bake/models/sides.h"
#include "bake/models/sketch.h"
#include "bake/paint/effects.h"
#include "bake/paint/palette.h"

namespace bake {
namespace {

constexpr int kSamples = 2;  // each way, to a pixel

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// An orthographic view along +z, of a mesh whose positions are in pixels.
class Rasterizer {
public:
    Rasterizer(Int2 size, const Bitmap& texture)
        : picture(size), texture_(texture), depths_(size.x * size.y, std::numeric_limits<float>::max()) {}

    void Draw(const MeshData& mesh, const uint32_t* corners, ModelData::Surface surface) {
        const Vec3 a = mesh.positions[corners[0]], b = mesh.positions[corners[1]], c = mesh.positions[corners[2]];
        const float area = Cross2(b - a, c - a);
        // Faces are clockwise from outside, which makes the area negative for those turned to the
        // viewer. An area of zero would also break the division below.
        if (area >= 0) return;
        const Color light = surface == ModelData::kGlowing ? kWhite : LightOn(mesh.normals[corners[0]]);
        const Int2 low = glm::max(Int2(glm::min(a, glm::min(b, c))), 0);
        const Int2 high = glm::min(Int2(glm::max(a, glm::max(b, c))), picture.Size() - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                // Off the exact middle, so that no sample lies on the edge between two triangles.
                const Vec3 p(x + 0.503f, y + 0.491f, 0);
                // Shares of the three corners, which add up to 1. For (0,0), (0,4), (4,0) the area
                // is -16, and the point (1,1) gives -8, -4 and -4, so 0.5, 0.25 and 0.25.
                const Vec3 weights = Vec3(Cross2(b - p, c - p), Cross2(c - p, a - p), Cross2(a - p, b - p)) / area;
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
                Vec4 uv;
                for (int corner : {0, 1, 2}) uv += mesh.uvs[corners[corner]] * weights[corner];
                Plot(x, y, Dot(weights, {a.z, b.z, c.z}), uv, light);
            }
        }
    }

    Bitmap picture;

private:
    static Color LightOn(Vec3 normal) {
        constexpr Vec3 kToSun(-0.42f, 0.62f, -0.66f);
        constexpr Color kShade{0.68f, 0.67f, 0.73f}, kSunlit{1.05f, 1.04f, 1.0f};
        return Lerp(kShade, kSunlit, Dot(normal, kToSun) * 0.9f + 0.3f);
    }

    void Plot(int x, int y, float depth, Vec2 uv, Color light) {
        float& nearest = depths_[y * picture.Width() + x];
        if (depth > nearest) return;
        // A uv of 1 would land one texel past the edge: 16 in a texture 16 wide, clamped to 15.
        Int2 texel = glm::clamp(Int2(uv * Vec2(texture_.Size())), Int2(0), texture_.Size() - 1);
        Color color = texture_.At(texel.x, texel.y).ToColor() * light;
        // A clear texel must not hide what is drawn later behind it.
        if (color.a == 1) nearest = depth;
        picture.At(x, y) = Color32::From(Over(picture.At(x, y).ToColor(), color));
    }

    const Bitmap& texture_;
    std::vector<float> depths_;
};

}  // namespace

Bitmap Portrait(const ModelData& model, const View& view) {
    // The view looks along +z and a model's front faces +z, so half a turn brings the front round.
    const Quat turn = AngleAxis(-view.pitch, kRight) * AngleAxis(180 + view.yaw, kUp);
    MeshData mesh;
    mesh.Append(model.Merged(view.focus), ComposeMatrix({}, turn, Vec3(1)));

    const Int2 size = view.size * kSamples;
    const Bounds bounds = mesh.ComputeBounds();
    // The smaller ratio fits both ways: 128 by 128 samples and a mesh 2 by 4 give 64 and 32, so 32
    // is used. The lower limit keeps a flat mesh from dividing by zero.
    const Vec2 room = Vec2(size) / glm::max(Vec2(bounds.Size()), 0.0001f);
    for (Vec3& position : mesh.positions) {
        position = (position - bounds.Center()) * std::min(room.x, room.y) + Vec3(size, 0) * 0.5f;
    }

    Rasterizer rasterizer(size, model.texture);
    // Translucent faces come last, to be blended over what the others have drawn.
    for (auto surface : {ModelData::kSolid, ModelData::kCutout, ModelData::kGlowing, ModelData::kTranslucent}) {
        const MeshData::Indices& indices = mesh.Part(surface);
        for (size_t first = 0; first < indices.size(); first += 3) rasterizer.Draw(mesh, &indices[first], surface);
    }
    return rasterizer.picture.Resized(view.size);
}

ModelData CubeOf(const Bitmap& side, const Bitmap& top) {
    Sketch cube;
    for (const Side& face : kSides) {
        Vec3 middle = face.normal, right = face.Right(), up = face.up;
        // Corners lie 1 from the middle along each axis, so the edge is 2 and Finish halves it to
        // a metre.
        cube.faces.push_back({{middle - right - up, middle - right + up, middle + right + up, middle + right - up},
                              {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                              std::make_shared<Bitmap>(face.normal.y == 0 ? side : top)});
    }
    return Finish(cube, 0.5f);
}

}  // namespace bake
