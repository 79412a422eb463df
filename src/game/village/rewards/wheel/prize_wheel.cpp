/*
 * Draws a prize by weight and turns the wheel to it. One draw fixes both the angle and the slot,
 * through StepFor, so the picture and the result agree.
 */
#include "game/village/rewards/wheel/prize_wheel.h"

#include <array>

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/screens/prefs_utils.h"

namespace {

// The chance in percent that the wheel turns by so many slots beyond its full turns.
constexpr std::array<int, PrizeWheel::kSlots> kStepWeights{5, 14, 14, 14, 14, 14, 15, 10};

constexpr int kFewestTurns = 4, kMostTurns = 6;
constexpr float kShortestSeconds = 5, kSecondsPerExtraTurn = 0.5f;
constexpr int kJitterDegrees = 18;

// Takes the weights off the draw in turn: 20 loses 5, then 14, and the remaining 1 falls in step
// 2. The weights must add up to 100, or high draws would run off the table.
int StepFor(int draw) {
    int step = 0;
    while (draw >= kStepWeights.at(step)) draw -= kStepWeights[step++];
    return step;
}

}  // namespace

// Slots run clockwise and so does the turn, so two steps bring slot 6 under the pointer.
int PrizeWheel::SlotFor(int draw) { return (kSlots - StepFor(draw)) % kSlots; }

int PrizeWheel::Spin(std::function<void(int)> onStop) {
    const int draw = Random::Range(0, 100), step = StepFor(draw);
    const int turns = Random::Range(kFewestTurns, kMostTurns + 1);
    // Stays below half a slot, 22.5 degrees, so the pointer never strays into a neighbour.
    const int jitter = Random::Range(-kJitterDegrees, kJitterDegrees);
    Log::Info(Format("check: per={0}, idx={1}, dg={2}, sp={3}", draw, step, jitter, turns));

    if (PrefsUtils::isSoundEnable()) sound->Play();
    const float degrees = static_cast<float>(jitter + 360 * turns) + kSlotDegrees * static_cast<float>(step);
    const float seconds = kShortestSeconds + kSecondsPerExtraTurn * static_cast<float>(turns - kFewestTurns);
    TweenLocalRotation(object, Vec3(0, 0, -degrees), seconds, TurnWay::Whole)
        .WithEase(Ease::OutQuart)
        .OnComplete([onStop = std::move(onStop), draw] { onStop(SlotFor(draw)); });
    return SlotFor(draw);
}

void PrizeWheel::RestOn(int slot) {
    // The outer remainder keeps slot 0 at step 0 rather than 8.
    const int step = (kSlots - slot % kSlots) % kSlots;
    object.SetLocalEuler(Vec3(0, 0, -kSlotDegrees * static_cast<float>(step)));
}
