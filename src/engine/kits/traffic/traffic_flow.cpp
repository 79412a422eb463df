#include "engine/kits/traffic/traffic_flow.h"

#include "engine/kits/traffic/traffic_car.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

constexpr float kLookAhead = 25;
constexpr float kGapBetweenCars = 1.5f;
constexpr float kGentleBraking = 5;
// A turn is claimed this far before the point at which the car would have to brake for the line.
constexpr float kClaimLead = 1;
constexpr float kCrawlingSpeed = 0.5f;
// The car is laid on the road by its axles, which are this share of its length from its middle.
constexpr float kAxleShare = 0.3f;

float SpeedThatBrakesTo(float endSpeed, float distance) {
    return std::sqrt(endSpeed * endSpeed + 2 * kGentleBraking * std::max(distance, 0.0f));
}

float BrakingDistance(float speed) { return speed * speed / (2 * kGentleBraking); }

bool Contains(const std::vector<const Road*>& roads, const Road* road) {
    return std::find(roads.begin(), roads.end(), road) != roads.end();
}

// The few cars nearest a person on foot, along the roads, take the shortest way past him: someone who waits at the
// roadside soon sees a car come by, wherever he stands, and a crowd does not gather round him.
constexpr int kCarsDrawnToAPerson = 3;
// Until one of them is due to come by him within this time, a new car may appear where it will, counting the red
// lights on its way: a car that stands at a red light, or is first sent into one, keeps a person waiting as long
// as one that is far away.
constexpr float kSoonBySeconds = 9;
// Past this, one that stands anywhere but at a red light is not counted on.
constexpr float kLongestStandSeconds = 3;
// What a car loses as it sets off, against driving at the limit all the way.
constexpr float kSettingOffSeconds = 1;

// The turns out of one lane begin on top of each other.
bool AreOneQueue(const Road& a, const Road& b) { return &a == &b || (a.IsTurn() && a.from == b.from); }

}  // namespace

std::vector<Ref<TrafficCar>> TrafficFlow::Cars() const {
    std::vector<Ref<TrafficCar>> cars;
    for (const Trip& trip : trips_) {
        if (trip.car) cars.push_back(trip.car);
    }
    return cars;
}

void TrafficFlow::Add(TrafficCar& car, RoadSpot spot, bool isForThePerson) {
    Trip& trip = trips_.emplace_back(Trip{.car = car,
                                          .route = {spot.road},
                                          .distance = spot.distance,
                                          .isDrawn = isForThePerson,
                                          .isForThePerson = isForThePerson});
    ExtendRoute(trip);
    Place(trip);
}

bool TrafficFlow::Remove(const TrafficCar& car) {
    return std::erase_if(trips_, [&](const Trip& trip) { return trip.car.Get() == &car; }) > 0;
}

void TrafficFlow::Advance(float seconds, std::optional<Vec3> person) {
    std::erase_if(trips_, [](const Trip& trip) { return !trip.car; });
    DrawCarsTo(person);
    for (Trip& trip : trips_) Drive(trip, seconds);
}

void TrafficFlow::DrawCarsTo(std::optional<Vec3> person) {
    const Road* road = person ? network_.NearestLane(*person) : nullptr;
    if (road != goal_) {
        goal_ = road;
        waysToGoal_ = road ? network_.WaysTo(*road) : std::unordered_map<const Road*, float>();
    }
    if (goal_) goalAlong_ = goal_->DistanceAlong(*person);
    std::vector<std::pair<float, Trip*>> ways;
    std::vector<std::pair<float, Trip*>> sent;  // for him
    for (Trip& trip : trips_) {
        trip.isDrawn = false;
        const float way = goal_ ? WayToThePerson(trip) : INFINITY;
        trip.isForThePerson = trip.isForThePerson && way < INFINITY;
        if (way < INFINITY) (trip.isForThePerson ? sent : ways).emplace_back(way, &trip);
    }
    const auto drawn = std::min(ways.size(), static_cast<size_t>(kCarsDrawnToAPerson));
    std::ranges::partial_sort(ways, ways.begin() + drawn, {}, &std::pair<float, Trip*>::first);
    ways.resize(drawn);
    ways.insert(ways.end(), sent.begin(), sent.end());
    for (const auto& [way, trip] : ways) trip->isDrawn = true;
    // One that stands for what is ahead of it, for cars in the crossing or in a queue, may stand there for long; one
    // at a red light goes on when it turns green.
    const auto isSoonBy = [this](const auto& way) {
        const Trip& trip = *way.second;
        const bool isAtRedLight = trip.waitingFor && !IsGreen(*trip.waitingFor);
        const bool isStuck = trip.car->IsHeld() || (trip.stoodSeconds > 0 && trip.car->IsBlocked()) ||
                             (trip.stoodSeconds > kLongestStandSeconds && !isAtRedLight);
        return !isStuck && SecondsToThePerson({trip.route.front(), trip.distance}, &trip) <= kSoonBySeconds;
    };
    isCarSoonBy_ = !goal_ || std::any_of(ways.begin(), ways.end(), isSoonBy);
}

