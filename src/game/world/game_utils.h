// Between points of the world and the cells of its grid.
#pragma once

#include <functional>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"
#include "game/world/voxel/vector3i.h"

class VoxelChunk;

struct GameUtils {
    using Chunks = std::vector<Ref<VoxelChunk>>;
    using Visitor = std::function<void(Vector3i cell, int depth, bool nextIsEmpty, Chunks& listChangeChunk,
                                       Chunks& listNeighbours)>;

    // The cell that holds the point.
    static Vector3i ToWorldPosition(Vec3 position);
    // The nearest corner of the grid.
    static Vector3i ObjectToWorld(Vec3 position);
    static Vec3 ToBlockCenter(Vector3i cell);
    static Vec3 ToBlockCenter(Vec3 position) { return ToBlockCenter(ToWorldPosition(position)); }
    static Bounds ToBounds(Vector3i cell) { return Bounds::Around(ToBlockCenter(cell), Vec3(1)); }
    static Bounds PositionToBounds(Vector3i cell) { return ToBounds(cell); }

    // Visits `center`, then layer by layer the cells of the box that touch those before. `nextIsEmpty` says that no
    // cell of the next layer has been found so far. The lists are the visitor's to fill.
    static void Broadcast(Chunks& listChangeChunk, Chunks& listNeighbours, Vector3i center, const Bounds& b,
                          const Visitor& action);
};
