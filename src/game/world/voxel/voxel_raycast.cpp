#include "game/world/voxel/voxel_raycast.h"

namespace {

// Stands in for a zero in the direction, which is divided by.
constexpr float kLeastSlope = 0.0001f;

// Ties go to the later axis.
int NearestAxis(Vec3 times) { return times.x < times.y && times.x < times.z ? 0 : times.y < times.z ? 1 : 2; }

}  // namespace

void VoxelRaycast::Raycast(const Ray& ray, float radius, const Visitor& callback) {
    Vec3 direction, crossingTime, nextCrossing;
    for (int axis = 0; axis < 3; ++axis) {
        direction[axis] = ray.direction[axis] == 0 ? kLeastSlope : ray.direction[axis];
        crossingTime[axis] = 1 / std::abs(direction[axis]);
        nextCrossing[axis] = Intbound(ray.origin[axis], direction[axis]);
    }
    const float endTime = radius / Length(direction);

    Vector3i cell = Vector3i::Floor(ray.origin);
    Vector3i face;
    while (!callback(cell, face)) {
        const int axis = NearestAxis(nextCrossing);
        if (!(nextCrossing[axis] <= endTime)) return;
        const Vector3i step = Vector3i(axis == 0, axis == 1, axis == 2) * (direction[axis] > 0 ? 1 : -1);
        cell = cell + step;
        face = -step;
        nextCrossing[axis] += crossingTime[axis];
    }
}

float VoxelRaycast::Intbound(float s, float ds) {
    // From a cell's lower boundary, the way up leads through the whole cell.
    const float intoCell = s - std::floor(s);
    return (ds > 0 ? 1 - intoCell : intoCell) / std::abs(ds);
}
