// What the simple player and the state machine share: a stock of clips, and a turn in each frame in which time moves
// on, the pose is written and then the clips' events are sent. Switching it off stops it and restores the rest pose.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/puppet.h"
#include "engine/scene/component.h"

class ClipDriver : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;
    // Values stay as the last clip that drove them left them, as screens want; otherwise they return to rest.
    bool keepsValues = false;

    // Makes the packaged clips of a folder, such as "Clips/Person", known by their names. Later folders win.
    void UseClips(std::string folder);
    // Under its own name, or another.
    void AddClip(const Ref<AnimationClip>& clip, std::string name = {});
    Ref<AnimationClip> FindClip(std::string_view name) const;

    // Back to the state of a new instance; the nodes are looked up anew.
    void Rebind();

    // For the frame loop.
    static void AnimateAll();

protected:
    ClipDriver();

    void AtEnable() override;
    void ShowPose();

private:
    // Moves time on, and appends the events passed.
    virtual void Advance(float seconds, std::vector<ClipEvent>& events) = 0;
    virtual void LayPose(Puppet& puppet) const = 0;
    virtual bool IsIdle() const { return false; }
    virtual void Reset() = 0;

    void AtDisable() final;
    void Animate();

    Puppet puppet_;
    std::vector<std::string> folders_;
    mutable std::map<std::string, Ref<AnimationClip>, std::less<>> clips_;
    bool listed_ = false;
};
