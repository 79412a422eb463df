/*
 * Keeps cars on the roads around a tracked object while a TrafficFlow drives them. The static
 * functions act on the Traffic created last, and flow_ exists from Initialize to Dispose, which is
 * what being initialized means here. A car leaves the flow for removedCars_, moves to spareCars_
 * once it is switched off, and returns to the flow through AddCar. Each frame first recycles, then
 * spawns, then advances the flow.
 */
#include "engine/kits/traffic/traffic.h"

#include "engine/kits/traffic/traffic_car.h"
#include "engine/kits/traffic/traffic_flow.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

constexpr int kSpotsTriedEachFrame = 4;
// A car that is already driving needs this much to stop behind a new one.
constexpr float kRoomFromCars = 11;
constexpr float kRoomFromObstacles = 4;

Ref<Traffic> current;

bool IsClear(Vec3 point, const std::vector<Ref<TrafficCar>>& cars) {
    const auto isNear = [&](const auto& car) { return Distance(car->object.Position(), point) < kRoomFromCars; };
    if (std::any_of(cars.begin(), cars.end(), isNear)) return false;
    const auto around = Physics::OverlapSphere(point, kRoomFromObstacles, LayerMask::All(), Triggers::Skip);
    return std::none_of(around.begin(), around.end(), [](const auto& each) { return TrafficCar::IsObstacle(*each); });
}

}  // namespace

Traffic::Traffic() = default;
Traffic::~Traffic() = default;

void Traffic::AtCreation() { current = this; }

void Traffic::Initialize(Object& tracked) {
    // A further call keeps the running flow and its cars, and only changes what is tracked.
    if (current && !current->flow_) current->flow_ = std::make_unique<TrafficFlow>(current->lanes);
    SetTracked(tracked);
}

void Traffic::Dispose() {
    if (!IsInitialized()) return;
    // The cars are read before the flow is reset, since Cars returns nothing without it.
    for (const auto& cars :
         {Cars(), std::exchange(current->spareCars_, {}), std::exchange(current->removedCars_, {})}) {
        for (const Ref<TrafficCar>& car : cars) {
            if (car) car->object.Destroy();
        }
    }
    current->flow_.reset();
}

bool Traffic::IsInitialized() { return current && current->flow_; }

void Traffic::SetTracked(Object& tracked) {
    if (current) current->tracked_ = tracked;
}

// The car's object lives on in removedCars_ until Recycle finds it switched off, and keeps it as a
// spare, or too far away, and destroys it.
void Traffic::RemoveCar(TrafficCar& car) {
    if (IsInitialized() && current->flow_->Remove(car)) current->removedCars_.emplace_back(car);
}

std::vector<Ref<TrafficCar>> Traffic::Cars() {
    return IsInitialized() ? current->flow_->Cars() : std::vector<Ref<TrafficCar>>();
}

void Traffic::EachFrame() {
    if (!flow_ || !tracked_ || Time::Delta() <= 0) return;
    Recycle();
    // Ordinary spawning rests in a frame in which a car for the person was added or had a fit
    // spot.
    if (!flow_->WantsCarForThePerson() || !TrySpawnForThePerson()) {
        for (int attempt = 0; attempt < kSpotsTriedEachFrame; ++attempt) TrySpawn();
    }
    // Someone on foot may be waiting for a car; one who drives is not.
    std::optional<Vec3> person;
    if (!tracked_->Get<TrafficCar>()) person = tracked_->Position();
    flow_->Advance(Time::Delta(), person);
}

// Heights are left out. It needs tracked_, which EachFrame checks before anything here uses it.
float Traffic::DistanceFromTracked(Vec3 point) const { return Length(WithY(point - tracked_->Position(), 0)); }

void Traffic::Recycle() {
    for (const Ref<TrafficCar>& car : flow_->Cars()) {
        // A car out of range is switched off first, and leaves the flow in the same pass if it
        // then no longer runs.
        if (car->IsRunning() && DistanceFromTracked(car->object.Position()) > recycleDistance) {
            car->object.SetActive(false);
        }
        if (!car->IsRunning()) RemoveCar(*car);
    }
    // A removed car that is still switched on and within range stays listed and is looked at again
    // next frame. One that was destroyed drops out once its Ref is empty.
    std::erase_if(removedCars_, [this](const Ref<TrafficCar>& car) {
        if (!car) return true;
        if (!car->object.IsActiveSelf()) {
            spareCars_.push_back(car);
            return true;
        }
        if (DistanceFromTracked(car->object.Position()) > recycleDistance) car->object.Destroy();
        return false;
    });
}

void Traffic::TrySpawn() {
    const std::vector<RoadSpot>& spots = flow_->Network().Spots();
    const std::vector<Ref<TrafficCar>> cars = flow_->Cars();
    if (std::ssize(cars) >= carCount || spots.empty() || carTemplates.empty()) return;
    const RoadSpot spot = spots[flow_->Chance().Range(0, static_cast<int>(spots.size()))];
    // An unfit spot just uses up this attempt, and EachFrame makes several.
    if (IsFitForNewCar(spot, cars)) AddCar(spot);
}

// Only spots that are fit for a new car are drawn from, since there may be few.
bool Traffic::TrySpawnForThePerson() {
    std::vector<RoadSpot> spots = flow_->SpotsSoonByThePerson();
    if (spots.empty() || carTemplates.empty()) return false;
    const std::vector<Ref<TrafficCar>> cars = flow_->Cars();
    std::erase_if(spots, [&](const RoadSpot& spot) { return !IsFitForNewCar(spot, cars); });
    if (spots.empty()) return false;
    // A car for the person may go beyond carCount. With a carCount of 20 and 3 extra, a 23rd car
    // can still be added, but not a 24th.
    if (std::ssize(cars) >= carCount + extraCarsForAPerson) return true;
    AddCar(spots[flow_->Chance().Range(0, static_cast<int>(spots.size()))], true);
    return true;
}

bool Traffic::IsFitForNewCar(RoadSpot spot, const std::vector<Ref<TrafficCar>>& cars) const {
    const Vec3 point = spot.road->PointAt(spot.distance);
    const float distance = DistanceFromTracked(point);
    // The range is tested before the costlier physics query. Keep farthestSpawn within
    // recycleDistance, or Recycle may switch a car off in the frame after it appears.
    return distance >= nearestSpawn && distance <= farthestSpawn && IsClear(point, cars);
}

void Traffic::AddCar(RoadSpot spot, bool isForThePerson) {
    TrafficCar& car = TakeSpareCar();
    flow_->Add(car, spot, isForThePerson);
    car.StartDriving();
    // Comes last, so that the enable hooks of a spare car run once the flow has it and
    // StartDriving is done.
    car.object.SetActive(true);
}

// New cars take the templates in turn, so that every kind is seen.
TrafficCar& Traffic::TakeSpareCar() {
    // The longest waiting spare goes first, and those destroyed meanwhile are dropped.
    while (!spareCars_.empty()) {
        const Ref<TrafficCar> car = spareCars_.front();
        spareCars_.erase(spareCars_.begin());
        if (car) return *car;
    }
    // With 3 templates and carsMade_ at 4, the template at index 1 is used. Both ways here have
    // checked that carTemplates is not empty, and each template must carry a TrafficCar.
    return *carTemplates[carsMade_++ % carTemplates.size()].Instantiate({.parent = object}).Get<TrafficCar>();
}
