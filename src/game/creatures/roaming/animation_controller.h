// Drives all the animation players on and beneath its object as one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_player.h"

class AnimationController : public Component {
public:
    void SetWrapMode(WrapMode mode);
    void CrossFade(std::string_view name, float seconds = AnimationPlayer::kDefaultFadeSeconds);
    void Play(std::string_view name);
    void Stop(std::string_view name);
    // On any of the players.
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying(std::span<const std::string> clips) const;

private:
    void AtCreation() override;

    std::vector<Ref<AnimationPlayer>> animations_;
};

using AnimatorController = AnimationController;
