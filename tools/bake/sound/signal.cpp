/*
 * Does the arithmetic on finished buffers: summing, filtering, echo, room, looping, levels and the
 * WAV encoding. Mix keeps its channels at one length by adding to or resizing all of them
 * together, which Length relies on when it looks at the first alone. Effects that ring on lengthen
 * the mix before they run, as they write only within the buffer they find. Levels are free to pass
 * 1 until ScaleToPeak, which must come before ToWav.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/math.h"

namespace bake {
namespace {

constexpr float kSilence = 0.001f;  // 60 dB below the peak

// The delays share no factor, so that their echoes never line up into a tone.
constexpr std::array kRoomEchoDelays{1051, 1237, 1399, 1571, 1733, 1907};
constexpr std::array kRoomDiffuserDelays{211, 367, 523};
constexpr int kRoomSideOffset = 38;  // makes the right channel's room differ from the left's

// Returns the echoes alone, without the dry sound, in a buffer as long as the input. The feedback
// is chosen so that the passes made within ringSeconds multiply to kSilence: a delay of 1051 and
// 0.9 seconds give about 0.83 a pass.
Samples Ring(const Samples& dry, size_t delay, float ringSeconds) {
    constexpr float kBrightness = 0.55f;
    const float feedback = std::pow(kSilence, delay / (ringSeconds * kSampleRate));
    Samples wet(dry.size());
    float softened = 0;
    for (size_t i = delay; i < dry.size(); ++i) {
        // A low-pass inside the loop, so high tones die away sooner than low ones, as in a real
        // room.
        softened += (wet[i - delay] - softened) * kBrightness;
        wet[i] = dry[i - delay] + softened * feedback;
    }
    return wet;
}

// An all-pass filter: it smears each echo in time and leaves the tone alone.
Samples Diffuse(const Samples& input, size_t delay) {
    constexpr float kFeedback = 0.6f;
    Samples output(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        output[i] = -kFeedback * input[i] + (i < delay ? 0 : input[i - delay] + kFeedback * output[i - delay]);
    }
    return output;
}

// 44100 is 0xAC44 and becomes 44 AC 00 00. A negative sample arrives wrapped to unsigned, so its
// low two bytes are its 16-bit two's complement.
void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
}

}  // namespace

float Peak(const Samples& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void AddInto(Samples& target, const Samples& source, size_t start, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

// The tangent shoots up towards half the sample rate, so the frequency is capped at 0.45 of it,
// 19845 Hz. The state is left alone, which lets a sound be retuned while it runs.
void Filter::Tune(float hertz, float resonance) {
    gain_ = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
    damping_ = 1 / resonance;
}

Filter::Output Filter::Pass(float input) {
    // Solves for the high output with this sample's own feedback included, which is where the
    // division comes from. The states must be updated after all three outputs are known.
    const float high = (input - (damping_ + gain_) * bandState_ - lowState_) / (1 + gain_ * (damping_ + gain_));
    const float band = gain_ * high + bandState_;
    const float low = gain_ * band + lowState_;
    bandState_ = gain_ * high + band;
    lowState_ = gain_ * band + low;
    // The damping scales the band to a gain of 1 at its centre, whatever the resonance.
    return {.low = low, .band = band * damping_, .high = high};
}

void Mix::Add(const Samples& samples, double atSeconds, float gain, float pan) {
    // Keeps the power constant across the pan: the centre gives both sides 0.71, and the far left
    // gives 1 and 0. A single channel ignores the pan.
    const float angle = (Clamp(pan, -1, 1) + 1) * kPi / 4;
    const std::array shares{std::cos(angle), std::sin(angle)};
    for (size_t side = 0; side < channels_.size(); ++side) {
        AddInto(channels_[side], samples, SampleCount(atSeconds), channels_.size() == 1 ? gain : gain * shares[side]);
    }
}

void Mix::AddEcho(float delaySeconds, float feedback) {
    const size_t delay = SampleCount(delaySeconds);
    // Makes room for the echoes down to 60 dB: a feedback of 0.5 needs 10 of them.
    Resize(Length() + delay * CeilToInt(std::log(kSilence) / std::log(feedback)));
    for (Samples& channel : channels_) {
        // Runs forwards in place, so it reads samples that already hold echoes, and one addition
        // yields the whole series.
        for (size_t i = delay; i < channel.size(); ++i) channel[i] += channel[i - delay] * feedback;
    }
}

void Mix::AddRoom(float amount, float ringSeconds) {
    Resize(Length() + SampleCount(ringSeconds));
    int offset = 0;
    for (Samples& channel : channels_) {
        Samples wet;
        // The echoes run side by side on the dry channel, and the diffusers then follow one
        // another on their sum. The channel itself is changed only at the end.
        for (int delay : kRoomEchoDelays) AddInto(wet, Ring(channel, delay + offset, ringSeconds), 0, 1);
        for (int delay : kRoomDiffuserDelays) wet = Diffuse(wet, delay + offset);
        AddInto(channel, wet, 0, amount / kRoomEchoDelays.size());
        offset += kRoomSideOffset;
    }
}

void Mix::RemoveOffset() {
    constexpr float kLowestHertz = 25;
    constexpr float kSettlingSeconds = 0.05f;
    Resize(Length() + SampleCount(kSettlingSeconds));
    for (Samples& channel : channels_) {
        // Each channel needs a fresh filter, or the end of one would leak into the start of the
        // next.
        Filter filter;
        filter.Tune(kLowestHertz, 0.7f);
        for (float& sample : channel) sample = filter.Pass(sample).high;
    }
}

void Mix::FoldIntoLoop(double seconds) {
    const size_t length = SampleCount(seconds);
    for (Samples& channel : channels_) {
        // With a length of 100, sample 250 lands on 50. A mix shorter than the loop is padded with
        // silence by the Resize below.
        for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    }
    Resize(length);
}

void Mix::TrimSilentEnd() {
    const float threshold = Peak() * kSilence;
    size_t length = 0;
    for (const Samples& channel : channels_) {
        auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float x) { return std::abs(x) > threshold; });
        // The distance from rend counts the samples up to the last loud one. The longer channel
        // decides for both.
        length = std::max<size_t>(length, channel.rend() - last);
    }
    Resize(length);
}

void Mix::ScaleToPeak(float decibels) {
    const float factor = std::pow(10.0f, decibels / 20) / Peak();
    for (Samples& channel : channels_) {
        for (float& sample : channel) sample *= factor;
    }
}

float Mix::Peak() const {
    float peak = 0;
    for (const Samples& channel : channels_) peak = std::max(peak, bake::Peak(channel));
    return peak;
}

std::string Mix::ToWav() const {
    // After the RIFF size come 36 bytes before the samples: WAVE, the 24-byte format chunk and the
    // 8-byte data header.
    constexpr uint32_t kHeaderRest = 36, kFormatSize = 16, kPcm = 1, kBits = 16;
    const uint32_t frameSize = channels_.size() * kBits / 8;
    const uint32_t dataSize = Length() * frameSize;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderRest + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatSize, 4);
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, channels_.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, kBits, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (size_t i = 0; i < Length(); ++i) {
        for (const Samples& channel : channels_) AppendLittleEndian(bytes, std::lround(channel[i] * INT16_MAX), 2);
    }
    return bytes;
}

void Mix::Resize(size_t length) {
    for (Samples& channel : channels_) channel.resize(length);
}

}  // namespace bake
