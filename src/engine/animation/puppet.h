// Ties the tracks of clips to the nodes under one object, blends them into a pose and writes it.
//
// A path's first name is looked for at any depth, nearest first, but not inside a figure that animates itself, such as
// a rider on this mount. Tracks whose node is missing are left out, so a clip may wag a tail that only some have.
// A value's rest is read when a clip that drives it first plays, and it returns there once no clip drives it.
#pragma once

#include <map>
#include <vector>

#include "base/math.h"
#include "engine/animation/playback.h"

class Object;
struct AnimatedValue;

class Puppet {
public:
    explicit Puppet(Object& root) : root_(root) {}

    void BeginPose();
    // Lays the pile over what has been laid since BeginPose.
    void Lay(const PlaybackPile& pile);
    // With `keep`, values stay as written when their clips are over.
    void WritePose(bool keep);

    void ReturnToRest();
    // Looks the paths up anew, after nodes have come or gone.
    void ForgetPaths() { bindings_.clear(); }

private:
    struct Channel {
        Ref<Object> node;
        const AnimatedValue* kind;
        Vec4 rest;
        Vec4 idle;  // the key that holds while no clip gives one
        bool driven = false;
        bool wasDriven = false;
        bool disturbed = false;

        Vec4 RestingKey() const;
    };

    struct Binding {
        Ref<AnimationClip> clip;    // keeps the address that is the map's key in use
        std::vector<int> channels;  // for each track; negative without a node
    };

    const Binding& BindingOf(const Ref<AnimationClip>& clip);
    int ChannelOf(const ClipTrack& track);
    void Sample(const Playback& playback, std::vector<Vec4>& pose);
    void Write(size_t channel, Vec4 key) const;

    Object& root_;
    std::vector<Channel> channels_;
    std::map<const AnimationClip*, Binding> bindings_;
    std::vector<Vec4> pose_, beneath_, sample_;  // a key for each channel
    int returns_ = 0;
};
