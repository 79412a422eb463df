// The lanes of a city together with the turns that join them across junctions.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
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
    // Along the ground, from the point to the nearest point of the middle line; and how far along the road that lies.
    float DistanceFrom(Vec3 point) const;
    float DistanceAlong(Vec3 point) const;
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
    // The lane whose middle line passes nearest the point along the ground.
    const Road* NearestLane(Vec3 point) const;
    // For each road from which the goal can be reached, how far a car drives from that road's start to the goal's.
    std::unordered_map<const Road*, float> WaysTo(const Road& goal) const;

private:
    void AddTurn(Road& from, const Road& to);
    void FindConflicts();

    std::vector<Road> lanes_;
    std::deque<Road> turns_;
    std::vector<RoadSpot> spots_;
    std::unordered_map<const Road*, std::vector<const Road*>> leadingTo_;
};
