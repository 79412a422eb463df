// The roads of a city as plain data: one-way lanes, and the timing of the lights at their ends.
#pragma once

#include <optional>
#include <vector>

#include "base/math.h"

enum class LightColor { Red, Amber, Green };

// The phases of a crossing take turns: green, amber, then a moment of red for all. The colour depends on the time
// alone, so a lane and the lamp beside it agree by having equal timings.
struct LightTiming {
    static constexpr float kAmberSeconds = 2;
    static constexpr float kAllRedSeconds = 1.5f;

    int phase = 0;
    int phaseCount = 2;
    float greenSeconds = 8;
    float offsetSeconds = 0;  // the same for all lights of one crossing

    LightColor ColorAt(double time) const;
    // Zero while it is green.
    double SecondsUntilGreen(double time) const;
};

// A lane runs from the far side of one junction to the stop line of the next. Leave the junctions themselves out: the
// kit joins a lane's end to the start of each next lane by a curve, and lets cars whose curves cross take turns.
struct TrafficLane {
    std::vector<Vec3> points;  // at least two, at the height of a car's pivot
    std::vector<int> next;     // indices of lanes, of which a car picks one at random
    std::optional<LightTiming> light;
    float speed = 7;
};
