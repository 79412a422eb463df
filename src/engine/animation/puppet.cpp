/*
 * Turns the tracks of clips into channels, one for each pairing of node and property, and carries
 * a key for each from clip to node. A frame calls BeginPose, then Lay, then WritePose;
 * ReturnToRest puts back what was written. Channels are added but never removed or reordered, so
 * the indices held in bindings and the parallel pose vectors stay valid.
 */
#include "engine/animation/puppet.h"

#include <algorithm>

#include "engine/animation/animated_value.h"
#include "engine/animation/clip_driver.h"

namespace {

constexpr int kNoChannel = -1;

// Breadth first: the list grows while it is walked. A child with its own ClipDriver can itself be
// found, but is not searched.
Ref<Object> FindNode(Object& root, std::string_view path) {
    if (path.empty()) return root;
    std::vector<Object*> parents{&root};
    for (size_t i = 0; i < parents.size(); ++i) {
        if (Ref<Object> found = parents[i]->FindChild(path)) return found;
        for (Object* child : parents[i]->ChildView()) {
            if (!child->Get<ClipDriver>()) parents.push_back(child);
        }
    }
    return nullptr;
}

Vec4 HeldValue(const ClipTrack& track, float time) {
    const auto& keys = track.keys;
    const auto last = std::find_if(keys.rbegin(), keys.rend(), [&](const ClipKey& key) { return key.time <= time; });
    // Before the first key, that key's value holds, so a track needs at least one key.
    return last == keys.rend() ? keys.front().value : last->value;
}

Vec4 Blend(AnimatedValue::Blend blend, Vec4 from, Vec4 to, float weight) {
    // A switching value has no halfway, so it takes the newer key at any weight, even 0.
    if (weight >= 1 || blend == AnimatedValue::Blend::Switch) return to;
    if (blend == AnimatedValue::Blend::Smooth) return from + (to - from) * weight;
    for (int i = 0; i < 3; ++i) from[i] += DeltaAngle(from[i], to[i]) * weight;
    return from;
}

}  // namespace

Vec4 Puppet::Channel::RestingKey() const { return kind->combine ? kind->neutral : rest; }

void Puppet::BeginPose() {
    for (size_t i = 0; i < channels_.size(); ++i) {
        pose_[i] = channels_[i].idle;
        channels_[i].driven = false;
    }
}

void Puppet::Lay(const PlaybackPile& pile) {
    for (const Playback& playback : pile) {
        // Binding may add channels and lengthen pose_, so the whole pile is bound before pose_ is
        // copied.
        if (playback.Clip()) BindingOf(playback.Clip());
    }
    beneath_ = pose_;
    for (const Playback& playback : pile) {
        // Each playback starts from what lies beneath the pile, not from the playback before it,
        // so a value its clip leaves out fades back. With 0 beneath, 10 from a first clip and a
        // second clip without that track at weight 0.25, a smooth value becomes 7.5.
        sample_ = beneath_;
        if (playback.Clip()) Sample(playback, sample_);
        for (size_t i = 0; i < channels_.size(); ++i) {
            pose_[i] = Blend(channels_[i].kind->blend, pose_[i], sample_[i], playback.Weight());
        }
    }
}

void Puppet::Sample(const Playback& playback, std::vector<Vec4>& pose) {
    const Binding& binding = BindingOf(playback.Clip());
    const float time = playback.ClipTime();
    for (size_t i = 0; i < binding.channels.size(); ++i) {
        const int index = binding.channels[i];
        if (index == kNoChannel) continue;
        const ClipTrack& track = binding.clip->Data().tracks[i];
        const bool switches = channels_[index].kind->blend == AnimatedValue::Blend::Switch;
        const Vec4 value = switches ? HeldValue(track, time) : track.ValueAt(time, binding.clip->Loops());
        if (track.axis == ClipTrack::kAllAxes) {
            pose[index] = value;
        } else {
            pose[index][track.axis] = value[track.axis];
        }
        channels_[index].driven = true;
    }
}

// Writing an active flag runs hooks, which may add channels or switch this very object off.
void Puppet::WritePose(bool keep) {
    const int returnsBefore = returns_;
    for (size_t i = 0; i < channels_.size() && returns_ == returnsBefore; ++i) {
        Channel& channel = channels_[i];
        // A value just let go is written once more, at its idle key, and after that is left for
        // other code to set.
        const bool justReleased = std::exchange(channel.wasDriven, channel.driven) && !keep;
        if (!channel.driven && !justReleased) continue;
        if (keep) channel.idle = pose_[i];
        channel.disturbed = channel.driven;
        // Comes last, since hooks run here may grow channels_ and leave the reference dangling. If
        // they lead to ReturnToRest, the changed count ends the loop before the old pose is
        // written over the rest.
        Write(i, pose_[i]);
    }
}

void Puppet::ReturnToRest() {
    ++returns_;
    for (size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        channel.idle = channel.RestingKey();
        channel.driven = channel.wasDriven = false;
        // With kept values, disturbed stays set after the clip is over, so those are restored too.
        if (std::exchange(channel.disturbed, false)) Write(i, channel.idle);
    }
}

void Puppet::Write(size_t index, Vec4 key) const {
    const Channel& channel = channels_[index];
    if (!channel.node) return;
    channel.kind->set(*channel.node, channel.kind->combine ? channel.kind->combine(channel.rest, key) : key);
}

const Puppet::Binding& Puppet::BindingOf(const Ref<AnimationClip>& clip) {
    Binding& binding = bindings_[clip.Get()];
    if (!binding.clip) {
        std::vector<int> channels;
        for (const ClipTrack& track : clip->Data().tracks) channels.push_back(ChannelOf(track));
        binding = {clip, std::move(channels)};
    }
    return binding;
}

int Puppet::ChannelOf(const ClipTrack& track) {
    const AnimatedValue& kind = AnimatedValue::Named(track.property);
    const Ref<Object> node = FindNode(root_, track.path);
    if (!node) return kNoChannel;
    // An existing channel is reused even after ForgetPaths, so its rest is not read anew from a
    // node that a clip has moved.
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].node == node && channels_[i].kind == &kind) return int(i);
    }
    Channel channel{.node = node, .kind = &kind, .rest = kind.get(*node)};
    channel.idle = channel.RestingKey();
    pose_.push_back(channel.idle);
    channels_.push_back(channel);
    return int(channels_.size()) - 1;
}
