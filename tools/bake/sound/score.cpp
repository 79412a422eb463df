/*
 * Builds named instruments and patterns from source lines, then mixes a sound's children into a
 * WAV file. A child is either a layer, rendered once, or a `play` line, whose pattern is spread
 * over time and struck on an instrument through a Player. Finish then applies the effects and sets
 * the level of the whole mix. Patterns are expanded as they are read, so a pattern must be defined
 * before a line that uses it, and instruments must be defined before Render.
 */
#include "bake/sound/score.h"

#include <utility>

#include "bake/core/job.h"

namespace bake {
namespace {

constexpr float kSoftHitGain = 0.5f;
constexpr float kDefaultPeakDecibels = -6;

// Keeps the first value and fails on a second one of the same name, as emplace never overwrites.
template <class Value>
void Define(std::map<std::string, Value>& known, const Field& name, Value value) {
    if (!known.emplace(name.Text(), std::move(value)).second)
        name.Fail(fmt::format("'{}' is defined twice", name.Text()));
}

// The reference points into the map. Fail must not return here, or the end iterator would be read.
template <class Value>
const Value& Find(const std::map<std::string, Value>& known, const Field& name, std::string_view kind) {
    const auto found = known.find(name.Text());
    if (found == known.end()) name.Fail(fmt::format("there is no {} '{}'", kind, name.Text()));
    return found->second;
}

float ReadPositive(const Field& field, float fallback) {
    if (field.Number(fallback) <= 0) field.Fail("expected a number above 0");
    return field.Number(fallback);
}

// Plays notes on one instrument. Music repeats its notes, so each is rendered once.
class Player {
public:
    Player(const std::vector<Layer>& layers, uint64_t seed, float pan, Mix& mix)
        : layers_(layers), seed_(seed), pan_(pan), mix_(mix) {}

