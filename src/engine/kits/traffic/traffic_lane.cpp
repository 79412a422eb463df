#include "engine/kits/traffic/traffic_lane.h"

LightColor LightTiming::ColorAt(double time) const {
    const double turn = greenSeconds + kAmberSeconds + kAllRedSeconds;
    const double cycle = turn * phaseCount;
    const double sinceGreen = time + offsetSeconds - phase * turn;
    const double moment = sinceGreen - std::floor(sinceGreen / cycle) * cycle;
    if (moment < greenSeconds) return LightColor::Green;
    return moment < greenSeconds + kAmberSeconds ? LightColor::Amber : LightColor::Red;
}
