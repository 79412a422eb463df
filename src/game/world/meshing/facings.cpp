#include "game/world/meshing/facings.h"

namespace {

constexpr size_t kFacings = static_cast<size_t>(Facing::kCount);
// Fewer triangles than this between two stretches are drawn rather than split off: a software renderer spends about as
// much on the game's thread for a call as for so many triangles.
constexpr uint32_t kGapWorthACall = 64;
// An eye this near a face's plane may find it edge on either way.
constexpr float kMargin = 0.01f;

constexpr unsigned Bit(Facing facing) { return 1u << static_cast<unsigned>(facing); }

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

}  // namespace

FacingStarts SortByFacing(const std::vector<Vec3>& positions, MeshData::Indices& part) {
    const size_t triangles = part.size() / 3;
    // Meshing runs on several threads, each with its own.
    thread_local std::vector<Facing> facings;
    thread_local MeshData::Indices sorted;
    facings.resize(triangles);
    std::array<uint32_t, kFacings> counts{};
    for (size_t t = 0; t < triangles; ++t) {
        facings[t] = FacingOf(positions[part[t * 3]], positions[part[t * 3 + 1]], positions[part[t * 3 + 2]]);
        ++counts[static_cast<size_t>(facings[t])];
    }
    FacingStarts starts{};
    for (size_t facing = 0; facing < kFacings; ++facing) starts[facing + 1] = starts[facing] + counts[facing];

    std::array<uint32_t, kFacings> next;
    std::copy(starts.begin(), starts.end() - 1, next.begin());
    sorted.resize(triangles * 3);
    for (size_t t = 0; t < triangles; ++t) {
        const uint32_t to = next[static_cast<size_t>(facings[t])]++;
        std::copy_n(part.begin() + t * 3, 3, sorted.begin() + to * 3);
    }
    std::copy(sorted.begin(), sorted.end(), part.begin());
    return starts;
}

unsigned FacingsSeenFrom(Vec3 eye, const Bounds& box) {
    unsigned seen = Bit(Facing::Slanted);
    // A face that looks along +x shows its front only to an eye beyond its plane, and so on.
    if (eye.x > box.min.x - kMargin) seen |= Bit(Facing::Right);
    if (eye.x < box.max.x + kMargin) seen |= Bit(Facing::Left);
    if (eye.y > box.min.y - kMargin) seen |= Bit(Facing::Up);
    if (eye.y < box.max.y + kMargin) seen |= Bit(Facing::Down);
    if (eye.z > box.min.z - kMargin) seen |= Bit(Facing::Forward);
    if (eye.z < box.max.z + kMargin) seen |= Bit(Facing::Back);
    return seen;
}

std::vector<TriangleRun> RunsOf(const FacingStarts& starts, unsigned seen) {
    std::vector<TriangleRun> runs;
    for (size_t facing = 0; facing < kFacings; ++facing) {
        const uint32_t from = starts[facing], to = starts[facing + 1];
        if (!(seen >> facing & 1) || from == to) continue;
        if (!runs.empty() && from - uint32_t(runs.back().first + runs.back().count) < kGapWorthACall) {
            runs.back().count = int(to) - runs.back().first;
        } else {
            runs.push_back({int(from), int(to - from)});
        }
    }
    return runs;
}
