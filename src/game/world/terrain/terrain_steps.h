// The pipeline that turns a place into an altitude. Each step changes a running value, and may read earlier steps.
#pragma once

#include <span>
#include <string_view>

#include "game/world/terrain/noise_tools.h"

enum class TerrainStepType {
    SampleHeightMapTexture = 0,
    SampleRidgeNoiseFromTexture,
    SampleHeightMapFractal,
    Constant = 100,
    Copy,
    Random,
    Invert,
    Shift,
    BeachMask,
    AddAndMultiply = 200,
    MultiplyAndAdd,
    Exponential,
    Threshold,
    FlattenOrRaise,
    Island,
    BlendAdditive = 300,
    BlendMultiply,
    Clamp,
    Select,
    Fill,
    Test,
};

// Throws FormatError for an unknown name.
TerrainStepType StepTypeNamed(std::string_view name);

struct StepData {
    TerrainStepType operation = TerrainStepType::Constant;
    bool enabled = true;
    NoiseField noise;
    float frecuency = 1;  // texels to a block
    float noiseRangeMin = 0, noiseRangeMax = 1;
    int octaves = 1;
    float persistence = 0.5f, lacunarity = 2;
    int inputIndex0 = 0, inputIndex1 = 0;
    float threshold = 0, thresholdShift = 0, thresholdParam = 0;
    float param = 0, param2 = 0;
    float weight0 = 1, weight1 = 1;
    float min = 0, max = 1;
    double value = 0;  // its last result
};

struct StepsResult {
    double altitude = 0;
    bool allowsBeach = true;
};

// Every input index must name a step.
StepsResult RunTerrainSteps(std::span<StepData> steps, double x, double z, float maxHeight);
