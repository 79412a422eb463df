// Walks a ray through the block grid, cell by cell.
#pragma once

#include <functional>

#include "base/geometry.h"
#include "game/world/voxel/vector3i.h"

class VoxelRaycast {
public:
    // `face` is the normal of the side through which the ray came in, and zero for the first cell. True ends the walk.
    using Visitor = std::function<bool(Vector3i cell, Vector3i face)>;

    static void Raycast(const Ray& ray, float radius, const Visitor& callback);

private:
    // How long it takes to get from s to a whole number at the speed ds.
    static float Intbound(float s, float ds);
};
