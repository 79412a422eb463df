// One layer of an Animator: its states, the transitions between them, and where it stands.
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/playback.h"

class ClipDriver;

class AnimatorParameters {
public:
    void Set(std::string_view name, float value);
    float Get(std::string_view name, float unset = 0) const;

private:
    std::map<std::string, float, std::less<>> values_;
};

// What a layer is playing. With no such state, the name is empty and it tests false.
struct AnimatorStatus {
    std::string_view name;
    float progress = 0;  // passes played; it grows past 1, also where the clip does not loop
    float length = 0;
    float speed = 0;  // the state's own; negative when it runs backwards
    bool loops = false;

    explicit operator bool() const { return !name.empty(); }
    bool Is(std::string_view state) const { return name == state; }
};

class AnimatorState {
public:
    AnimatorState(std::string name, Ref<AnimationClip> clip) : name_(std::move(name)), clip_(std::move(clip)) {}

    // With a negative speed the clip runs from its end to its start.
    AnimatorState& Speed(float speed);
    // Multiplies the speed by a parameter, once that has been set.
    AnimatorState& SpeedFrom(std::string parameter);

private:
    friend class AnimatorLayer;

    std::string name_;
    Ref<AnimationClip> clip_;
    float speed_ = 1;
    std::string speedParameter_;
};

class AnimatorLayer;

// Taken when all that it asks for holds. Those from any state are tried first, each kind in the order declared.
class AnimatorTransition {
public:
    static constexpr float kDefaultFadeSeconds = 0.1f;

    AnimatorTransition(const AnimatorLayer& layer, std::vector<int> from) : layer_(layer), from_(std::move(from)) {}

    AnimatorTransition& To(std::string_view state);
    AnimatorTransition& Fade(float seconds);

    AnimatorTransition& When(std::string flag) { return Unless(std::move(flag), 0); }
    AnimatorTransition& Unless(std::string flag) { return When(std::move(flag), 0); }
    AnimatorTransition& When(std::string name, int equals) { return Require(std::move(name), Test::Equal, equals); }
    AnimatorTransition& Unless(std::string name, int equals) { return Require(std::move(name), Test::Other, equals); }
    AnimatorTransition& Above(std::string name, float limit) { return Require(std::move(name), Test::Above, limit); }
    AnimatorTransition& Below(std::string name, float limit) { return Require(std::move(name), Test::Below, limit); }
    AnimatorTransition& On(std::string trigger) { return Require(std::move(trigger), Test::Trigger, 0); }
    // Not before the state has played this many passes.
    AnimatorTransition& AtEnd(float exitProgress = 1);

private:
    friend class AnimatorLayer;

    enum class Test : char { Equal, Other, Above, Below, Trigger };
    struct Condition {
        std::string parameter;
        Test test;
        float value;

        bool Holds(const AnimatorParameters& parameters) const;
    };

    AnimatorTransition& Require(std::string parameter, Test test, float value);
    bool IsDue(const Playback& playing, const AnimatorParameters& parameters) const;

    const AnimatorLayer& layer_;
    std::vector<int> from_;  // empty: any state
    int to_ = 0;
    float fadeSeconds_ = kDefaultFadeSeconds;
    float exitProgress_ = 0;
    std::vector<Condition> conditions_;
};

class AnimatorLayer {
public:
    explicit AnimatorLayer(const ClipDriver& clips) : clips_(clips) {}

    // ---- Declaring. An unknown clip or state throws, so states come before the transitions that name them.

    AnimatorState& State(const std::string& name) { return State(name, name); }
    AnimatorState& State(std::string name, std::string_view clip);
    void States(std::initializer_list<std::string> names);
    // Drives nothing, and so lets the layers beneath show.
    AnimatorState& EmptyState(std::string name);

    AnimatorTransition& From(std::string_view state) { return FromEach({state}); }
    AnimatorTransition& FromEach(std::initializer_list<std::string_view> states);
    // From any other state; on a trigger, from the destination itself too.
    AnimatorTransition& FromAny();

private:
    friend class Animator;
    friend class AnimatorTransition;

    bool Has(std::string_view state) const;
    int IndexOf(std::string_view state) const;
    AnimatorState& AddState(std::string name, Ref<AnimationClip> clip);
    AnimatorStatus StatusOf(const Playback& playback) const;
    AnimatorStatus Current() const;
    AnimatorStatus Next() const;
    const PlaybackPile& Pile() const { return pile_; }

    void Enter(int state, float fadeSeconds, float progress);
    void Play(std::string_view state, float fadeSeconds, std::optional<float> fromProgress);
    void TakeTransition(const AnimatorParameters& parameters, std::vector<std::string>& usedTriggers);
    void Advance(float seconds, const AnimatorParameters& parameters, std::vector<ClipEvent>& events);
    void Reset();

    const ClipDriver& clips_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> fromAny_, fromNamed_;
    PlaybackPile pile_;  // tagged with the indices of their states
};
