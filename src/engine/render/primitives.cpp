/*
 * Builds simple meshes round the origin: the round ones by turning an outline about the y axis,
 * the flat ones from a single quad. Each public method hands its builder to SharedAsset and
 * returns a mesh that all callers share, so a change to it shows wherever it is used.
 */
#include "engine/render/primitives.h"

#include "engine/render/shared_asset.h"

namespace {

constexpr float kHalf = 0.5f;
constexpr int kSegments = 20;

// A point of an outline and its normal, both as (distance from the axis, height).
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

// Turns an outline, which runs from the bottom up, round the y axis.
Ref<Mesh> Lathe(const std::vector<ProfilePoint>& profile) {
    MeshData data;
    for (const ProfilePoint& point : profile) {
        // One vertex more than there are segments: the last lies where the first does but has u =
        // 1 instead of 0, so that a texture runs once round.
        for (int segment = 0; segment <= kSegments; ++segment) {
            float share = static_cast<float>(segment) / kSegments;
            Vec3 outwards(std::cos(share * 2 * kPi), 0, std::sin(share * 2 * kPi));
            data.positions.push_back(WithY(outwards * point.position.x, point.position.y));
            data.normals.push_back(WithY(outwards * point.normal.x, point.normal.y));
            data.uvs.emplace_back(share, point.position.y + kHalf, 0, 0);
        }
    }
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        // Two points in one place give a hard edge its two normals, as at the cylinder's rims. The
        // band between them has no area.
        if (profile[ring].position == profile[ring + 1].position) continue;
        for (int segment = 0; segment < kSegments; ++segment) {
            uint32_t low = ring * (kSegments + 1) + segment;
            uint32_t high = low + kSegments + 1;
            data.Part().insert(data.Part().end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
    return Mesh::Create(std::move(data));
}

Ref<Mesh> Square(Vec3 up) {
    Vec3 x = kRight * kHalf;
    Vec3 y = up * kHalf;
    MeshData data;
    data.AddQuad({.corners = {-x - y, -x + y, x + y, x - y}});
    return Mesh::Create(std::move(data));
}

}  // namespace

Mesh& Primitives::Cube() {
    return SharedAsset([] {
        MeshData data;
        data.AddBox(Bounds::Around(Vec3(0), Vec3(1)));
        return Mesh::Create(std::move(data));
    });
}

Mesh& Primitives::Quad() {
    return SharedAsset([] { return Square(kUp); });
}

Mesh& Primitives::Plane() {
    return SharedAsset([] { return Square(kForward); });
}

Mesh& Primitives::Sphere() {
    return SharedAsset([] {
        constexpr int kRings = kSegments / 2;
        std::vector<ProfilePoint> profile;
        for (int ring = 0; ring <= kRings; ++ring) {
            // From the bottom pole to the top one. The last sine is written as 0, because that of
            // a rounded pi is slightly off and would leave the pole open.
            Vec2 normal(ring < kRings ? std::sin(kPi * ring / kRings) : 0, -std::cos(kPi * ring / kRings));
            profile.push_back({normal * kHalf, normal});
        }
        return Lathe(profile);
    });
}

Mesh& Primitives::Cylinder() {
    return SharedAsset([] {
        return Lathe({{{0, -kHalf}, {0, -1}},
                      {{kHalf, -kHalf}, {0, -1}},
                      {{kHalf, -kHalf}, {1, 0}},
                      {{kHalf, kHalf}, {1, 0}},
                      {{kHalf, kHalf}, {0, 1}},
                      {{0, kHalf}, {0, 1}}});
    });
}
