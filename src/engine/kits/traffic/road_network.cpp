/*
 * Builds a graph of lanes joined by curved turns, and answers questions of distance and route on
 * it. The constructor makes all lanes first, then the turns and spots, and compares the turns for
 * conflicts last, when all of them exist. Roads point at one another and so must not move: lanes_
 * is complete before the first pointer into it is taken, and turns_ is a deque, whose elements
 * stay in place as it grows at the end. leadingTo_ holds the links backwards, for WaysTo.
 */
#include "engine/kits/traffic/road_network.h"

#include <fmt/format.h>

#include <queue>
#include <stdexcept>

namespace {

constexpr int kPointsInTurn = 17;
// The share of the way across at which a turn's handles make a right angle close to a quarter circle.
constexpr float kHandleShare = 0.39f;
constexpr float kLeastBendDegrees = 30;
constexpr float kBendSpeed = 4;
// Two cars whose middles pass nearer than this may touch.
constexpr float kPassingDistance = 2.9f;
constexpr float kSpotSpacing = 3;
constexpr float kSpotClearance = 4;

Road RoadThrough(std::vector<Vec3> points, float speed) {
    // Repeated points would make segments without a direction. Points at 0, 3, 3 and 7 along a
    // line become 0, 3 and 7, which are then also their distances.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    Road road{.points = std::move(points), .distances = {0}, .speed = speed};
    for (size_t i = 1; i < road.points.size(); ++i) {
        road.distances.push_back(road.Length() + Distance(road.points[i - 1], road.points[i]));
    }
    return road;
}

// Both headings need two points. Lanes have them by the time turns are added, since the
// constructor refuses a lane without length.
Vec3 HeadingAtStart(const Road& lane) { return Normalized(lane.points[1] - lane.points[0]); }
Vec3 HeadingAtEnd(const Road& lane) { return Normalized(lane.points.back() - lane.points[lane.points.size() - 2]); }

// A cubic curve by repeated interpolation. It starts at a towards b and arrives at d from c, which
// lets a turn leave and join its lanes in their own directions.
Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const Vec3 middle = Lerp(b, c, t);
    return Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
}

bool PassClose(const Road& a, const Road& b) {
    // No point lies farther from its road's start than the road is long, so starts this far apart
    // rule out a close pair without comparing all points.
    if (Distance(a.points[0], b.points[0]) > a.Length() + b.Length() + kPassingDistance) return false;
    for (Vec3 onA : a.points) {
        for (Vec3 onB : b.points) {
            if (Distance(onA, onB) < kPassingDistance) return true;
        }
    }
    return false;
}

}  // namespace

Vec3 Road::PointAt(float distance) const {
    // A turn between lanes that meet in one point can shrink to a single point, which has no
    // segment to search.
    if (points.size() == 1) return points[0];
    // Only the inner distances are searched, so the first and last segments also serve what lies
    // beyond the ends. With distances 0, 3 and 7, both 5 and 9 use the second segment, 2 and 6
    // past its start.
    const size_t to = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    return points[to - 1] + Normalized(points[to] - points[to - 1]) * (distance - distances[to - 1]);
}

namespace {

struct Nearest {
    float distance = INFINITY;
    float along = 0;
};

Nearest NearestPoint(const Road& road, Vec3 point) {
    Nearest nearest;
    const Vec3 p = WithY(point, 0);
    for (size_t i = 1; i < road.points.size(); ++i) {
        const Vec3 a = WithY(road.points[i - 1], 0), b = WithY(road.points[i], 0);
        // The share is clamped to stay on the segment. The lower bound on the divisor is for a
        // vertical segment, which has no length along the ground.
        const float share = std::clamp(Dot(p - a, b - a) / std::max(LengthSquared(b - a), 1e-6f), 0.0f, 1.0f);
        const float distance = Distance(p, a + (b - a) * share);
        if (distance < nearest.distance) {
            nearest = {distance, Lerp(road.distances[i - 1], road.distances[i], share)};
        }
    }
    return nearest;
}

}  // namespace

