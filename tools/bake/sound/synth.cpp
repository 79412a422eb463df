// Turns a layer into samples.
#include <array>
#include <random>

#include "bake/sound/layer.h"

namespace bake {
namespace {

// The random wander in RenderOnce moves at this pace too, so another value changes the sound of
// rough layers and not just the cost.
constexpr size_t kSamplesPerTuning = 16;  // glides, filters and the vibrato move this often
constexpr float kSampleSeconds = 1.0f / kSampleRate;

// Takes turns, not radians. Whole turns are dropped while still in double, so long sounds lose no
// precision.
float Sine(double turns) { return std::sin(2 * kPi * float(turns - std::floor(turns))); }

// The generator's output is fixed by the standard, unlike that of its distributions.
class Dice {
public:
    // Mixes both halves of the seed into the 32 bits that the generator takes.
    explicit Dice(uint64_t seed) : generator_(uint32_t(seed ^ seed >> 32)) {}

    float Unit() { return generator_() / float(std::mt19937::max()); }
    float Signed() { return Unit() * 2 - 1; }

private:
    std::mt19937 generator_;
};

// Makes one sample per call and carries its state from one to the next. The dice are shared with
// the rest of the render, so adding or reordering a draw changes all the random samples after it.
class Oscillator {
public:
    Oscillator(Wave wave, Dice& dice) : wave_(wave), dice_(dice) {}

    // `bend` shifts the phase of the periodic waves, in turns.
    float Next(float hertz, float bend) {
        // The share of a turn made in one sample. The cap at 0.5 is half the sample rate, and it
        // also keeps a pluck's period at 2 samples or more.
        const float step = std::min(hertz * kSampleSeconds, 0.5f);
        // The bend is added to a copy, so it shifts this sample without building up in phase_.
        const float phase = Wrapped(phase_ + bend);
        phase_ = Wrapped(phase_ + step);
        switch (wave_) {
            case Wave::Sine: return Sine(phase);
            case Wave::Triangle: return 1 - 4 * std::abs(Wrapped(phase + 0.25f) - 0.5f);
            // Two saws half a turn apart differ by 1 in one half and by -1 in the other, and keep
            // their rounded jumps. The pulse below does the same with 0.2 of a turn, giving 0.4
            // and -1.6, which average to 0.
            case Wave::Square: return Saw(Wrapped(phase + 0.5f), step) - Saw(phase, step);
            case Wave::Pulse: return Saw(Wrapped(phase + 0.2f), step) - Saw(phase, step);
            case Wave::Saw: return -Saw(phase, step);  // falling, so that it adds to a sine of its pitch
            case Wave::Pluck: return Pluck(1 / step);
            case Wave::Noise: return dice_.Signed();
            // A leaky sum of noise, which favours low tones. The leak bounds it at 0.1 / 0.005 =
            // 20.
            case Wave::Rumble: return memory_ = memory_ * 0.995f + dice_.Signed() * 0.1f;
            // The step serves as the chance of a burst, so the pitch is the average number of
            // bursts a second.
            case Wave::Crackle: return Crackle(step);
        }
    }

private:
    static double Wrapped(double turns) { return turns - std::floor(turns); }

