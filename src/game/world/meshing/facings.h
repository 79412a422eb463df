// A chunk's triangles grouped by the way they face, so that the groups which face away from the eye are never handed
// to the driver: a software renderer shades every vertex and sets up every triangle on the game's thread before it
// finds a triangle's back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/mesh_data.h"

// In the order in which the groups lie in a part. Those that one eye sees come together most often so.
enum class Facing : uint8_t { Right, Up, Slanted, Down, Forward, Left, Back, kCount };

// Where each facing's triangles begin in a part, in triangles, and where the part ends.
using FacingStarts = std::array<uint32_t, static_cast<size_t>(Facing::kCount) + 1>;

// A stretch of a part's triangles to draw.
struct TriangleRun {
    int first;
    int count;

    bool operator==(const TriangleRun&) const = default;
};

// Reorders the part's triangles by the way their fronts face, keeping the order within each facing.
FacingStarts SortByFacing(const std::vector<Vec3>& positions, MeshData::Indices& part);

// The facings of which some triangle inside the box can show its front to the eye, a bit for each, in the box's own
// coordinates.
unsigned FacingsSeenFrom(Vec3 eye, const Bounds& box);

// The stretches that hold the facings seen. One that is only a few triangles away from the next is joined to it,
// since a call costs more than those.
std::vector<TriangleRun> RunsOf(const FacingStarts& starts, unsigned seen);
