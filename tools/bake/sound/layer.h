// A layer is one line of a sound's recipe: a wave, shaped by an envelope and filters. See docs/sound.md.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bake/core/source.h"
#include "bake/sound/signal.h"

namespace bake {

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Pluck, Noise, Rumble, Crackle };

// "440", "A4", "F#3" or "Bb2", in hertz.
float ReadFrequency(const Field& field);

// A frequency that slides through its points, evenly over the length of a layer.
struct Glide {
    struct Point {
        float value;
        bool timesNote;  // a multiple of the note being played, not hertz
    };
    std::vector<Point> points;

    explicit operator bool() const { return !points.empty(); }
    float At(float progress, float noteHertz) const;
};

struct Layer {
    struct Wobble {
        float hertz = 0;
        float depth = 0;
    };
    struct Repeats {
        int count = 1;
        float interval = 0;
        float semitones = 0;  // added by each repeat
        float gain = 1;       // multiplied by each repeat
    };

    Wave wave;
    Glide pitch;
    float start, gain, pan;

    std::optional<float> length;  // without one, the layer lasts as long as its note
    float attack, hold, decay, sustain, release;

    Glide lowPass, highPass, bandPass;
    float resonance;
    std::vector<Vec3> vowels;  // three formants each, in hertz

    Wobble vibrato, tremolo;
    float fmRatio, fmIndex;
    float roughness, breath, drive;
    Repeats repeats;
    float scatter;
};

Layer ReadLayer(const Line& line);

struct Note {
    float hertz = 440;
    float seconds = 0.25f;
};

// The layer with all its repeats, from its own start, scaled to a peak of 1. The same seed gives the same samples.
Samples RenderLayer(const Layer& layer, Note note, uint64_t seed);

}  // namespace bake
