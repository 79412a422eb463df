/*
 * Runs a stack of state-machine layers that share one set of parameters. In each update the layers
 * first take their transitions, then the used triggers are cleared, and then the layers advance.
 * Play requests go to the layer that has the state.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/object.h"

Animator::Animator(std::string clipFolder) {
    if (!clipFolder.empty()) UseClips(std::move(clipFolder));
}

// Triggers are ordinary parameters set to 1. One set while no updates run would linger and fire
// once the animator is back on.
void Animator::SetTrigger(std::string_view name) {
    if (IsEnabled() && object.IsActive()) SetFloat(name, 1);
}

void Animator::CrossFade(std::string_view state, float seconds, std::optional<float> fromProgress) {
    for (AnimatorLayer& layer : layers_) {
        // The first layer with the name wins, so the same name in a later layer is out of reach
        // here.
        if (layer.Has(state)) return layer.Play(state, seconds, fromProgress);
    }
    Log::Warning(fmt::format("{} has no animator state '{}'", object.Path(), state));
}

bool Animator::HasState(std::string_view state) const {
    return std::any_of(layers_.begin(), layers_.end(), [&](const AnimatorLayer& layer) { return layer.Has(state); });
}

void Animator::Advance(float seconds, std::vector<ClipEvent>& events) {
    // Every layer sees a trigger before it is used up.
    std::vector<std::string> usedTriggers;
    for (AnimatorLayer& layer : layers_) layer.TakeTransition(parameters_, usedTriggers);
    for (const std::string& trigger : usedTriggers) ResetTrigger(trigger);
    // Comes after the transitions, so a state entered in this update already moves on by this
    // step.
    for (AnimatorLayer& layer : layers_) layer.Advance(seconds, parameters_, events);
}

void Animator::LayPose(Puppet& puppet) const {
    for (const AnimatorLayer& layer : layers_) puppet.Lay(layer.Pile());
}

void Animator::Reset() {
    parameters_ = {};
    for (AnimatorLayer& layer : layers_) layer.Reset();
}
