// A chunk's triangles grouped by the way they face, and within a group by the plane that they lie in, so that those
// which face away from the eye are never handed to the driver: a software renderer shades every vertex and sets up
// every triangle on the game's thread before it finds a triangle's back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/mesh_data.h"

// In the order in which the groups lie in a part. Those that one eye sees come together most often so.
enum class Facing : uint8_t { Right, Up, Slanted, Down, Forward, Left, Back, kCount };

// Where each facing's triangles begin in a part, in triangles, and where the part ends.
using FacingStarts = std::array<uint32_t, static_cast<size_t>(Facing::kCount) + 1>;

// Triangles of one facing whose planes lie equally far along it.
struct FacingLayer {
    float height;    // of the plane, along the way the facing looks
    uint32_t first;  // triangle
};

// A part's order. Within a facing along an axis, the triangles go by their planes, so that those whose fronts an eye
// sees lie together at the start or at the end: a face that looks along +x shows its front only to an eye beyond its
// plane.
struct FacingOrder {
    FacingStarts starts{};
    std::vector<FacingLayer> layers;
    // Where each facing's layers begin in `layers`, and where they end. The slanted have none.
    FacingStarts layerStarts{};
};

// A stretch of a part's triangles to draw.
struct TriangleRun {
    int first;
    int count;

    bool operator==(const TriangleRun&) const = default;
};

// Reorders the part's triangles by the way their fronts face and by their planes, keeping the order of those that
// share a plane.
FacingOrder SortByFacing(const std::vector<Vec3>& positions, MeshData::Indices& part);

// The stretches that hold every triangle of which the eye, in the part's own coordinates, may see a front. One that is
// only a few triangles away from the next is joined to it, since a call costs more than those.
std::vector<TriangleRun> RunsSeenFrom(const FacingOrder& order, Vec3 eye);
// The stretches that hold every triangle, as few as there can be.
std::vector<TriangleRun> AllRuns(const FacingOrder& order);
