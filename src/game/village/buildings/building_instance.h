// A building that stands in the world, finished or still a construction site.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"

class FieldMapper;

struct BuildingInstance {
    static constexpr int kGoldPerBlock = 10;

    std::string Name;  // its key in the catalogue
    Int3 From;         // it covers the cells From <= cell < To
    Int3 To;
    int RestBlocks = 0;  // still to build
    int Rotation = 0;    // degrees
    bool Free = false;   // finishing it early costs nothing
    // The site cells that can be tapped now, oldest first. Not stored: the manager finds them again in the world.
    std::vector<Int3> BuildingCubes;

    bool Finish() const { return RestBlocks == 0; }
    ::Bounds Bounds() const { return {Vec3(From), Vec3(To)}; }
    // Unlike the bounds, this leaves out the far faces.
    bool Covers(Int3 cell) const {
        return glm::all(glm::lessThanEqual(From, cell)) && glm::all(glm::lessThan(cell, To));
    }
    // From a point to its bounds.
    float SquaredDistance(Vec3 point) const { return LengthSquared(Bounds().ClosestPoint(point) - point); }
    // The gold that finishes it at once.
    int FastBuildCost() const { return Free ? 0 : RestBlocks * kGoldPerBlock; }

    void MapFields(FieldMapper& field);
};

// Null for no building. It stays valid after the building has been removed.
using BuildingPtr = std::shared_ptr<BuildingInstance>;
