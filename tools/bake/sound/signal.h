// Buffers of samples, and what is done to them whole.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) { return size_t(std::max(0.0, seconds) * kSampleRate + 0.5); }
inline float Semitones(float count) { return std::exp2(count / 12); }

float Peak(const Samples& samples);
// Adds `source` from sample `start` on, growing the target as needed.
void AddInto(Samples& target, const Samples& source, size_t start, float gain);

// A resonant filter of 12 dB an octave, which stays stable while its frequency is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float hertz, float resonance);
    Output Pass(float input);

private:
    float gain_ = 0, damping_ = 1;
    float bandState_ = 0, lowState_ = 0;
};

// One or two channels of equal length, on their way to becoming a file.
class Mix {
public:
    explicit Mix(int channels) : channels_(channels) {}

    // A pan runs from -1, left, to 1, right.
    void Add(const Samples& samples, double atSeconds, float gain, float pan);
    void AddEcho(float delaySeconds, float feedback);
    void AddRoom(float amount, float ringSeconds);
    // Takes out what lies below hearing, which would only use up headroom.
    void RemoveOffset();
    // Folds whatever rings on past the end onto the start, so that the loop has no seam.
    void FoldIntoLoop(double seconds);
    void TrimSilentEnd();
    void ScaleToPeak(float decibels);

    float Peak() const;
    // 16-bit PCM.
    std::string ToWav() const;

private:
    size_t Length() const { return channels_.front().size(); }
    void Resize(size_t length);

    std::vector<Samples> channels_;
};

}  // namespace bake
