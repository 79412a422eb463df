/*
 * Holds the engine's clocks in one shared state, which BeginFrame advances and the getters read.
 * After BeginFrame, NextPhysicsStep has to be called until it returns false: each true result uses
 * up one step of the gathered time, and the false one switches Delta back to the frame's own
 * length.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <atomic>

namespace {

// Without this, frame times whose rounded sum falls a hair short of a step would put that step off
// to the next frame.
constexpr double kRoundingSlack = 1e-6;

struct {
    std::atomic<double> now = 0;  // other threads may schedule by it
    double unscaledNow = 0, realNow = 0;
    double unstepped = 0;
    float delta = 0, unscaledDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    int holds = 0;
    bool inPhysicsStep = false;
} state;

}  // namespace

float Time::Delta() { return state.inPhysicsStep ? kPhysicsStep : state.delta; }
double Time::Now() { return state.now; }
float Time::UnscaledDelta() { return state.unscaledDelta; }
double Time::UnscaledNow() { return state.unscaledNow; }
double Time::RealNow() { return state.realNow; }
int64_t Time::FrameNumber() { return state.frame; }
float Time::Scale() { return state.scale; }
void Time::SetScale(float scale) { state.scale = std::max(scale, 0.0f); }
// The slack can leave unstepped slightly below zero, hence the lower clamp.
float Time::PhysicsLag() { return std::clamp(static_cast<float>(state.unstepped / kPhysicsStep), 0.0f, 1.0f); }

Time::Hold::Hold() { ++state.holds; }
Time::Hold::~Hold() { --state.holds; }
bool Time::IsHeld() { return state.holds > 0; }

void Time::Restart() {
    state.now = 0;
    state.unscaledNow = state.realNow = state.unstepped = 0;
    state.delta = state.unscaledDelta = 0;
    state.scale = 1;
    state.frame = 0;
    state.inPhysicsStep = false;
}

void Time::BeginFrame(double realSeconds) {
    // At scale 0.5, a frame of 0.25 s adds 0.25 to realNow, 0.1 to unscaledNow and 0.05 to now.
    const double unscaled = std::min<double>(realSeconds, kLongestFrame);
    const double scaled = IsHeld() ? 0 : unscaled * state.scale;
    ++state.frame;
    state.realNow += realSeconds;
    state.unscaledNow += unscaled;
    state.now += scaled;
    state.unstepped += scaled;
    state.unscaledDelta = static_cast<float>(unscaled);
    state.delta = static_cast<float>(scaled);
}

bool Time::NextPhysicsStep() {
    state.inPhysicsStep = state.unstepped + kRoundingSlack >= kPhysicsStep;
    if (state.inPhysicsStep) state.unstepped -= kPhysicsStep;
    return state.inPhysicsStep;
}
