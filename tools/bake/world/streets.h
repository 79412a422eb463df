// A grid of streets. Its blocks, lanes, lights and walkways all follow from the middle lines of its roads.
#pragma once

#include <string>
#include <vector>

#include "bake/structures/structure.h"

namespace bake {

class Streets {
public:
    // From a line with the options x= and z=, the cells of the middle lines in rising order, and y=, the ground's.
    explicit Streets(const Line& line);

    // Roads with their markings, and pavement everywhere else.
    Structure Paving(const BlockKinds& kinds) const;
    // The corners of the ground that they cover.
    Int3 Low() const;
    Int3 High() const;

    // The tables, with their header lines; docs/town.md explains the columns.
    std::string Lanes() const;
    std::string Lights() const;
    std::string Waypoints() const;

private:
    // One side of the road from a junction to the next. Junctions are numbered along x and z.
    struct Lane {
        Int2 from, to;
    };

    std::string_view SurfaceAt(int x, int z) const;
    // A point beside a lane's middle line, so far past one of its junctions.
    Vec2 PointBy(const Lane& lane, Int2 junction, float ahead, float toTheRight) const;
    bool HasLights(Int2 junction) const;
    std::string TimingOf(const Lane& lane) const;

    const Line& line_;
    std::vector<int> xs_, zs_;
    int ground_;
    std::vector<Lane> lanes_;
};

}  // namespace bake
