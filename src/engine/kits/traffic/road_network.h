// The lanes of a city together with the turns that join them across junctions.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/kits/traffic/traffic_lane.h"

// A lane leads to turns, and a turn to one lane.
struct Road {
    std::vector<Vec3> points;
    std::vector<float> distances;  // of each point from the first
    std::vector<const Road*> next;
    float speed = 0;
    std::optional<LightTiming> light;

    const Road* from = nullptr;          // of a turn: its lane
    std::vector<const Road*> conflicts;  // of a turn: those from other lanes that it crosses or merges with

    bool IsTurn() const { return from != nullptr; }
    float Length() const { return distances.back(); }
    // Beyond its ends, the road runs straight on.
    Vec3 PointAt(float distance) const;
};

struct RoadSpot {
    const Road* road;
    float distance;
};

class RoadNetwork {
public:
    // Throws std::invalid_argument for a lane that has no length or an unknown next lane.
    explicit RoadNetwork(const std::vector<TrafficLane>& lanes);
    RoadNetwork(const RoadNetwork&) = delete;

    // Places on the lanes, clear of the junctions, where a car can appear.
    const std::vector<RoadSpot>& Spots() const { return spots_; }

private:
    void AddTurn(Road& from, const Road& to);
    void FindConflicts();

    std::vector<Road> lanes_;
    std::deque<Road> turns_;
    std::vector<RoadSpot> spots_;
};
