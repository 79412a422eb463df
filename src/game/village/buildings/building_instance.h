// A building that stands in the world, finished or still a construction site.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "game/world/voxel/vector3i.h"

class FieldMapper;

struct BuildingInstance {
    static constexpr int kGoldPerBlock = 10;

    std::string Name;  // its key in the catalogue
    Vector3i From;     // it covers the cells From <= cell < To
    Vector3i To;
    int RestBlocks = 0;  // still to build
    int Rotation = 0;    // degrees
    bool Free = false;   // finishing it early costs nothing
    // The site cells that can be tapped now, oldest first. Not stored: the manager finds them again in the world.
    std::vector<Vector3i> BuildingCubes;

    bool Finish() const { return RestBlocks == 0; }
    ::Bounds Bounds() const { return {From, To}; }
    // Unlike the bounds, this leaves out the far faces.
    bool Covers(Vector3i cell) const { return Bounds().Contains(cell.Center()); }
    // From a point to its bounds.
    float SquaredDistance(Vec3 point) const { return LengthSquared(Bounds().ClosestPoint(point) - point); }
    // The gold that finishes it at once.
    int FastBuildCost() const { return Free ? 0 : RestBlocks * kGoldPerBlock; }

    void MapFields(FieldMapper& field);
};

// Null for no building. It stays valid after the building has been removed.
using BuildingPtr = std::shared_ptr<BuildingInstance>;
