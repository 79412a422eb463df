/*
 * Draws the sky behind what is already in the destination: the dome's gradient, then the sun, then
 * the clouds, each over the one before. Meshes and materials are shared between drawings, while
 * colours, drift and matrix are set anew each time. The matrix leaves out the camera's position,
 * so the sky stays centred on the eye, and only the clouds' drift takes the position in.
 */
#include "engine/render/pipeline/sky_dome.h"

#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/pipeline/painter.h"
#include "engine/render/shared_asset.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

constexpr int kSegments = 16;
// Close together near the horizon, where the colour changes fastest. Up to the second ring it is the horizon's colour
// alone (kSkyColors), so that band is not drawn.
constexpr float kRingElevations[] = {1.7f, 5, 9, 14, 20, 28, 38, 56, 90};

// Side of the square that holds the clouds, and the length at which their drift wraps.
constexpr float kCloudSpan = 1500;
constexpr int kCloudsAcross = 7;
constexpr float kCloudHeight = 110;
constexpr float kCloudCell = 15;
constexpr Vec2 kWind{2.2f, 0.7f};

constexpr float kNearPlane = 0.1f;
// The fixed depth range in DrawSky does not prevent clipping, so this must lie beyond the farthest
// cloud.
constexpr float kFarPlane = 2 * kCloudSpan;

// Joins each ring of kSegments + 1 vertices to the next.
void JoinRings(MeshData& data) {
    constexpr uint32_t kRing = kSegments + 1;
    for (uint32_t at = 0; at + kRing < data.positions.size(); ++at) {
        // The last vertex of a ring repeats the first and starts no quad. Without this, vertex 16
        // would be joined to 17, which belongs to the next ring.
        if (at % kRing == kSegments) continue;
        data.Part().insert(data.Part().end(), {at, at + kRing, at + kRing + 1, at, at + kRing + 1, at + 1});
    }
}

Ref<Mesh> MakeDome() {
    MeshData data;
    for (float elevation : kRingElevations) {
        for (int segment = 0; segment <= kSegments; ++segment) {
            // The modulo gives the last vertex exactly the angle of the first, so that rounding
            // opens no seam. At an elevation of 90 the ring shrinks to a point overhead.
            data.positions.push_back(FromEuler(-elevation, 360.0f * (segment % kSegments) / kSegments, 0) * kForward);
        }
    }
    JoinRings(data);
    return Mesh::Create(std::move(data));
}

// A disc in a halo, one unit along +z.
Ref<Mesh> MakeSun() {
    // At a distance of one unit a radius is the tangent of an angle: the full disc of 0.06 reaches
    // about 3.4 degrees from its middle. The short step to 0.066 softens its edge, and the rest is
    // the halo.
    constexpr struct {
        float radius, alpha;
    } kRings[] = {{0, 1}, {0.06f, 1}, {0.066f, 0.55f}, {0.12f, 0.22f}, {0.26f, 0}};
    MeshData data;
    for (auto [radius, alpha] : kRings) {
        for (int segment = 0; segment <= kSegments; ++segment) {
            data.positions.push_back(FromEuler(0, 0, 360.0f * (segment % kSegments) / kSegments) * Vec3(radius, 0, 1));
            data.colors.push_back(Color32::From(kWhite.WithAlpha(alpha)));
        }
    }
    JoinRings(data);
    return Mesh::Create(std::move(data));
}

// Clouds are only ever seen from below, so a slab needs no top. All undersides lie in one plane; drawn after the
// sides, they cover just what they should without a depth buffer.
void AddCloudSlab(MeshData& data, Vec2 cloudMiddle, Rect outline, float thickness) {
    constexpr Color32 kUnderside = Color32::From(Color::Hex(0xE0EDFB));
    constexpr Color32 kSides[] = {Color32::From(kWhite), Color32::From(Color::Hex(0xF6FAFF))};
    Vec2 low = outline.min;
    Vec2 high = outline.Max();
    Vec3 corners[] = {{low.x, kCloudHeight, low.y},
                      {high.x, kCloudHeight, low.y},
                      {high.x, kCloudHeight, high.y},
                      {low.x, kCloudHeight, high.y}};
    // A rectangle without size, so that each quad carries the middle of its cloud. The outline's
    // corners are relative to that point.
    Rect middle{cloudMiddle, {0, 0}};
    for (int side = 0; side < 4; ++side) {
        Vec3 from = corners[side];
        Vec3 to = corners[(side + 1) % 4];
        // Sides go into part 0 and the underside into part 1, because DrawClouds draws the parts
        // in that order.
        data.AddQuad({{from, from + kUp * thickness, to + kUp * thickness, to}, middle, kSides[side % 2], 0});
    }
    data.AddQuad({{corners[0], corners[1], corners[2], corners[3]}, middle, kUnderside, 1});
}

