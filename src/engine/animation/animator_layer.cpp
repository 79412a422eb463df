/*
 * Holds one layer of the animator: its states, the transitions between them, and a pile of
 * playbacks whose top is the state entered last. Each playback's tag is the index of its state,
 * which ties the pile to the state list. Transitions are tested against the top alone, while
 * Advance moves all playbacks on, so a state being left keeps moving during the fade.
 */
#include "engine/animation/animator_layer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/clip_driver.h"

void AnimatorParameters::Set(std::string_view name, float value) {
    // Looks the name up first, so that a new key is made only for a parameter not seen before.
    if (const auto found = values_.find(name); found != values_.end()) {
        found->second = value;
    } else {
        values_.emplace(name, value);
    }
}

float AnimatorParameters::Get(std::string_view name, float unset) const {
    const auto found = values_.find(name);
    return found == values_.end() ? unset : found->second;
}

AnimatorState& AnimatorState::Speed(float speed) {
    speed_ = speed;
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(std::string parameter) {
    speedParameter_ = std::move(parameter);
    return *this;
}

// Resolved at once, so the target state must have been added already; otherwise IndexOf throws.
AnimatorTransition& AnimatorTransition::To(std::string_view state) {
    to_ = layer_.IndexOf(state);
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
    fadeSeconds_ = seconds;
    return *this;
}

AnimatorTransition& AnimatorTransition::AtEnd(float exitProgress) {
    exitProgress_ = exitProgress;
    return *this;
}

AnimatorTransition& AnimatorTransition::Require(std::string parameter, Test test, float value) {
    conditions_.push_back({std::move(parameter), test, value});
    return *this;
}

// Trigger tests the same as Other. They differ in that TakeTransition reports a trigger as used,
// and that IsDue lets it restart a state.
bool AnimatorTransition::Condition::Holds(const AnimatorParameters& parameters) const {
    const float present = parameters.Get(parameter);
    switch (test) {
        case Test::Equal: return present == value;
        case Test::Above: return present > value;
        case Test::Below: return present < value;
        case Test::Other:
        case Test::Trigger: return present != value;
    }
}

bool AnimatorTransition::IsDue(const Playback& playing, const AnimatorParameters& parameters) const {
    auto isTrigger = [](const Condition& each) { return each.test == Test::Trigger; };
    auto holds = [&](const Condition& each) { return each.Holds(parameters); };
    // An empty list means any state. Such a transition does not lead to the state already on top
    // unless it has a trigger, since a condition that stays true would otherwise restart that
    // state in every update.
    const bool leadsOn = from_.empty()
                             ? playing.tag != to_ || std::any_of(conditions_.begin(), conditions_.end(), isTrigger)
                             : std::find(from_.begin(), from_.end(), playing.tag) != from_.end();
    // An exit progress of 0 means no waiting; with 0.9, the playback on top must have reached 90
    // percent.
    const bool hasPlayedEnough = exitProgress_ == 0 || playing.Progress() >= exitProgress_;
    return leadsOn && hasPlayedEnough && std::all_of(conditions_.begin(), conditions_.end(), holds);
}

AnimatorState& AnimatorLayer::State(std::string name, std::string_view clipName) {
    const Ref<AnimationClip> clip = clips_.FindClip(clipName);
    if (!clip) throw std::invalid_argument(fmt::format("There is no clip '{}' for the state '{}'", clipName, name));
    return AddState(std::move(name), clip);
}

void AnimatorLayer::States(std::initializer_list<std::string> names) {
    for (const std::string& name : names) State(name);
}

AnimatorState& AnimatorLayer::EmptyState(std::string name) { return AddState(std::move(name), nullptr); }

AnimatorState& AnimatorLayer::AddState(std::string name, Ref<AnimationClip> clip) {
    states_.emplace_back(std::move(name), std::move(clip));
    // The first state added is entered right away, so a layer with states has a playback on its
    // pile.
    if (pile_.empty()) Reset();
    return states_.back();
}

AnimatorTransition& AnimatorLayer::FromEach(std::initializer_list<std::string_view> states) {
    std::vector<int> indices;
    for (std::string_view state : states) indices.push_back(IndexOf(state));
    return fromNamed_.emplace_back(*this, std::move(indices));
}

// The empty index list is what IsDue reads as any state.
AnimatorTransition& AnimatorLayer::FromAny() { return fromAny_.emplace_back(*this, std::vector<int>()); }

bool AnimatorLayer::Has(std::string_view state) const {
    return std::any_of(states_.begin(), states_.end(), [&](const AnimatorState& each) { return each.name_ == state; });
}

// Indices stay valid because states are only ever appended. Of two states with the same name, the
// first is found.
int AnimatorLayer::IndexOf(std::string_view state) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name_ == state) return int(i);
    }
    throw std::invalid_argument(fmt::format("The animator layer has no state '{}'", state));
}

