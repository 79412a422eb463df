// Moves cars along a road network. Each keeps its distance from the car ahead, and enters a junction only once it has
// claimed its turn, which it can on green, with room on the far side, no crossing turn claimed, and nobody waiting
// longer for a crossing turn.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/random.h"
#include "base/ref.h"
#include "engine/kits/traffic/road_network.h"

class TrafficCar;

class TrafficFlow {
public:
    explicit TrafficFlow(const std::vector<TrafficLane>& lanes) : network_(lanes) {}

    const RoadNetwork& Network() const { return network_; }
    RandomGenerator& Chance() { return chance_; }
    std::vector<Ref<TrafficCar>> Cars() const;

    // Puts the car on the spot. One that comes for the person takes the shortest way past him.
    void Add(TrafficCar& car, RoadSpot spot, bool isForThePerson = false);
    // False when it was not in the flow.
    bool Remove(const TrafficCar& car);
    // A few cars at a time take the shortest way past the person, when there is one.
    void Advance(float seconds, std::optional<Vec3> person = {});
    // Whether none of them will come by him soon; and where a new car would.
    bool WantsCarForThePerson() const { return !isCarSoonBy_; }
    std::vector<RoadSpot> SpotsSoonByThePerson() const;

private:
    struct Trip {
        Ref<TrafficCar> car;
        std::deque<const Road*> route;  // from the road that its middle is on
        float distance = 0;             // of its middle, along that road
        const Road* behind = nullptr;
        std::vector<const Road*> claims;   // turns, until its tail has left them
        const Road* waitingFor = nullptr;  // the turn that it stands at the line for
        float waitedSeconds = 0;
        float stoodSeconds = 0;       // since it last moved
        bool isDrawn = false;         // to the person
        bool isForThePerson = false;  // until it has passed him
    };

    void DrawCarsTo(std::optional<Vec3> person);
    float WayToThePerson(const Trip& trip) const;
    float SecondsToThePerson(RoadSpot start, const Trip* trip = nullptr) const;
    float WayToGoal(const Road* road) const;

    void Drive(Trip& trip, float seconds);
    void ExtendRoute(Trip& trip);
    static void MoveOn(Trip& trip, float distance);
    static void Place(const Trip& trip);
    static Vec3 PointAhead(const Trip& trip, float ahead);
    static float SpeedLimit(const Trip& trip);

    // How far it can go.
    float RoomBehindCars(const Trip& trip) const;
    float RoomBeforeStopLine(Trip& trip, float roomBehindCars) const;
    bool MayEnter(const Trip& trip, const Road& turn) const;
    static bool IsGreen(const Road& turn);

    RoadNetwork network_;
    RandomGenerator chance_;
    std::vector<Trip> trips_;
    // Of a person on foot: the lane that passes nearest him, how far along it he stands, and the ways to it.
    const Road* goal_ = nullptr;
    float goalAlong_ = 0;
    std::unordered_map<const Road*, float> waysToGoal_;
    bool isCarSoonBy_ = true;
};