std::vector<RoadSpot> TrafficFlow::SpotsSoonByThePerson() const {
    std::vector<RoadSpot> spots;
    if (!goal_) return spots;
    for (const RoadSpot& spot : network_.Spots()) {
        if (SecondsToThePerson(spot) + kSettingOffSeconds <= kSoonBySeconds) spots.push_back(spot);
    }
    return spots;
}

// At the speed limit of each road, from the spot along the trip's route and on from its end by the shortest way, and
// waiting at each line until its light is green. The light at the end of the person's own lane is not on the way.
float TrafficFlow::SecondsToThePerson(RoadSpot start, const Trip* trip) const {
    if (!goal_) return INFINITY;
    const double now = Time::Now();
    double seconds = 0;
    const Road* road = start.road;
    float along = start.distance;
    for (size_t i = 0;; along = 0) {
        if (road == goal_) return along > goalAlong_ ? INFINITY : float(seconds + (goalAlong_ - along) / road->speed);
        if (WayToGoal(road) == INFINITY || seconds > kSoonBySeconds * 4) return INFINITY;
        seconds += std::max(road->Length() - along, 0.0f) / road->speed;
        if (trip && ++i < trip->route.size()) {
            road = trip->route[i];
        } else {
            trip = nullptr;
            road = *std::ranges::min_element(road->next, {}, [this](const Road* each) { return WayToGoal(each); });
        }
        // Into a turn, at the line.
        if (road->IsTurn() && road->from->light) seconds += road->from->light->SecondsUntilGreen(now + seconds);
    }
}

// Along the route that it has chosen so far, and on from its end by the shortest way.
float TrafficFlow::WayToThePerson(const Trip& trip) const {
    float way = -trip.distance;  // to the start of the road
    for (size_t i = 0; i < trip.route.size(); ++i) {
        const Road* road = trip.route[i];
        if (road == goal_) return i == 0 && trip.distance > goalAlong_ ? INFINITY : way + goalAlong_;
        if (i + 1 == trip.route.size()) return way + WayToGoal(road) + goalAlong_;
        way += road->Length();
    }
    return INFINITY;
}

float TrafficFlow::WayToGoal(const Road* road) const {
    const auto way = waysToGoal_.find(road);
    return way == waysToGoal_.end() ? INFINITY : way->second;
}

void TrafficFlow::Drive(Trip& trip, float seconds) {
    const float roomBehindCars = RoomBehindCars(trip);
    const float room = std::max(std::min(roomBehindCars, RoomBeforeStopLine(trip, roomBehindCars)), 0.0f);
    trip.waitedSeconds = trip.waitingFor ? trip.waitedSeconds + seconds : 0;
    trip.stoodSeconds = trip.car->Speed() < kCrawlingSpeed ? trip.stoodSeconds + seconds : 0;
    const float wantedSpeed =
        trip.car->IsHeld() || trip.car->IsBlocked() ? 0 : std::min(SpeedLimit(trip), SpeedThatBrakesTo(0, room));
    MoveOn(trip, std::min(trip.car->Advance(wantedSpeed, seconds), room));
    ExtendRoute(trip);
    Place(trip);
}

void TrafficFlow::ExtendRoute(Trip& trip) {
    float known = -trip.distance;
    for (const Road* road : trip.route) known += road->Length();
    while (known < kLookAhead && !trip.route.back()->next.empty()) {
        const std::vector<const Road*>& choices = trip.route.back()->next;
        const Road* choice = choices[chance_.Range(0, static_cast<int>(choices.size()))];
        if (trip.isDrawn) {
            choice = *std::ranges::min_element(choices, {}, [this](const Road* each) { return WayToGoal(each); });
        }
        trip.route.push_back(choice);
        known += trip.route.back()->Length();
    }
}

void TrafficFlow::MoveOn(Trip& trip, float distance) {
    trip.distance += distance;
    while (trip.route.size() > 1 && trip.distance >= trip.route.front()->Length()) {
        const Road* left = trip.route.front();
        trip.route.pop_front();
        trip.distance -= left->Length();
        std::erase(trip.claims, trip.behind);
        trip.behind = left;
    }
    if (trip.distance > trip.car->length / 2) std::erase(trip.claims, trip.behind);
}

