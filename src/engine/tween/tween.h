// Tweens change a value over time. One starts with the next update, reads its starting value once its delay is over,
// goes on while its target is inactive, and dies with its target:
//
//     TweenScale(coin, 0.0f, 0.35f).WithEase(Ease::InBack).WithDelay(10).OnComplete(Bind(this, &Coin::Vanish));
//
// Ready-made tweens are in transform_tweens.h, ui_tweens.h and material_tweens.h.
#pragma once

#include <functional>
#include <memory>

#include "base/bind.h"
#include "base/color.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/tween/ease.h"

class Timeline;

enum class LoopStyle : char { Restart, BackAndForth };

// A handle. Once the tween has completed or been killed, every operation does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    // Shows the tween at an eased progress, which runs from 0 to 1.
    using Step = std::function<void(float progress)>;
    // Called once, when the tween first moves: reads the starting values and gives the step.
    using Begin = std::function<Step()>;

    Tween() = default;
    Tween(Owner target, float seconds, Begin begin);

    // An empty sequence, to be filled before the next update. It is linear, and ends with its last member.
    static Tween Sequence(Owner target);
    // Calls the action after a while, unless killed before.
    static Tween DelayedCall(Owner target, float seconds, Action action);

    // Settings, for use right after creation. The default ease is OutQuad.
    Tween WithEase(Ease ease) const;
    Tween WithDelay(float delaySeconds) const;
    Tween Loops(int passes, LoopStyle style = LoopStyle::Restart) const;
    Tween Unscaled() const;
    // Callbacks die with the tween's target. Bind those that use anything else.
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    // For sequences. A member is driven by its sequence alone, and no longer found by its own target.
    Tween Append(const Tween& member) const;
    // Starts together with the member appended last.
    Tween Join(const Tween& member) const;
    Tween Insert(float atSeconds, const Tween& member) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(Action action) const;
    Tween InsertCall(float atSeconds, Action action) const;

    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }

    void Pause() const;
    void Play() const;
    // Back to the starting values and the start of the delay, and playing.
    void Restart() const;
    // Stops where it is, with no callback.
    void Kill() const;
    // Jumps to the end and runs the callbacks. An endless tween is left as it is.
    void Complete() const;

private:
    explicit Tween(std::shared_ptr<Timeline> timeline);

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> timeline_;
};

// Operations on many tweens. Each affects those that exist at the call, not those that their callbacks start.
class Tweens {
public:
    static void Kill(const Owner& target);
    static void Complete(const Owner& target);
    // Completes what can be completed and kills the endless ones.
    static void CompleteAndKill(const Owner& target);
    static bool IsTweening(const Owner& target);

    static void PauseAll();
    static void PlayAll();
    static void RestartAll();
    static void KillAll();
};

// Interpolation that lets an ease overshoot, and that ends exactly on `to`.
template <class T>
T Interpolate(T from, T to, float t) {
    return from * (1 - t) + to * t;
}
inline int Interpolate(int from, int to, float t) { return RoundToInt(from + (double(to) - from) * t); }
inline Color Interpolate(Color from, Color to, float t) {
    const Vec4 mix = Interpolate(from.ToVec4(), to.ToVec4(), t);
    return {mix.r, mix.g, mix.b, mix.a};
}

// Tweens what `get` reads and `set` writes: an int, float, Vec2, Vec3, Vec4 or Color.
template <class Get, class Set>
Tween TweenProperty(Owner target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
    return Tween(std::move(target), seconds, [=]() -> Tween::Step {
        return [from = get(), to, set](float progress) { set(Interpolate(from, to, progress)); };
    });
}

// The same for a property of the target with a getter and a setter:
// `TweenProperty(camera, &Camera::Size, &Camera::SetSize, 17, 1.5f)`.
template <class Target, class T, class Base>
Tween TweenProperty(Target& target, T (Base::*get)() const, void (Base::*set)(T), std::type_identity_t<T> to,
                    float seconds) {
    return TweenProperty(
        Owner(target), [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); },
        to, seconds);
}

// Hands each value between `from` and `to` to `set`.
template <class T, class Set>
Tween TweenValue(Owner target, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return TweenProperty(
        std::move(target), [from] { return from; }, set, to, seconds);
}

// Tweens a field of the target.
template <class T>
Tween TweenField(Owner target, T& field, std::type_identity_t<T> to, float seconds) {
    return TweenProperty(
        std::move(target), [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}
