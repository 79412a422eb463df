// City traffic. Cars appear on the lanes near a tracked object and are recycled far from it. They turn at junctions,
// and stop at red lights and for whatever is ahead. A few are drawn to a tracked object that is not a car, as to a
// person who waits for one. A scene holds at most one Traffic, and the cars are its children. The static operations
// are harmless where there is none, or where it has not been initialised.
#pragma once

#include <memory>
#include <vector>

#include "engine/kits/traffic/road_network.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class TrafficCar;
class TrafficFlow;

class Traffic : public Component {
public:
    // Set these before Initialize.
    std::vector<TrafficLane> lanes;
    std::vector<Template> carTemplates;  // each with a TrafficCar on its root
    int carCount = 12;
    // For a person on foot whom none of the cars will pass soon, up to so many more may come where they soon will.
    int extraCarsForAPerson = 2;
    // Along the ground from the tracked object.
    float nearestSpawn = 28;
    float farthestSpawn = 56;
    float recycleDistance = 68;

    Traffic();
    ~Traffic() override;

    // Throws when a lane has no length or names a next lane that does not exist.
    static void Initialize(Object& tracked);
    // Destroys all cars.
    static void Dispose();
    static bool IsInitialized();
    static void SetTracked(Object& tracked);

    // Takes the car out of the traffic; nothing happens to one that is not in it. A car that has been deactivated is
    // used again. An active one is left alone until the tracked object is far from it, and then destroyed.
    static void RemoveCar(TrafficCar& car);
    // The cars that are in the traffic.
    static std::vector<Ref<TrafficCar>> Cars();

private:
    void AtCreation() override;
    void EachFrame() override;

    void Recycle();
    void TrySpawn();
    // Whether there was a fit spot for the person; a car may not have come for him yet.
    bool TrySpawnForThePerson();
    bool IsFitForNewCar(RoadSpot spot, const std::vector<Ref<TrafficCar>>& cars) const;
    void AddCar(RoadSpot spot, bool isForThePerson = false);
    TrafficCar& TakeSpareCar();
    float DistanceFromTracked(Vec3 point) const;

    std::unique_ptr<TrafficFlow> flow_;  // once initialised
    Ref<Object> tracked_;
    std::vector<Ref<TrafficCar>> spareCars_;
    std::vector<Ref<TrafficCar>> removedCars_;
    size_t carsMade_ = 0;
};
