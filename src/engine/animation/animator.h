// A state machine over clips, declared in a template:
//
//     auto& animator = body.Add<Animator>("Clips/Fighter");
//     AnimatorLayer& base = animator.AddLayer();
//     base.States({"Idle", "Landing"});  // the first is the default; each plays the clip of its name
//     base.State("Run").SpeedFrom("SpeedMultiplier");
//     base.From("Idle").To("Run").When("Run");
//     base.From("Run").To("Idle").Unless("Run").Fade(0.2f);
//     base.From("Landing").To("Idle").AtEnd();
//
// A later layer shows over the earlier ones, in the values that its present clip drives. Switching the animator or its
// object off resets all states and parameters.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animator_layer.h"
#include "engine/animation/clip_driver.h"

class Animator : public ClipDriver {
public:
    explicit Animator(std::string clipFolder = {});

    AnimatorLayer& AddLayer() { return layers_.emplace_back(*this); }

    // Parameters need no declaration, and start at 0. A change acts at the next update, never inside the call.
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, value); }
    void SetFloat(std::string_view name, float value) { parameters_.Set(name, value); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const { return parameters_.Get(name); }
    // Stays set until a transition uses it. Ignored while the animator is off.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

    // Switches the layer that has this state, at once; the pose and events follow at the next update. Without a
    // starting point (0..1), a state that is playing already runs on. An unknown name logs a warning.
    void Play(std::string_view state, std::optional<float> fromProgress = {}) { CrossFade(state, 0, fromProgress); }
    void CrossFade(std::string_view state, float seconds, std::optional<float> fromProgress = {});
    bool HasState(std::string_view state) const;

    // During a fade, the current state is the one being left and the next state the one being entered.
    AnimatorStatus CurrentState(int layer = 0) const { return layers_.at(layer).Current(); }
    AnimatorStatus NextState(int layer = 0) const { return layers_.at(layer).Next(); }

private:
    void Advance(float seconds, std::vector<ClipEvent>& events) override;
    void LayPose(Puppet& puppet) const override;
    void Reset() override;

    std::deque<AnimatorLayer> layers_;
    AnimatorParameters parameters_;
};
