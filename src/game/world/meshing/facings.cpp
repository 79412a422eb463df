#include "game/world/meshing/facings.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t kFacings = static_cast<size_t>(Facing::kCount);
// Fewer triangles than this between two stretches are drawn rather than split off: a software renderer spends about as
// much on the game's thread for a call as for so many triangles.
constexpr uint32_t kGapWorthACall = 64;
// An eye this near a face's plane may find it edge on either way.
constexpr float kMargin = 0.01f;

// The way each facing looks, none for the slanted.
constexpr std::array<Vec3, kFacings> kLooks = {
    Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 0, -1),
};

bool HasPlanes(size_t facing) { return facing != static_cast<size_t>(Facing::Slanted); }

// Of two neighbouring facings, the first shows the eye its nearest planes' fronts at its start and the second at its
// end, so that what neither shows lies together, and is more often worth a call of its own to leave out.
constexpr std::array<bool, kFacings> kSeenAtTheEnd = {false, true, false, false, true, false, true};

// A triangle's front is the side from which its corners run clockwise, that of Cross(b - a, c - a).
Facing FacingOf(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    const Vec3 size = glm::abs(normal);
    const float largest = std::max({size.x, size.y, size.z});
    // Along an axis, or not at all.
    const float others = size.x + size.y + size.z - largest;
    if (largest <= 0 || others > largest * 1e-5f) return Facing::Slanted;
    if (size.x == largest) return normal.x > 0 ? Facing::Right : Facing::Left;
    if (size.y == largest) return normal.y > 0 ? Facing::Up : Facing::Down;
    return normal.z > 0 ? Facing::Forward : Facing::Back;
}

// By facing, and then by the height of the plane, up or down as the facing's order goes, and else as they came: a
// key that sorts as the whole number that it is. A triangle's height is its lowest corner's, so that an eye that may
// see its front never finds it left out.
uint64_t SortingKey(Facing facing, float height, size_t triangle) {
    const auto facingIndex = static_cast<size_t>(facing);
    const float along = kSeenAtTheEnd[facingIndex] ? -height : height;
    uint32_t bits = std::bit_cast<uint32_t>(along);
    bits = bits >> 31 ? ~bits : bits | 0x8000'0000u;
    return uint64_t(facingIndex) << 61 | uint64_t(bits) << 29 | triangle;
}

constexpr uint64_t kTriangleBits = (uint64_t(1) << 29) - 1;

void Join(std::vector<TriangleRun>& runs, uint32_t from, uint32_t to) {
    if (from == to) return;
    if (!runs.empty() && from - uint32_t(runs.back().first + runs.back().count) < kGapWorthACall) {
        runs.back().count = int(to) - runs.back().first;
    } else {
        runs.push_back({int(from), int(to - from)});
    }
}

}  // namespace

FacingOrder SortByFacing(const std::vector<Vec3>& positions, MeshData::Indices& part) {
    const size_t triangles = part.size() / 3;
    // Meshing runs on several threads, each with its own.
    thread_local std::vector<uint64_t> keys;
    thread_local std::vector<float> heights;
    thread_local MeshData::Indices sorted;
    keys.resize(triangles);
    heights.resize(triangles);
    for (size_t t = 0; t < triangles; ++t) {
        const Vec3 a = positions[part[t * 3]], b = positions[part[t * 3 + 1]], c = positions[part[t * 3 + 2]];
        const Facing facing = FacingOf(a, b, c);
        const Vec3 look = kLooks[static_cast<size_t>(facing)];
        heights[t] = std::min({Dot(a, look), Dot(b, look), Dot(c, look)});
        keys[t] = SortingKey(facing, heights[t], t);
    }
    std::ranges::sort(keys);

    FacingOrder order;
    sorted.resize(triangles * 3);
    for (size_t to = 0; to < triangles; ++to) {
        const size_t from = keys[to] & kTriangleBits;
        const size_t facing = keys[to] >> 61;
        std::copy_n(part.begin() + from * 3, 3, sorted.begin() + to * 3);
        for (size_t later = facing + 1; later <= kFacings; ++later) order.starts[later] = uint32_t(to + 1);
        if (!HasPlanes(facing)) continue;
        const bool hasLayer = order.layers.size() > order.layerStarts[facing];
        if (!hasLayer || order.layers.back().height != heights[from]) {
            order.layers.push_back({heights[from], uint32_t(to)});
            for (size_t later = facing + 1; later <= kFacings; ++later) {
                order.layerStarts[later] = uint32_t(order.layers.size());
            }
        }
    }
    std::copy(sorted.begin(), sorted.end(), part.begin());
    return order;
}

std::vector<TriangleRun> RunsSeenFrom(const FacingOrder& order, Vec3 eye) {
    std::vector<TriangleRun> runs;
    for (size_t facing = 0; facing < kFacings; ++facing) {
        uint32_t from = order.starts[facing], to = order.starts[facing + 1];
        if (HasPlanes(facing)) {
            // The eye sees the fronts of the planes that it is beyond.
            const auto first = order.layers.begin() + order.layerStarts[facing];
            const auto end = order.layers.begin() + order.layerStarts[facing + 1];
            const float reach = Dot(eye, kLooks[facing]) + kMargin;
            if (kSeenAtTheEnd[facing]) {
                const auto seen =
                    std::partition_point(first, end, [&](const FacingLayer& layer) { return layer.height >= reach; });
                from = seen != end ? seen->first : to;
            } else {
                const auto hidden =
                    std::partition_point(first, end, [&](const FacingLayer& layer) { return layer.height < reach; });
                if (hidden != end) to = hidden->first;
            }
        }
        Join(runs, from, to);
    }
    return runs;
}

std::vector<TriangleRun> AllRuns(const FacingOrder& order) {
    if (order.starts.back() == 0) return {};
    return {{0, int(order.starts.back())}};
}
