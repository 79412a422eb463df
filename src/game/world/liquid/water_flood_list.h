// The cells of liquid that are to be looked at again, in the order in which they were added.
#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "game/world/voxel/voxel_definition.h"

class WaterFloodList {
public:
    static constexpr size_t WATER_FLOOD_CAPACITY = 2048;

    // It is due after the liquid's delay. A position that is listed already moves to the end; a full list drops it.
    void Add(Vector3i position, const VoxelDefinition& liquid);
    void Remove(Vector3i position);
    bool Contains(Vector3i position) const { return places_.contains(position); }
    bool IsEmpty() const { return nodes_.empty(); }

    std::vector<Vector3i> DuePositions() const;
    // Removes the position if it is due now.
    bool TakeIfDue(Vector3i position);

private:
    struct WaterFloodNode {
        Vector3i position;
        double spreadNext;
    };

    std::list<WaterFloodNode> nodes_;
    std::unordered_map<Vector3i, std::list<WaterFloodNode>::iterator> places_;
};