    void Play(Note note, double atSeconds, float gain) {
        // The key is the exact pitch and length. A new key starts with an empty vector, which the
        // loop fills one layer at a time; on later plays it is already full and nothing is
        // rendered.
        std::vector<Samples>& rendered = notes_[{note.hertz, note.seconds}];
        for (size_t i = 0; i < layers_.size(); ++i) {
            const Layer& layer = layers_[i];
            // Adding the index gives each layer its own random numbers, so two noise layers do not
            // double each other.
            if (i == rendered.size()) rendered.push_back(RenderLayer(layer, note, seed_ + i));
            mix_.Add(rendered[i], atSeconds + layer.start, gain * layer.gain, pan_ + layer.pan);
        }
    }

private:
    // The layers and the mix are borrowed and must outlive the player.
    const std::vector<Layer>& layers_;
    uint64_t seed_;
    float pan_;
    Mix& mix_;
    std::map<std::pair<float, float>, std::vector<Samples>> notes_;
};

void Finish(const Line& sound, double beatSeconds, Mix& mix) {
    // Checked first, because ScaleToPeak divides by the peak.
    if (mix.Peak() == 0) sound.Fail("the sound is silent");
    if (const Field field = sound["echo"]) {
        const Vec2 echo = field.Pair();
        // Feedback has to stay below 1 for the echo to die away. At 0.9 it already takes 66 echoes
        // to fall by 60 dB.
        if (echo.x <= 0 || echo.y <= 0 || echo.y > 0.9f) field.Fail("an echo is delay,feedback, the latter up to 0.9");
        mix.AddEcho(echo.x * beatSeconds, echo.y);
    }
    if (sound["room"]) mix.AddRoom(sound["room"].Number(), ReadPositive(sound["ring"], 0.9f));
    mix.RemoveOffset();
    // A loop must keep its exact length in beats, so its silent end is not trimmed. Both ways come
    // after the effects, whose tails they fold or cut.
    if (sound["loop"]) {
        mix.FoldIntoLoop(ReadPositive(sound["loop"], 0) * beatSeconds);
    } else {
        mix.TrimSilentEnd();
    }
    // The level is set last, since every step above can change the peak.
    const float peak = sound["peak"].Number(kDefaultPeakDecibels);
    if (peak > 0) sound.Fail("a peak above 0 dB would clip");
    mix.ScaleToPeak(peak);
}

}  // namespace

void Score::DefineInstrument(const Line& line) {
    line.AllowOptions("");
    std::vector<Layer> layers;
    for (const Line& child : line.children) layers.push_back(ReadLayer(child));
    Define(instruments_, line[1], std::move(layers));
}

void Score::DefinePattern(const Line& line) {
    line.AllowOptions("");
    // The pattern is read before its name is stored, so one that refers to itself fails as
    // unknown.
    Define(patterns_, line[1], ReadPattern(line, 2));
}

// "C4+E4+G4" strikes a chord. "x" and "o" leave the pitches empty, which makes Score::Play use the
// sound's own note.
Score::Step Score::ReadStep(const Field& word) {
    if (word.Text() == ".") return {.kind = Step::Kind::Rest};
    if (word.Text() == "-") return {.kind = Step::Kind::Hold};
    Step step{.kind = Step::Kind::Strike};
    if (word.Text() == "o") {
        step.gain = kSoftHitGain;
    } else if (word.Text() != "x") {
        for (const Field& note : word.List('+')) step.hertz.push_back(ReadFrequency(note));
    }
    return step;
}

void Score::AppendWord(const Field& word, Pattern& pattern) const {
    const std::vector<Field> parts = word.List('*');
    if (parts.empty() || parts.size() > 2) word.Fail(fmt::format("'{}' is not a step", word.Text()));
    const std::string text = parts[0].Text();
    const Pattern steps =
        text.starts_with('@') ? Find(patterns_, word.With(text.substr(1)), "pattern") : Pattern{ReadStep(parts[0])};
    // "x*3" adds three strikes, and "@riff*2" adds the steps of riff twice. A count of 0 adds
    // nothing.
    for (int times = parts.size() > 1 ? parts[1].Integer() : 1; times > 0; --times) {
        pattern.insert(pattern.end(), steps.begin(), steps.end());
    }
}

// Bar lines make no sound. They catch a miscounted bar, which would put the rest of a tune out of step.
void Score::AppendLine(const Line& line, int firstWord, Pattern& pattern) const {
    size_t barStart = pattern.size();
    size_t barLength = 0;
    auto closeBar = [&] {
        // The exchange moves barStart to the present end and yields the old start, so the
        // difference is the bar just finished. Empty bars are let through, which allows a line to
        // begin or end with "|". The first bar with steps sets the length for its line only: four
        // steps and then three fail.
        const size_t length = pattern.size() - std::exchange(barStart, pattern.size());
        if (barLength == 0) barLength = length;
        if (length != 0 && length != barLength)
            line.Fail(fmt::format("a bar of {} steps follows one of {}", length, barLength));
    };
    for (int i = firstWord; i < int(line.words.size()); ++i) {
        if (line.words[i] == "|") {
            closeBar();
        } else {
            AppendWord(line[i], pattern);
        }
    }
    closeBar();
}

Score::Pattern Score::ReadPattern(const Line& line, int firstWord) const {
    Pattern pattern;
    AppendLine(line, firstWord, pattern);
    for (const Line& more : line.children) AppendLine(more, 0, pattern);
    return pattern;
}

void Score::Play(const Line& line, double beatSeconds, float noteHertz, Mix& mix) const {
    line.AllowOptions("step at gain pan transpose swing");
    Pattern pattern = ReadPattern(line, 2);
    if (pattern.empty()) pattern.push_back({.kind = Step::Kind::Strike});
    const double stepSeconds = ReadPositive(line["step"], 0.5f) * beatSeconds;
    const double start = line["at"].Number(0) * beatSeconds;
    const float swing = line["swing"].Number(0);
    const float transpose = Semitones(line["transpose"].Number(0));
    const float gain = line["gain"].Number(1);

    Player player(Find(instruments_, line[1], "instrument"), Hash(line.text), line["pan"].Number(0), mix);
    for (size_t first = 0; first < pattern.size(); ++first) {
        const Step& step = pattern[first];
        if (step.kind != Step::Kind::Strike) continue;
        // A strike lasts through the holds right after it: "C4 - - ." sounds for 3 steps. A hold
        // with no strike before it is silent.
        size_t held = 1;
        while (first + held < pattern.size() && pattern[first + held].kind == Step::Kind::Hold) ++held;
        // Swing delays every second step by a share of a step: with 0.3, step 1 falls at 1.3 steps
        // and step 2 stays at 2.
        const double at = start + (first + first % 2 * swing) * stepSeconds;
        for (float hertz : step.hertz.empty() ? std::vector{noteHertz} : step.hertz) {
            player.Play({.hertz = hertz * transpose, .seconds = float(held * stepSeconds)}, at, gain * step.gain);
        }
    }
}

std::string Score::Render(const Line& sound, int channels, float noteHertz) const {
    sound.AllowOptions("peak tempo loop room ring echo");
    // Without a tempo a beat is one second, so times in beats read as seconds.
    const double beatSeconds = 60.0 / ReadPositive(sound["tempo"], 60);
    Mix mix(channels);
    for (const Line& line : sound.children) {
        if (line.Keyword() == "play") {
            Play(line, beatSeconds, noteHertz, mix);
            continue;
        }
        const Layer layer = ReadLayer(line);
        // The seed comes from the line's text, so moving a line leaves its random parts as they
        // were. The note has its default length of 0.25 seconds.
        mix.Add(RenderLayer(layer, {.hertz = noteHertz}, Hash(line.text)), layer.start, layer.gain, layer.pan);
    }
    Finish(sound, beatSeconds, mix);
    return mix.ToWav();
}

}  // namespace bake
