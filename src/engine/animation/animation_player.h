// Plays one clip at a time by name, with cross-fades:
//
//     auto& player = body.Add<AnimationPlayer>("Clips/Cow");
//     player.CrossFade("Walk", 0.5f);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/clip_driver.h"

class AnimationPlayer : public ClipDriver {
public:
    static constexpr float kDefaultFadeSeconds = 0.3f;

    explicit AnimationPlayer(std::string clipFolder = {}, std::string playOnEnable = {});

    // Plays whenever the player is switched on, unless another clip has been asked for.
    std::string playOnEnable;

    // Both leave a clip running that is playing already, so they may be called in every frame. For an unknown name
    // they log a warning and give false. Play stops all other clips, and shows the first pose at once.
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float seconds = kDefaultFadeSeconds);

    // The pose stays as it is.
    void Stop() { pile_.clear(); }
    void Stop(std::string_view name);

    // A clip that is fading out still counts.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // For the clip that is playing and all later ones, in place of their own modes.
    void SetWrapMode(WrapMode mode);

private:
    void AtEnable() override;
    void Advance(float seconds, std::vector<ClipEvent>& events) override;
    void LayPose(Puppet& puppet) const override { puppet.Lay(pile_); }
    bool IsIdle() const override;
    void Reset() override { Stop(); }

    PlaybackPile pile_;
    std::optional<WrapMode> wrap_;
};