float Road::DistanceFrom(Vec3 point) const { return NearestPoint(*this, point).distance; }

float Road::DistanceAlong(Vec3 point) const { return NearestPoint(*this, point).along; }

RoadNetwork::RoadNetwork(const std::vector<TrafficLane>& lanes) {
    for (const TrafficLane& lane : lanes) {
        Road& road = lanes_.emplace_back(RoadThrough(lane.points, lane.speed));
        road.light = lane.light;
        if (road.Length() <= 0) throw std::invalid_argument(fmt::format("Lane {} has no length", lanes_.size() - 1));
    }
    // A separate loop, since a lane may lead to one that comes later in the list.
    for (size_t i = 0; i < lanes.size(); ++i) {
        for (int next : lanes[i].next) {
            if (next < 0 || next >= std::ssize(lanes)) {
                throw std::invalid_argument(fmt::format("Lane {} leads to lane {}, which does not exist", i, next));
            }
            AddTurn(lanes_[i], lanes_[next]);
        }
        // A lane of length 14 gets spots at 4, 7 and 10, and one shorter than 8 gets none.
        for (float at = kSpotClearance; at <= lanes_[i].Length() - kSpotClearance; at += kSpotSpacing) {
            spots_.push_back({&lanes_[i], at});
        }
    }
    FindConflicts();
}

void RoadNetwork::AddTurn(Road& from, const Road& to) {
    const Vec3 start = from.points.back();
    const Vec3 end = to.points.front();
    const float handle = kHandleShare * Distance(start, end);
    std::vector<Vec3> points;
    for (int i = 0; i < kPointsInTurn; ++i) {
        points.push_back(Bezier(start, start + HeadingAtEnd(from) * handle, end - HeadingAtStart(to) * handle, end,
                                i / (kPointsInTurn - 1.0f)));
    }
    // A turn of more than 30 degrees is slowed to 4, or less if the next lane is slower. A
    // straighter one takes the speed of the next lane.
    const bool isBend = Angle(HeadingAtEnd(from), HeadingAtStart(to)) > kLeastBendDegrees;
    Road& turn =
        turns_.emplace_back(RoadThrough(std::move(points), isBend ? std::min(kBendSpeed, to.speed) : to.speed));
    turn.from = &from;
    turn.next = {&to};
    from.next.push_back(&turn);
    leadingTo_[&turn].push_back(&from);
    leadingTo_[&to].push_back(&turn);
}

const Road* RoadNetwork::NearestLane(Vec3 point) const {
    const Road* nearest = nullptr;
    float nearestDistance = INFINITY;
    for (const Road& lane : lanes_) {
        if (const float distance = lane.DistanceFrom(point); distance < nearestDistance) {
            nearest = &lane;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Shortest ways, searched backwards from the goal.
std::unordered_map<const Road*, float> RoadNetwork::WaysTo(const Road& goal) const {
    std::unordered_map<const Road*, float> ways{{&goal, 0.0f}};
    using Entry = std::pair<float, const Road*>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(0.0f, &goal);
    while (!open.empty()) {
        const auto [way, road] = open.top();
        open.pop();
        // A road is queued again when a shorter way to it turns up, and the longer entry is
        // skipped here.
        if (way > ways.at(road)) continue;
        const auto before = leadingTo_.find(road);
        if (before == leadingTo_.end()) continue;
        for (const Road* previous : before->second) {
            // Ways count from the start of a road, so the whole length of the previous one is
            // added. A turn of 10 before the goal has 10, and a lane of 50 before that has 60.
            const float through = way + previous->Length();
            if (const auto known = ways.find(previous); known != ways.end() && known->second <= through) continue;
            ways[previous] = through;
            open.emplace(through, previous);
        }
    }
    return ways;
}

void RoadNetwork::FindConflicts() {
    for (Road& turn : turns_) {
        for (const Road& other : turns_) {
            // Comparing the lanes also keeps a turn from conflicting with itself. Each pair is met
            // both ways round, so both turns list each other.
            if (other.from != turn.from && PassClose(turn, other)) turn.conflicts.push_back(&other);
        }
    }
}
