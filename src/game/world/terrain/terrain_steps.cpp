/*
 * Computes an altitude by passing one running value through a list of steps. For an enabled step,
 * RunTerrainSteps hands Evaluate the running value and the stored values of two input steps, and
 * takes what it returns as the new running value. Results are kept in the steps themselves, so one
 * list can serve only one run at a time.
 */
#include "game/world/terrain/terrain_steps.h"

#include <map>

#include "base/text.h"
#include "game/world/terrain/world_rand.h"

namespace {

double Sample(const StepData& step, double x, double z) {
    const bool ridge = step.operation == TerrainStepType::SampleRidgeNoiseFromTexture;
    const int octaves = step.operation == TerrainStepType::SampleHeightMapFractal ? std::max(step.octaves, 1) : 1;
    double sum = 0, weights = 0, amplitude = 1, frequency = step.frecuency;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * NoiseTools::GetNoiseValueBilinear(step.noise, frequency * x, frequency * z, ridge);
        weights += amplitude;
        amplitude *= step.persistence;
        frequency *= step.lacunarity;
    }
    // Dividing by the weights keeps the range whatever the octaves: samples of 0.6 and 0.3 with
    // persistence 0.5 give 0.75 / 1.5 = 0.5, which a range of -1 to 1 turns into 0.
    return step.noiseRangeMin + sum / weights * (step.noiseRangeMax - step.noiseRangeMin);
}

struct StepInput {
    double x, z, maxHeight;
    double running, in0, in1;
};

double Evaluate(const StepData& step, const StepInput& input) {
    const auto [x, z, maxHeight, v, in0, in1] = input;
    // Tests the first input, not the running value; Clamp below applies the same bounds to the
    // running value.
    const bool isWithin = in0 >= step.min && in0 <= step.max;
    switch (step.operation) {
        using enum TerrainStepType;
        case SampleHeightMapTexture:
        case SampleRidgeNoiseFromTexture:
        case SampleHeightMapFractal: return Sample(step, x, z);
        case Constant: return step.param;
        case Copy: return in0;
        case Random: return WorldRand::GetValue(x, z);
        case Invert: return 1 - v;
        case Shift: return v + step.param;
        case BeachMask: return v;
        case AddAndMultiply: return (v + step.param) * step.param2;
        case MultiplyAndAdd: return v * step.param + step.param2;
        case Exponential: return std::pow(v, step.param);
        case Threshold: return in0 < step.threshold ? step.thresholdParam : in0 + step.thresholdShift;
        case FlattenOrRaise:
            // With a threshold and parameter of 0.5, 0.7 becomes 0.6; a parameter above 1 raises
            // instead.
            return v < step.threshold ? v : step.threshold + (v - step.threshold) * step.thresholdParam;
        // Here param is a radius in blocks round the origin. 100 blocks beyond it, with param2 0.5
        // and maxHeight 100, the altitude falls by 0.5.
        case Island: return v - std::max(std::hypot(x, z) - step.param, 0.0) * step.param2 / maxHeight;
        case BlendAdditive: return step.weight0 * in0 + step.weight1 * in1;
        case BlendMultiply: return in0 * in1;
        // The enumerator Clamp hides the function of that name here, hence the global scope.
        case Clamp: return ::Clamp(v, step.min, step.max);
        case Select: return isWithin ? in0 : step.thresholdParam;
        case Fill: return isWithin ? step.thresholdParam : v;
        case Test: return isWithin;
    }
    // Reached for a value that no case names: the step then changes nothing.
    return v;
}

}  // namespace

TerrainStepType StepTypeNamed(std::string_view name) {
    using enum TerrainStepType;
    static const std::map<std::string_view, TerrainStepType> kTypes = {
        {"SampleHeightMapTexture", SampleHeightMapTexture},
        {"SampleRidgeNoiseFromTexture", SampleRidgeNoiseFromTexture},
        {"SampleHeightMapFractal", SampleHeightMapFractal},
        {"Constant", Constant},
        {"Copy", Copy},
        {"Random", Random},
        {"Invert", Invert},
        {"Shift", Shift},
        {"BeachMask", BeachMask},
        {"AddAndMultiply", AddAndMultiply},
        {"MultiplyAndAdd", MultiplyAndAdd},
        {"Exponential", Exponential},
        {"Threshold", Threshold},
        {"FlattenOrRaise", FlattenOrRaise},
        {"Island", Island},
        {"BlendAdditive", BlendAdditive},
        {"BlendMultiply", BlendMultiply},
        {"Clamp", Clamp},
        {"Select", Select},
        {"Fill", Fill},
        {"Test", Test}};
    const auto found = kTypes.find(name);
    // Names must match exactly, case included.
    if (found == kTypes.end()) throw FormatError(Concat("Unknown terrain step: ", name));
    return found->second;
}

StepsResult RunTerrainSteps(std::span<StepData> steps, double x, double z, float maxHeight) {
    StepsResult result;
    for (StepData& step : steps) {
        if (step.enabled) {
            const double in0 = steps[step.inputIndex0].value;
            result.altitude = Evaluate(step, {x, z, maxHeight, result.altitude, in0, steps[step.inputIndex1].value});
            // The mask leaves the altitude alone; once one has ruled out a beach, no later step
            // allows it again.
            if (step.operation == TerrainStepType::BeachMask && in0 > step.threshold) result.allowsBeach = false;
        }
        // Stored for a disabled step too, which thereby passes the running value on to those that
        // read it. An input naming its own step or a later one would read the previous run's
        // result.
        step.value = result.altitude;
    }
    return result;
}
