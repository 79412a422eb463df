/*
 * Turns one line of a clip into tracks. AddTracks reads the target, takes the keys from ReadSwing
 * when the third word is "swing" and from ReadKeys otherwise, and stores the same keys for each
 * path on the line. Key times depend on the clip's length, so that must be set beforehand. The
 * clip is changed only after the property and keys have been read.
 */
#include "bake/motion/track_reader.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kFirstKeyWord = 2;
constexpr int kKeysPerSwing = 16;

struct Named {
    std::string_view name;
    int value = 0;
};
// Colour letters are other names for the same components: "color.r" and "move.x" both mean index
// 0.
constexpr Named kAxes[] = {{"x", 0}, {"y", 1}, {"z", 2}, {"r", 0}, {"g", 1}, {"b", 2}, {"a", 3}};
constexpr Named kProperties[] = {{"move"},  {"turn"}, {"scale"}, {"active"}, {"slide"},
                                 {"shift"}, {"size"}, {"alpha"}, {"color"},  {"fill"}};

// The baker cannot know the values that game components register, so those are marked.
std::string ReadProperty(const Field& field) {
    return field.Text().starts_with('@') ? field.Text().substr(1) : std::string(field.Among(kProperties).name);
}

KeyValue ReadValue(const Field& field) {
    const std::string text = field.Text();
    if (text == "on" || text == "off") return text == "on" ? 1.0f : 0.0f;
    if (text.starts_with('#')) return field.HexColor();
    const std::vector<float> numbers = field.Numbers();
    if (numbers.empty() || numbers.size() > 4) field.Fail("a value has one to four numbers");
    if (numbers.size() == 1) return numbers[0];
    // Components not given stay zero: "2,3" becomes 2, 3, 0, 0.
    KeyValue value(0);
    for (size_t i = 0; i < numbers.size(); ++i) value[i] = numbers[i];
    return value;
}

// "[time:]value[/ease]"
ClipKey ReadKey(const Field& word, float evenTime, float length) {
    const std::vector<Field> easing = word.List('/');
    const std::vector<Field> timing = easing.empty() ? easing : easing[0].List(':');
    if (easing.size() > 2 || timing.empty() || timing.size() > 2) word.Fail("a key is [time:]value[/ease]");
    // ".3:-90/out-back" is split into ".3:-90" and "out-back", then into the time .3 and the value
    // -90.
    ClipKey key{timing.size() == 2 ? ReadClipTime(timing[0], length) : evenTime, ReadValue(timing.back())};
    if (easing.size() == 2 && !(key.ease = EaseNamed(easing[1].Text()))) {
        word.Fail(fmt::format("'{}' is not an ease such as linear, out-back or in-out-sine", easing[1].Text()));
    }
    return key;
}

std::vector<ClipKey> ReadKeys(const Line& line, float length) {
    line.AllowOptions("");
    const int count = int(line.words.size()) - kFirstKeyWord;
    if (count < 1) line.Fail("a track is a path, a property and keys");
    std::vector<ClipKey> keys;
    for (int i = 0; i < count; ++i) {
        // Without a time, a key's place in the line sets it: three keys in a clip of 2 seconds
        // fall on 0, 1 and 2. A single key goes to 0, as count - 1 would divide by zero.
        keys.push_back(ReadKey(line[kFirstKeyWord + i], count == 1 ? 0 : length * i / (count - 1), length));
        if (i > 0 && keys[i].time < keys[i - 1].time) line.Fail("the keys are out of order");
    }
    return keys;
}

// A sine wave that fits the clip a whole number of times.
std::vector<ClipKey> ReadSwing(const Line& line, float length, float neutral) {
    line.AllowOptions("cycles phase around");
    const Vec4 reach = ReadValue(line[kFirstKeyWord + 1]);
    const Vec4 middle = line["around"] ? Vec4(ReadValue(line["around"])) : Vec4(neutral);
    const int steps = kKeysPerSwing * line["cycles"].Integer(1);
    if (steps < 1) line.Fail("a swing has at least one cycle");
    std::vector<ClipKey> keys;
    // One key more than there are steps, so a single cycle has 17 and the last falls on the clip's
    // end.
    for (int i = 0; i <= steps; ++i) {
        // The remainder gives the last key the same value as the first, so a looping clip joins
        // up. With a reach of 30 and no phase, key 4 is at 30 and key 12 at -30. The phase counts
        // in turns: .25 starts at the peak.
        const float turns = float(i % kKeysPerSwing) / kKeysPerSwing + line["phase"].Number(0);
        keys.push_back({length * i / steps, middle + reach * std::sin(2 * kPi * turns)});
    }
    return keys;
}

}  // namespace

float ReadClipTime(const Field& field, float length) {
    const std::string text = field.Text();
    // In a clip of 2 seconds, "50%" is 1. Both ends of the clip are allowed.
    const float time =
        text.ends_with('%') ? field.With(text.substr(0, text.size() - 1)).Number() / 100 * length : field.Number();
    if (time < 0 || time > length) field.Fail(fmt::format("{} lies outside the clip", text));
    return time;
}

void AddTracks(ClipData& clip, const Line& line) {
    const std::vector<Field> target = line[1].List('.');
    if (target.empty() || target.size() > 2) line.Fail("a track is a path, a property and keys");
    const std::string property = ReadProperty(target[0]);
    const int axis = target.size() == 2 ? target[1].Among(kAxes).value : ClipTrack::kAllAxes;
    // Unless "around" is given, a scale swings around 1, its resting value, and other properties
    // around 0.
    const std::vector<ClipKey> keys = line[kFirstKeyWord].Text("") == "swing"
                                          ? ReadSwing(line, clip.length, property == "scale" ? 1 : 0)
                                          : ReadKeys(line, clip.length);

    for (const Field& each : line[0].List()) {
        const std::string path = each.Text() == "." ? "" : each.Text();
        // The axis is part of the match, so "turn.x" does not replace a track for all axes of
        // "turn".
        std::erase_if(clip.tracks, [&](const ClipTrack& track) {
            return track.path == path && track.property == property && track.axis == axis;
        });
        clip.Track(path, property, keys, axis);
    }
}

}  // namespace bake
