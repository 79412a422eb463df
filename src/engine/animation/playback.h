// A clip being played, and the pile of them that cross-fades make.
#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

class Playback {
public:
    // The clip may be empty: it then shows nothing, for one second a pass. One that runs backwards starts at its end.
    Playback(Ref<AnimationClip> clip, WrapMode wrap, float startProgress = 0, bool backwards = false);

    int tag = 0;  // for the owner's use

    const Ref<AnimationClip>& Clip() const { return clip_; }
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode wrap);

    float Length() const { return length_; }
    // Passes played. It goes on growing past 1, also in a clip that does not loop.
    float Progress() const;
    bool HasEnded() const { return wrap_ == WrapMode::Once && Progress() >= 1; }
    // Seconds into the clip.
    float ClipTime() const;

    void FadeIn(float seconds) { fadeSeconds_ = seconds; }
    float Weight() const { return faded_ >= fadeSeconds_ ? 1 : faded_ / fadeSeconds_; }

    // Appends every event passed, in the order met. The first call includes those at the starting point.
    void Advance(float seconds, float speed, std::vector<ClipEvent>& events);

private:
    void CollectEvents(double from, double to, std::vector<ClipEvent>& events) const;

    Ref<AnimationClip> clip_;
    WrapMode wrap_;
    bool backwards_;
    bool fresh_ = true;
    float length_;
    double time_;  // neither wrapped nor clamped
    float fadeSeconds_ = 0;
    float faded_ = 0;
};

// Oldest first. Each playback shows over those before it by its weight.
using PlaybackPile = std::vector<Playback>;

// Drops those that a fully faded-in playback hides.
void DropHidden(PlaybackPile& pile);