    // The jump is rounded over two samples, or its overtones would fold back as false notes.
    static float Saw(float phase, float step) {
        // Not 0 only within one step after the jump, as `before` is within one step ahead of it.
        // At phase 0 the value is -1 + 1 = 0, the middle of the jump.
        const float after = std::max(0.0f, 1 - phase / step);
        const float before = std::max(0.0f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    // A string: one period of a pluck goes round a delay that dulls it a little on each pass.
    float Pluck(float period) {
        // The string keeps every sample made so far, and this is the place one period back. For a
        // period of 100, samples 0 to 100 are the pluck itself; from then on place is at least 1,
        // as averaged() also reads the sample before its index.
        const float place = string_.size() - period + 0.5f;  // the averaging below adds half a sample
        if (place < 1) {
            const float along = string_.size() / period;
            constexpr float kPluckedAt = 0.2f;
            // A fifth of the period at 0.8 and the rest at -0.2 average to 0, so no constant
            // offset goes round the string.
            return string_.emplace_back((along < kPluckedAt ? 1 - kPluckedAt : -kPluckedAt) + dice_.Signed() * 0.15f);
        }
        const auto index = size_t(place);
        auto averaged = [&](size_t i) { return (string_[i] + string_[i - 1]) / 2; };
        return string_.emplace_back(Lerp(averaged(index), averaged(index + 1), place - index));
    }

    // Tiny bursts of noise at random moments, most of them faint.
    float Crackle(float chance) {
        // A burst halves in about 46 samples, roughly a millisecond.
        memory_ *= 0.985f;
        if (dice_.Unit() < chance) memory_ += std::pow(dice_.Unit(), 2.0f);
        return memory_ * dice_.Signed();
    }

    Wave wave_;
    Dice& dice_;
    double phase_ = 0;
    float memory_ = 0;
    Samples string_;
};

// Runs the filters that the layer asks for. Tune and Pass must test the same conditions, because a
// low or band output stays at 0 until its filter is tuned.
class FilterChain {
public:
    explicit FilterChain(const Layer& layer) : layer_(layer) {}

    void Tune(float progress, float noteHertz) {
        if (layer_.lowPass) low_.Tune(layer_.lowPass.At(progress, noteHertz), layer_.resonance);
        if (layer_.highPass) high_.Tune(layer_.highPass.At(progress, noteHertz), layer_.resonance);
        if (layer_.bandPass) band_.Tune(layer_.bandPass.At(progress, noteHertz), layer_.resonance);
        if (!layer_.vowels.empty()) TuneMouth(progress);
    }

    float Pass(float sample) {
        if (!layer_.vowels.empty()) {
            // The three formants hear the same input side by side and are summed, unlike the
            // filters below, which follow one another.
            sample =
                mouth_[0].Pass(sample).band + 0.7f * mouth_[1].Pass(sample).band + 0.3f * mouth_[2].Pass(sample).band;
        }
        if (layer_.bandPass) sample = band_.Pass(sample).band;
        if (layer_.highPass) sample = high_.Pass(sample).high;
        if (layer_.lowPass) sample = low_.Pass(sample).low;
        return sample;
    }

private:
    void TuneMouth(float progress) {
        constexpr std::array kResonances{4.0f, 7.0f, 9.0f};
        const size_t last = layer_.vowels.size() - 1;
        // With three vowels, progress 0.75 gives 1.5, halfway from the second to the third. A
        // single vowel gives 0 throughout, and the min below keeps the next index inside the list.
        const float place = progress * last;
        const auto index = size_t(place);
        const Vec3 formants = Lerp(layer_.vowels[index], layer_.vowels[std::min(index + 1, last)], place - index);
        for (int i = 0; i < 3; ++i) mouth_[i].Tune(formants[i], kResonances[i]);
    }

    const Layer& layer_;
    Filter low_, high_, band_;
    std::array<Filter, 3> mouth_;
};

float Duration(const Layer& layer, Note note) { return layer.length.value_or(note.seconds + layer.release); }

// With a length, the level fades from the end of attack and hold to the end of the layer. Without
// one, it settles towards the sustain while the note lasts and fades over the release.
float Envelope(const Layer& layer, Note note, float time) {
    constexpr float kSettlingSeconds = 0.12f;
    const float rise = time < layer.attack ? SmoothStep(0, 1, time / layer.attack) : 1;
    // The cap at 95% always leaves some fade, even if attack and hold fill the whole length.
    const float fadeStart = layer.length ? std::min(layer.attack + layer.hold, *layer.length * 0.95f) : note.seconds;
    const float faded = InverseLerp(fadeStart, Duration(layer, note), time);
    const float body = layer.length ? 1 : Lerp(layer.sustain, 1, std::exp(-time / kSettlingSeconds));
    // The linear factor brings the end to exactly 0, which avoids a click, and the exponential
    // bends the fade: halfway with a decay of 2.5 leaves 0.5 * e^-1.25, about 0.14.
    return rise * body * (1 - faded) * std::exp(-layer.decay * faded);
}

Samples RenderOnce(const Layer& layer, Note note, float detune, Dice& dice) {
    Samples samples(SampleCount(Duration(layer, note)));
    Oscillator oscillator(layer.wave, dice);
    FilterChain filters(layer);
    float hertz = 0, wander = 0;
    double modulator = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = i * kSampleSeconds;
        if (i % kSamplesPerTuning == 0) {
            const float progress = float(i) / samples.size();
            // A random walk pulled back towards 0. It is drawn even without roughness, so turning
            // that option on does not shift the other random numbers.
            wander = wander * 0.95f + dice.Signed() * 0.5f;
            const float bend = layer.vibrato.depth * Sine(time * layer.vibrato.hertz) + layer.roughness * wander;
            hertz = layer.pitch.At(progress, note.hertz) * Semitones(detune + bend);
            filters.Tune(progress, note.hertz);
        }
        const float level = Envelope(layer, note, time);
        // Summed step by step rather than computed from the time, so the phase stays continuous
        // while the pitch glides.
        modulator += hertz * layer.fmRatio * kSampleSeconds;
        // The index is in radians and divided into turns. It follows the level, so overtones fade
        // along with the loudness.
        float sample = oscillator.Next(hertz, layer.fmIndex * level * Sine(modulator) / (2 * kPi));
        if (layer.breath > 0) sample += layer.breath * dice.Signed();
        if (layer.drive > 0) sample = std::tanh(sample * (1 + layer.drive));
        // The quarter turn makes the tremolo start at full level and dip from there.
        const float dip = layer.tremolo.depth * (1 - Sine(time * layer.tremolo.hertz + 0.25f)) / 2;
        // The level comes after the filters, so their ringing is faded out too.
        samples[i] = filters.Pass(sample) * level * (1 - dip);
    }
    return samples;
}

}  // namespace

Samples RenderLayer(const Layer& layer, Note note, uint64_t seed) {
    constexpr float kScatterSemitones = 6;
    const Layer::Repeats& repeats = layer.repeats;
    Dice dice(seed);
    Samples samples;
    for (int i = 0; i < repeats.count; ++i) {
        // The first play stays on time, and later ones slip by up to half the scatter: an interval
        // of 0.1 and a scatter of 0.5 put the second between 0.075 and 0.125 seconds.
        const float slip = i == 0 ? 0 : layer.scatter * dice.Signed() / 2;
        const float detune = repeats.semitones * i + layer.scatter * kScatterSemitones * dice.Signed();
        // All repeats draw from the same dice, so their noise differs. A gain of 0.5 gives 1, 0.5,
        // 0.25 and so on.
        AddInto(samples, RenderOnce(layer, note, detune, dice), SampleCount((i + slip) * repeats.interval),
                std::pow(repeats.gain, float(i)));
    }
    // A silent layer is left as it is, since there is no peak to divide by.
    if (const float peak = Peak(samples); peak > 0) {
        for (float& sample : samples) sample /= peak;
    }
    return samples;
}

}  // namespace bake
