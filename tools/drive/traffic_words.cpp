// Words for the city's traffic.

#include "base/text.h"
#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/kits/traffic/traffic.h"
#include "engine/kits/traffic/traffic_car.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace drive {
namespace {

// So near the end of its lane, a car stands at the stop line or next in the queue behind it.
constexpr float kAtTheLine = 7;
constexpr float kDrivenOff = 10;

// The car that was last seen waiting, and where.
Ref<TrafficCar> waiting;
Vec3 waitedAt;

Check WaitsAtRed() {
    return [] {
        const Ref<Traffic> traffic = Scene::FindComponent<Traffic>();
        const std::vector<Ref<TrafficCar>> cars = Traffic::Cars();
        if (!traffic) return Finding{false, "there is no traffic"};
        for (const Ref<TrafficCar>& car : cars) {
            for (const TrafficLane& lane : traffic->lanes) {
                const bool isRed = lane.light && lane.light->ColorAt(Time::Now()) == LightColor::Red;
                if (!isRed || car->Speed() > 0 || Distance(car->object.Position(), lane.points.back()) > kAtTheLine)
                    continue;
                waiting = car;
                waitedAt = car->object.Position();
                return Finding{true, ""};
            }
        }
        return Finding{false, Concat(cars.size(), " cars, none of them waiting at a red light")};
    };
}

Check DrivesOff() {
    return [] {
        if (!waiting) return Finding{false, "no car has waited at a red light"};
        const float moved = Distance(waiting->object.Position(), waitedAt);
        return Finding{moved > kDrivenOff, Concat("it has moved ", moved)};
    };
}

// `waiting`: a car stands at a red light. `gone`: the car that was last found so has driven on.
Check TrafficIs(Session&, Words& words) {
    if (words.Accept("waiting")) return WaitsAtRed();
    if (words.Accept("gone")) return DrivesOff();
    words.Reject("waiting or gone");
}

const Vocabulary<Condition> kConditions = {{"traffic waiting|gone", TrafficIs}};

}  // namespace
}  // namespace drive
