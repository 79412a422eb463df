/*
 * Turns the text of one recipe line into a Layer and fills in a default for what the line leaves
 * out. ReadLayer names the options a line may carry and hands their fields to small readers for
 * glides, seconds, vowels and repeats. Pitches and filter frequencies become Glides, whose points
 * are kept as hertz or as multiples of a note, so the note is needed only when the renderer calls
 * Glide::At. Frequencies of 0 or less are refused while reading, because Glide::At divides one
 * point by another.
 */
#include "bake/sound/layer.h"

#include <array>
#include <string_view>

namespace bake {
namespace {

struct NamedWave {
    std::string_view name;
    Wave wave;
};
constexpr NamedWave kWaves[] = {
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
    {"pulse", Wave::Pulse}, {"saw", Wave::Saw},           {"pluck", Wave::Pluck},
    {"noise", Wave::Noise}, {"rumble", Wave::Rumble},     {"crackle", Wave::Crackle},
};

struct Vowel {
    std::string_view name;
    Vec3 formants;
};
constexpr Vowel kVowels[] = {
    {"a", {750, 1200, 2600}}, {"e", {520, 1850, 2550}}, {"i", {300, 2250, 3000}},
    {"o", {480, 820, 2500}},  {"u", {320, 720, 2350}},  {"m", {230, 450, 1300}},
};

constexpr float kLongestLayerSeconds = 60;

// Counts semitones from A4. Bb2 is 2 for the B, -1 for the flat and -24 for two octaves down, so
// 440 * 2^(-23/12), about 116.5 Hz. The text needs two characters and a first letter from A to G,
// which ReadFrequency has checked, as the letter becomes an index.
float ReadNoteName(const Field& field) {
    constexpr std::array kSemitonesFromA{0, 2, -9, -7, -5, -4, -2};  // of A to G, in the octave that starts at C
    const std::string text = field.Text();
    const std::string accidental = text.substr(1, text.size() - 2);
    const int octave = text.back() - '0';
    if (octave < 0 || octave > 9 || !(accidental.empty() || accidental == "#" || accidental == "b")) {
        field.Fail(fmt::format("'{}' is not a note such as C4, F#3 or Bb2", text));
    }
    const int shift = accidental.empty() ? 0 : accidental == "#" ? 1 : -1;
    return 440 * Semitones(kSemitonesFromA[text[0] - 'A'] + shift + 12 * (octave - 4));
}

Glide ReadGlide(const Field& field) {
    Glide glide;
    for (const Field& point : field.List('>')) {
        const bool timesNote = point.Text().starts_with('x');
        // The x is cut off and the rest must pass as a frequency, so x0 fails just as 0 does.
        glide.points.push_back({ReadFrequency(timesNote ? point.With(point.Text().substr(1)) : point), timesNote});
    }
    return glide;
}

Layer::Wobble ReadWobble(const Field& field) {
    const Vec2 pair = field.Pair({0, 0});
    return {.hertz = pair.x, .depth = pair.y};
}

// "3,0.1,2" is three plays 0.1 seconds apart, each 2 semitones above the one before, at equal
// gain. An absent field keeps the defaults, a single play.
Layer::Repeats ReadRepeats(const Field& field) {
    if (!field) return {};
    const std::vector<float> numbers = field.Numbers();
    if (numbers.size() < 2 || numbers.size() > 4 || numbers[0] < 1 || numbers[1] < 0) {
        field.Fail("a repeat is count,interval[,semitones[,gain]]");
    }
    return {.count = int(numbers[0]),
            .interval = numbers[1],
            .semitones = numbers.size() > 2 ? numbers[2] : 0,
            .gain = numbers.size() > 3 ? numbers[3] : 1};
}

std::vector<Vec3> ReadVowels(const Line& line) {
    std::vector<Vec3> vowels;
    for (const Field& name : line["vowel"].List('>')) {
        // The throat divides all three formants: at 2, the 750 Hz of "a" becomes 375 Hz, as from a
        // larger mouth.
        vowels.push_back(name.Among(kVowels).formants / line["throat"].Number(1));
    }
    return vowels;
}

float ReadSeconds(const Field& field, float fallback) {
    const float seconds = field.Number(fallback);
    if (seconds < 0 || seconds > kLongestLayerSeconds) field.Fail("expected 0 to 60 seconds");
    return seconds;
}

}  // namespace

float ReadFrequency(const Field& field) {
    const std::string text = field.Text();
    if (text.size() >= 2 && text[0] >= 'A' && text[0] <= 'G') return ReadNoteName(field);
    if (field.Number() <= 0) field.Fail("a frequency is above 0");
    return field.Number();
}

float Glide::At(float progress, float noteHertz) const {
    auto hertz = [&](size_t index) {
        const Point& point = points[std::min(index, points.size() - 1)];
        return point.timesNote ? point.value * noteHertz : point.value;
    };
    // Steps are even in pitch rather than in hertz: halfway from 400 to 100 Hz gives 400 *
    // (1/4)^0.5 = 200 Hz. There must be at least one point. At progress 1 the next index is
    // clamped to the last point, so the ratio is 1.
    const float place = Clamp01(progress) * (points.size() - 1);
    const auto index = size_t(place);
    return hertz(index) * std::pow(hertz(index + 1) / hertz(index), place - index);
}

Layer ReadLayer(const Line& line) {
    line.AllowOptions(
        "at gain pan len attack hold decay sustain release low high band q vowel throat vibrato tremolo fm rough "
        "breath drive repeat scatter");
    if (line.words.size() > 2) line.Fail("a layer is a wave, a pitch and options");
    const Vec2 fm = line["fm"].Pair({0, 0});
    // Whether `len` is given decides which envelope is used: `hold` counts only with it, `sustain`
    // and `release` only without it. The floor under the resonance keeps Filter::Tune from
    // dividing by 0.
    return {
        .wave = line[0].Among(kWaves).wave,
        .pitch = ReadGlide(line[1].Or("x1")),
        .start = ReadSeconds(line["at"], 0),
        .gain = line["gain"].Number(1),
        .pan = line["pan"].Number(0),
        .length = line["len"] ? std::optional(ReadSeconds(line["len"], 0)) : std::nullopt,
        .attack = ReadSeconds(line["attack"], 0.003f),
        .hold = ReadSeconds(line["hold"], 0),
        .decay = line["decay"].Number(2.5f),
        .sustain = line["sustain"].Number(0.7f),
        .release = ReadSeconds(line["release"], 0.08f),
        .lowPass = ReadGlide(line["low"]),
        .highPass = ReadGlide(line["high"]),
        .bandPass = ReadGlide(line["band"]),
        .resonance = std::max(0.3f, line["q"].Number(line["band"] ? 1.5f : 0.7f)),
        .vowels = ReadVowels(line),
        .vibrato = ReadWobble(line["vibrato"]),
        .tremolo = ReadWobble(line["tremolo"]),
        .fmRatio = fm.x,
        .fmIndex = fm.y,
        .roughness = line["rough"].Number(0),
        .breath = line["breath"].Number(0),
        .drive = line["drive"].Number(0),
        .repeats = ReadRepeats(line["repeat"]),
        .scatter = line["scatter"].Number(0),
    };
}

}  // namespace bake