Vec3 TrafficFlow::PointAhead(const Trip& trip, float ahead) {
    float distance = trip.distance + ahead;
    if (distance < 0 && trip.behind) return trip.behind->PointAt(trip.behind->Length() + distance);
    size_t road = 0;
    while (road + 1 < trip.route.size() && distance > trip.route[road]->Length())
        distance -= trip.route[road++]->Length();
    return trip.route[road]->PointAt(distance);
}

void TrafficFlow::Place(const Trip& trip) {
    const TrafficCar& car = *trip.car;
    const float axle = kAxleShare * car.length;
    car.object.SetPosition(PointAhead(trip, 0));
    car.object.SetRotation(LookRotation(PointAhead(trip, axle) - PointAhead(trip, -axle)));

    // Along the chord of the road ahead, at the height that it was given.
    if (!car.frontTrigger || !car.frontTrigger->object.Parent()) return;
    Object& trigger = car.frontTrigger->object;
    const Object& holder = *trigger.Parent();
    const Vec3 bumper = holder.ToLocal(PointAhead(trip, car.length / 2));
    const Vec3 reach = holder.ToLocal(PointAhead(trip, car.length / 2 + car.lookAhead));
    const Vec3 along = WithY(reach - bumper, 0);
    if (LengthSquared(along) < 1e-6f) return;
    trigger.SetLocalPosition(WithY((bumper + reach) * 0.5f, trigger.LocalPosition().y));
    trigger.SetLocalRotation(LookRotation(along));
}

float TrafficFlow::SpeedLimit(const Trip& trip) {
    float limit = trip.route.front()->speed;
    float start = -trip.distance;
    for (const Road* road : trip.route) {
        limit = std::min(limit, SpeedThatBrakesTo(road->speed, start));
        start += road->Length();
    }
    return limit;
}

float TrafficFlow::RoomBehindCars(const Trip& trip) const {
    float room = kLookAhead;
    float start = -trip.distance;
    for (const Road* road : trip.route) {
        for (const Trip& other : trips_) {
            const float ahead = start + other.distance;
            if (&other == &trip || ahead <= 0 || !AreOneQueue(*road, *other.route.front())) continue;
            room = std::min(room, ahead - (trip.car->length + other.car->length) / 2 - kGapBetweenCars);
        }
        start += road->Length();
    }
    return room;
}

float TrafficFlow::RoomBeforeStopLine(Trip& trip, float roomBehindCars) const {
    const float speed = trip.car->Speed();
    float room = -trip.distance - trip.car->length / 2;
    for (const Road* road : trip.route) {
        if (road->IsTurn()) {
            // A car that is held up short of the line asks again, since the light may have changed.
            if (room >= 0 && speed < kCrawlingSpeed) std::erase(trip.claims, road);
            if (!Contains(trip.claims, road)) {
                const bool isNextAtLine = room < BrakingDistance(speed) + kClaimLead && room < roomBehindCars;
                trip.waitingFor = isNextAtLine ? road : nullptr;
                if (!isNextAtLine || !MayEnter(trip, *road)) return room;
                trip.claims.push_back(road);
                trip.waitingFor = nullptr;
            }
        }
        room += road->Length();
    }
    return room;
}

bool TrafficFlow::MayEnter(const Trip& trip, const Road& turn) const {
    if (!IsGreen(turn)) return false;

    const auto isInTheWay = [&](const Trip& other) {
        const float roomBehindIt = other.distance - other.car->length / 2 - kGapBetweenCars;
        const bool blocksExit = other.route.front() == turn.next.front() && other.car->Speed() < kCrawlingSpeed &&
                                roomBehindIt < trip.car->length;
        const auto crosses = [&](const Road* claimed) { return Contains(turn.conflicts, claimed); };
        // Or a stream of cars that turn across its way could keep a car waiting through green after green.
        const bool hasPriority = other.waitingFor && crosses(other.waitingFor) && IsGreen(*other.waitingFor) &&
                                 other.waitedSeconds > trip.waitedSeconds;
        return &other != &trip &&
               (blocksExit || hasPriority || std::any_of(other.claims.begin(), other.claims.end(), crosses));
    };
    return std::none_of(trips_.begin(), trips_.end(), isInTheWay);
}

bool TrafficFlow::IsGreen(const Road& turn) {
    const std::optional<LightTiming>& light = turn.from->light;
    return !light || light->ColorAt(Time::Now()) == LightColor::Green;
}
