// Key frames by node path, with events. Most clips are baked from .clips files (docs/animation.md) and loaded as
// "Folder/Name"; one can also be written in code:
//
//     MakeAsset<AnimationClip>(ClipData("Nod", 0.6f).Track("Head", "turn", {{0, {}}, {0.3f, {20, 0, 0}}, {0.6f, {}}}));
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

enum class WrapMode : char {
    Once,  // ends, and leaves its last pose
    Loop,
    Hold,  // goes on playing its last pose
};

// Up to four numbers. A single one stands for all of them.
struct KeyValue : Vec4 {
    KeyValue() = default;
    KeyValue(float all) : Vec4(all) {}
    KeyValue(float x, float y, float z = 0, float w = 0) : Vec4(x, y, z, w) {}
    KeyValue(Vec4 value) : Vec4(value) {}
    KeyValue(Color color) : Vec4(color.ToVec4()) {}
};

struct ClipKey {
    float time = 0;
    KeyValue value;
    // How the value arrives here. Without one it follows a smooth curve that never overshoots a key.
    std::optional<Ease> ease;
};

struct ClipTrack {
    static constexpr int kAllAxes = -1;

    std::string path;      // from the animated object, which is ""; see Puppet
    std::string property;  // the name of an AnimatedValue
    std::vector<ClipKey> keys;
    int axis = kAllAxes;  // or the only one of the four numbers that the track drives

    // A track that `wraps` joins its end smoothly to its start.
    Vec4 ValueAt(float time, bool wraps) const;
};

// Sent to the animated object's components; see Component::Listen.
struct ClipEvent {
    float time = 0;
    std::string method;
    Message argument;
};

struct ClipData {
    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // by time

    ClipData(std::string name, float length, WrapMode wrap = WrapMode::Once);

    ClipData& Track(std::string path, std::string property, std::vector<ClipKey> keys, int axis = ClipTrack::kAllAxes);
    ClipData& Event(float time, std::string method, Message argument = {});

    // The baked form.
    std::string Pack() const;
    static ClipData Unpack(const std::string& packed);
};

class AnimationClip : public Asset {
public:
    static constexpr std::string_view kExtension = ".clip";

    explicit AnimationClip(ClipData data);
    static Ref<AnimationClip> ReadPackaged(const std::string& path);

    float Length() const { return data_.length; }
    bool Loops() const { return data_.wrap == WrapMode::Loop; }
    const ClipData& Data() const { return data_; }

private:
    ClipData data_;
};
