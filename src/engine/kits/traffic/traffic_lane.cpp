/*
 * Works out a light's colour, and the wait for green, from the time alone, by its place in the
 * cycle.
 */
#include "engine/kits/traffic/traffic_lane.h"

namespace {

// Seconds since this light last turned green, and the length of its cycle.
std::pair<double, double> MomentOfCycle(const LightTiming& light, double time) {
    const double turn = light.greenSeconds + LightTiming::kAmberSeconds + LightTiming::kAllRedSeconds;
    const double cycle = turn * light.phaseCount;
    const double sinceGreen = time + light.offsetSeconds - light.phase * turn;
    // Floor keeps the moment from zero up to the cycle, for negative times too: with the defaults,
    // phase 1 at time 0 gives -11.5, which becomes 11.5 of 23.
    return {sinceGreen - std::floor(sinceGreen / cycle) * cycle, cycle};
}

}  // namespace

LightColor LightTiming::ColorAt(double time) const {
    const double moment = MomentOfCycle(*this, time).first;
    if (moment < greenSeconds) return LightColor::Green;
    return moment < greenSeconds + kAmberSeconds ? LightColor::Amber : LightColor::Red;
}

double LightTiming::SecondsUntilGreen(double time) const {
    const auto [moment, cycle] = MomentOfCycle(*this, time);
    return moment < greenSeconds ? 0 : cycle - moment;
}