Ref<Mesh> MakeClouds() {
    // The fixed seed gives the same clouds on every run. The braces round the rolls below matter
    // too: they fix the order of the calls, which parentheses would leave to the compiler.
    std::minstd_rand random(7);
    auto roll = [&](int low, int high) {
        return static_cast<float>(low + static_cast<int>(random() % (high - low + 1)));
    };
    MeshData data;
    for (int index = 0; index < kCloudsAcross * kCloudsAcross; ++index) {
        Vec2 slot(index % kCloudsAcross, index / kCloudsAcross);
        // Slots are 1500 / 7, about 214 units, apart, and a middle strays from its slot by up to 4
        // cells, or 60 units, along each axis.
        Vec2 middle = slot * kCloudSpan / float{kCloudsAcross} + Vec2{roll(-4, 4), roll(-4, 4)} * kCloudCell;
        Vec2 body = Vec2{roll(3, 6), roll(2, 4)} * kCloudCell;
        AddCloudSlab(data, middle, {-body / 2.0f, body}, kCloudCell * 1.2f);
        for (float side : {-1.0f, 1.0f}) {
            Vec2 size = Vec2{roll(2, 3), roll(2, 3)} * kCloudCell;
            // Centred on the left or right edge of the body, and level with its middle or one of
            // its ends.
            Vec2 center = body * Vec2{side, roll(-1, 1)} / 2.0f;
            AddCloudSlab(data, middle, {center - size / 2.0f, size}, kCloudCell * 0.7f);
        }
    }
    return Mesh::Create(std::move(data));
}

Ref<Material> MakeMaterial(const MaterialSettings& settings) {
    Ref<Material> material = Material::Create(settings);
    // Unset, this would let the opaque materials write depth; in the sky the order of drawing
    // alone decides what covers what.
    material->depthWrite = false;
    return material;
}

// An orthographic camera has no vanishing point; it gets the gradient of a level look into the distance.
Mat4 SkyViewProjection(const Camera& camera, Vec2 size) {
    // Looking up by half the field of view puts the horizon on the lower edge: with 60 degrees the
    // picture spans elevations from 0 to 60.
    Quat rotation = camera.orthographic ? FromEuler(-camera.fieldOfView / 2, 0, 0) : camera.object.Rotation();
    return glm::perspectiveLH_NO(camera.fieldOfView * kDegreesToRadians, size.x / size.y, kNearPlane, kFarPlane) *
           glm::mat4_cast(Inverse(rotation));
}

void DrawSun(Painter& painter) {
    Material& material =
        SharedAsset([] { return MakeMaterial({.shader = "unlit", .pass = Pass::Transparent, .sides = Sides::Both}); });
    painter.Draw({.mesh = &SharedAsset([] { return MakeSun(); }),
                  .material = &material,
                  .transform = glm::mat4_cast(LookRotation(-Atmosphere::sun.direction)),
                  .tint = Atmosphere::sky.sun});
}

void DrawClouds(Painter& painter, Material& material, Vec3 eye) {
    // Worked out in doubles, since time and position can grow large, and only the wrapped rest
    // becomes a float. glm::mod rounds down, so -100 becomes 1400 and the drift stays within the
    // span.
    Vec2 drift = glm::mod(glm::dvec2(kWind) * Time::Now() - glm::dvec2(eye.x, eye.z), double{kCloudSpan});
    material.SetVector("_Drift", {drift, 0, 0});
    material.SetFloat("_Span", kCloudSpan);
    Mesh& mesh = SharedAsset([] { return MakeClouds(); });
    for (int part = 0; part < mesh.PartCount(); ++part) {
        painter.Draw({.mesh = &mesh, .part = part, .material = &material, .tint = Atmosphere::sky.clouds});
    }
}

}  // namespace

Color SkyBelowTheHorizon(const View& view) { return view.fog ? view.fog->color : Atmosphere::sky.horizon; }

void DrawSky(const Camera& camera, const Destination& destination, const View& view) {
    const Sky& sky = Atmosphere::sky;
    Material& dome = SharedAsset([] { return MakeMaterial({.shader = "sky", .sides = Sides::Both}); });
    Material& clouds = SharedAsset([] { return MakeMaterial({.shader = "sky_clouds"}); });
    for (Material* material : {&dome, &clouds}) {
        material->SetColor("_Zenith", sky.zenith);
        material->SetColor("_Horizon", SkyBelowTheHorizon(view));
    }

    // At least one pixel each way, because the aspect ratio divides by the height.
    Vec2 size = glm::max(destination.AreaOf(view.viewport).size, Int2(1));
    // This view has no fog of its own; the fog's colour comes in through _Horizon.
    Painter painter(destination, {.viewport = view.viewport, .viewProjection = SkyViewProjection(camera, size)});
    // Puts everything at the far end of the depth buffer, so that whatever is solid hides it. The
    // setting outlives the painter and has to be put back below.
    glDepthRangef(1, 1);
    painter.Draw({.mesh = &SharedAsset([] { return MakeDome(); }), .material = &dome});
    // Light that travels downwards comes from a sun above the horizon.
    if (sky.sun.a > 0 && Atmosphere::sun.direction.y < 0) DrawSun(painter);
    if (sky.clouds.a > 0) DrawClouds(painter, clouds, view.eye);
    glDepthRangef(0, 1);
}