// The speed reported is the state's own, without the factor from its speed parameter.
AnimatorStatus AnimatorLayer::StatusOf(const Playback& playback) const {
    const AnimatorState& state = states_[playback.tag];
    return {.name = state.name_,
            .progress = playback.Progress(),
            .length = playback.Length(),
            .speed = state.speed_,
            .loops = playback.Wrap() == WrapMode::Loop};
}

AnimatorStatus AnimatorLayer::Current() const {
    if (pile_.empty()) return {};
    // With Idle, Run and Jump on the pile, Run is the current state and Jump the next; Idle is not
    // reported.
    return StatusOf(pile_.size() > 1 ? pile_[pile_.size() - 2] : pile_.back());
}

AnimatorStatus AnimatorLayer::Next() const { return pile_.size() > 1 ? StatusOf(pile_.back()) : AnimatorStatus(); }

void AnimatorLayer::Enter(int index, float fadeSeconds, float progress) {
    const AnimatorState& state = states_[index];
    // A clip that does not loop is held, even if its own mode is Once, so the state goes on
    // showing the last pose until a transition leaves it.
    const WrapMode wrap = state.clip_ && state.clip_->Loops() ? WrapMode::Loop : WrapMode::Hold;
    Playback& playback = pile_.emplace_back(state.clip_, wrap, progress, state.speed_ < 0);
    playback.tag = index;
    playback.FadeIn(fadeSeconds);
    DropHidden(pile_);
}

void AnimatorLayer::Play(std::string_view state, float fadeSeconds, std::optional<float> fromProgress) {
    // Throws for an unknown state before the pile is touched; a known one means that the pile is
    // not empty.
    const int index = IndexOf(state);
    // A given starting point enters the state anew even if it is on top already, and the old
    // playback of it may fade out beneath.
    if (fromProgress || pile_.back().tag != index) return Enter(index, fadeSeconds, fromProgress.value_or(0));
    if (fadeSeconds > 0) return;
    // The state is on top already, so a call without a fade only brings it to full weight at once.
    pile_.back().FadeIn(0);
    DropHidden(pile_);
}

void AnimatorLayer::TakeTransition(const AnimatorParameters& parameters, std::vector<std::string>& usedTriggers) {
    if (pile_.empty()) return;
    // Transitions from any state come before the named ones, each group in the order declared. The
    // first that is due wins, so a layer takes at most one in an update.
    for (const auto* transitions : {&fromAny_, &fromNamed_}) {
        for (const AnimatorTransition& transition : *transitions) {
            if (!transition.IsDue(pile_.back(), parameters)) continue;
            for (const auto& condition : transition.conditions_) {
                // Only noted here; the animator resets the triggers after all layers have looked,
                // so one trigger can move several layers.
                if (condition.test == AnimatorTransition::Test::Trigger) usedTriggers.push_back(condition.parameter);
            }
            return Enter(transition.to_, transition.fadeSeconds_, 0);
        }
    }
}

void AnimatorLayer::Advance(float seconds, const AnimatorParameters& parameters, std::vector<ClipEvent>& events) {
    for (Playback& playback : pile_) {
        const AnimatorState& state = states_[playback.tag];
        // A state speed of 2 with a parameter of 0.5 plays at 1, and backwards for a negative
        // step. A parameter that was never set counts as 1, not 0, which would freeze the state.
        const float speed = state.speed_ * parameters.Get(state.speedParameter_, 1) * Sign(seconds);
        playback.Advance(std::abs(seconds), speed, events);
    }
    DropHidden(pile_);
}

// Goes back to the first state without a fade. Without states the pile stays empty, which Current
// and TakeTransition allow for.
void AnimatorLayer::Reset() {
    pile_.clear();
    if (!states_.empty()) Enter(0, 0, 0);
}
