/*
 * Keeps each waiting cell once, with the time at which it falls due. The list holds the order, and
 * the map leads from a position to its list entry, so both must change together.
 */
#include "game/world/liquid/water_flood_list.h"

#include "base/random.h"
#include "engine/scene/time.h"

void WaterFloodList::Add(Vector3i position, const VoxelDefinition& liquid) {
    // Taking the old entry out first keeps positions unique, and frees a place when the list is
    // full.
    Remove(position);
    if (nodes_.size() == WATER_FLOOD_CAPACITY) return;
    const double due = Time::Now() + liquid.spreadDelay + Random::Value() * liquid.spreadDelayRandom;
    places_[position] = nodes_.insert(nodes_.end(), {position, due});
}

void WaterFloodList::Remove(Vector3i position) {
    if (const auto place = places_.extract(position)) nodes_.erase(place.mapped());
}

// A copy, so the caller may change the list while walking the result, and then claim each position
// with TakeIfDue.
std::vector<Vector3i> WaterFloodList::DuePositions() const {
    std::vector<Vector3i> due;
    for (const WaterFloodNode& node : nodes_) {
        if (node.spreadNext <= Time::Now()) due.push_back(node.position);
    }
    return due;
}

bool WaterFloodList::TakeIfDue(Vector3i position) {
    const auto place = places_.find(position);
    if (place == places_.end() || place->second->spreadNext > Time::Now()) return false;
    Remove(position);
    return true;
}
