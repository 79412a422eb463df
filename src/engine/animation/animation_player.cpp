/*
 * Plays clips as a pile of playbacks with the newest on top. CrossFade puts a clip on the pile,
 * Advance moves every playback on and drops the hidden ones, and the base class gets the pose from
 * what is left.
 */
#include "engine/animation/animation_player.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/object.h"

AnimationPlayer::AnimationPlayer(std::string clipFolder, std::string playOnEnable)
    : playOnEnable(std::move(playOnEnable)) {
    if (!clipFolder.empty()) UseClips(std::move(clipFolder));
}

// A clip asked for before the player was switched on is already on the pile, and so wins over
// playOnEnable.
void AnimationPlayer::AtEnable() {
    ClipDriver::AtEnable();
    if (pile_.empty() && !playOnEnable.empty()) Play(playOnEnable);
}

bool AnimationPlayer::CrossFade(std::string_view name, float seconds) {
    const Ref<AnimationClip> clip = FindClip(name);
    if (!clip) {
        Log::Warning(fmt::format("{} has no animation clip '{}'", object.Path(), name));
        return false;
    }
    // Only another clip, or one that has ended, gets a new playback; a repeated call finds its
    // clip on top and does not restart it.
    if (pile_.empty() || pile_.back().Clip() != clip || pile_.back().HasEnded()) {
        pile_.emplace_back(clip, wrap_.value_or(clip->Data().wrap)).FadeIn(seconds);
    }
    if (seconds > 0) return true;
    // This also cuts short a fade that is still running when the clip was already on top.
    pile_.back().FadeIn(0);
    DropHidden(pile_);
    if (IsRunning()) ShowPose();
    return true;
}

// An unknown name gives a null clip, which matches nothing, as CrossFade never puts one on the
// pile.
void AnimationPlayer::Stop(std::string_view name) {
    std::erase_if(pile_, [clip = FindClip(name)](const Playback& each) { return each.Clip() == clip; });
}

bool AnimationPlayer::IsPlaying() const {
    return std::any_of(pile_.begin(), pile_.end(), [](const Playback& each) { return !each.HasEnded(); });
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    const Ref<AnimationClip> clip = FindClip(name);
    return std::any_of(pile_.begin(), pile_.end(),
                       [&](const Playback& each) { return each.Clip() == clip && !each.HasEnded(); });
}

void AnimationPlayer::SetWrapMode(WrapMode mode) {
    wrap_ = mode;
    if (!pile_.empty() && !pile_.back().HasEnded()) pile_.back().SetWrap(mode);
}

// A clip that has ended stays on the pile, so that the next can fade in from its last pose.
bool AnimationPlayer::IsIdle() const {
    // The weight matters too: a clip of 0.2 seconds with a fade of 0.5 ends while the pose below
    // still shows through.
    return pile_.empty() || (pile_.back().HasEnded() && pile_.back().Weight() >= 1);
}

void AnimationPlayer::Advance(float seconds, std::vector<ClipEvent>& events) {
    // Time and direction go in apart: a step of -0.1 passes 0.1 seconds and the sign of -0.1 as
    // the speed.
    for (Playback& playback : pile_) playback.Advance(std::abs(seconds), Sign(seconds), events);
    DropHidden(pile_);
}
