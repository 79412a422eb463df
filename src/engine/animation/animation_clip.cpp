/*
 * Evaluates key-frame tracks at a given time, and builds clips and converts them to and from a
 * text form. Track and Event fill a ClipData, Pack writes it, and Unpack reads the same fields in
 * the same order, so the two must change together. ReadPackaged loads such text through Resources
 * and wraps the result in an asset.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "engine/scene/resources.h"

namespace {

// Written in the packed form where a key has no ease, so no Ease may have this number.
constexpr int kNoEase = -1;

// Stands in for a length of 0, as of a still pose, so that time can be divided by it.
constexpr float kShortestClipSeconds = 0.001f;

// Two keys at the same time make a jump; it counts as level, which avoids a division by zero.
Vec4 Slope(const ClipKey& from, const ClipKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec4(0);
}

// Level at a turning point and at an open end. Elsewhere the harmonic mean, which keeps the curve between its keys.
Vec4 Tangent(const std::vector<ClipKey>& keys, size_t index, bool wraps) {
    // Needs at least two keys. ValueAt comes here only with a time between two of them.
    const size_t last = keys.size() - 1;
    const bool atEnd = index == 0 || index == last;
    if (atEnd && !wraps) return Vec4(0);
    // For a wrapping track both ends use the last segment as the one before and the first segment
    // as the one after, so they get the same tangent and the loop has no kink.
    const Vec4 before = atEnd ? Slope(keys[last - 1], keys[last]) : Slope(keys[index - 1], keys[index]);
    const Vec4 after = atEnd ? Slope(keys[0], keys[1]) : Slope(keys[index], keys[index + 1]);
    Vec4 tangent(0);
    for (int i = 0; i < 4; ++i) {
        // Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5. The test also keeps the divisor from being 0,
        // since slopes of opposite sign leave the tangent at 0.
        if (before[i] * after[i] > 0) tangent[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return tangent;
}

template <class T>
T Take(std::istream& in) {
    T value{};
    if constexpr (std::is_same_v<T, std::string>) {
        in >> std::quoted(value);
    } else {
        in >> value;
    }
    // Checked after each value, so text that is cut short throws here instead of filling a clip
    // with zeros.
    if (!in) throw std::runtime_error("A packaged animation clip is damaged");
    return value;
}

ClipKey TakeKey(std::istream& in) {
    ClipKey key{.time = Take<float>(in)};
    for (int i = 0; i < 4; ++i) key.value[i] = Take<float>(in);
    if (const int ease = Take<int>(in); ease != kNoEase) key.ease = static_cast<Ease>(ease);
    return key;
}

}  // namespace

// Expects at least one key, and keys in ascending time. Before the first key and after the last,
// the value of that key holds. Where two keys share a time, the later one in the list counts from
// that moment on.
Vec4 ClipTrack::ValueAt(float time, bool wraps) const {
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const ClipKey& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const size_t index = next - keys.begin();
    const ClipKey& previous = keys[index - 1];
    // Above 0, because the key found is strictly later than `time` and the previous one is not.
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const Vec4 change = next->value - previous.value;
    if (next->ease) return previous.value + change * Eased(*next->ease, t);

    // A cubic Hermite curve: smoothstep between the two values, plus the pull of the tangent at
    // each end. With level tangents, from 0 to 10 at t = 0.25, it gives 10 * 0.0625 * 2.5 =
    // 1.5625.
    const Vec4 lean = Tangent(keys, index - 1, wraps) * (1 - t) - Tangent(keys, index, wraps) * t;
    return previous.value + change * (t * t * (3 - 2 * t)) + lean * (span * t * (1 - t));
}

ClipData::ClipData(std::string name, float length, WrapMode wrap)
    : name(std::move(name)), length(std::max(length, kShortestClipSeconds)), wrap(wrap) {}

// Keys are stored in the order given, not sorted. An empty list is refused because ValueAt reads
// the first key.
ClipData& ClipData::Track(std::string path, std::string property, std::vector<ClipKey> keys, int axis) {
    if (keys.empty()) throw std::invalid_argument("A track needs a key");
    tracks.push_back({std::move(path), std::move(property), std::move(keys), axis});
    return *this;
}

ClipData& ClipData::Event(float time, std::string method, Message argument) {
    time = Clamp(time, 0, length);
    // Inserting before the first later event keeps the list sorted, and events of equal time in
    // the order they were added.
    auto later = std::find_if(events.begin(), events.end(), [&](const ClipEvent& each) { return each.time > time; });
    events.insert(later, {time, std::move(method), std::move(argument)});
    return *this;
}

std::string ClipData::Pack() const {
    std::ostringstream out;
    // Enough digits for each finite float to read back as exactly the same number.
    out.precision(std::numeric_limits<float>::max_digits10);
    out << std::quoted(name) << ' ' << length << ' ' << int(wrap) << ' ' << tracks.size() << ' ' << events.size()
        << '\n';
    for (const ClipTrack& track : tracks) {
        out << std::quoted(track.path) << ' ' << std::quoted(track.property) << ' ' << track.axis << ' '
            << track.keys.size() << '\n';
        for (const ClipKey& key : track.keys) {
            out << key.time;
            for (int i = 0; i < 4; ++i) out << ' ' << key.value[i];
            out << ' ' << (key.ease ? int(*key.ease) : kNoEase) << '\n';
        }
    }
    for (const ClipEvent& event : events) {
        out << event.time << ' ' << std::quoted(event.method) << ' ' << std::quoted(event.argument.text) << ' '
            << event.argument.number << '\n';
    }
    return out.str();
}

ClipData ClipData::Unpack(const std::string& packed) {
    std::istringstream in(packed);
    // The reads must stay inside braces: a braced list is evaluated from left to right, while the
    // order of arguments in parentheses is unspecified. The same holds for the tracks and events
    // below.
    ClipData clip{Take<std::string>(in), Take<float>(in), static_cast<WrapMode>(Take<int>(in))};
    const int trackCount = Take<int>(in);
    const int eventCount = Take<int>(in);
    for (int i = 0; i < trackCount; ++i) {
        ClipTrack track{.path = Take<std::string>(in), .property = Take<std::string>(in), .axis = Take<int>(in)};
        for (int keys = Take<int>(in); keys > 0; --keys) track.keys.push_back(TakeKey(in));
        clip.tracks.push_back(std::move(track));
    }
    for (int i = 0; i < eventCount; ++i) {
        clip.events.push_back({Take<float>(in), Take<std::string>(in), {Take<std::string>(in), Take<float>(in)}});
    }
    return clip;
}

// Takes the name from the member, as the parameter has been moved from.
AnimationClip::AnimationClip(ClipData data) : data_(std::move(data)) { name = data_.name; }

// Gives null when there are no bytes for the path, but throws when the text is damaged.
Ref<AnimationClip> AnimationClip::ReadPackaged(const std::string& path) {
    const std::optional<std::string> packed = Resources::Bytes(path + std::string(kExtension));
    return packed ? MakeAsset<AnimationClip>(ClipData::Unpack(*packed)) : nullptr;
}
