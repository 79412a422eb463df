/*
 * Keeps the list of running timelines, moves them in a frame task and carries out what handles
 * ask. `running` and, for a member, its sequence own the timelines, while a handle holds a weak
 * pointer and makes its changes through With, which skips them once the tween is inactive. After
 * each round, AdvanceTweens drops the finished, the dead and those that have become members.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <vector>

#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "engine/tween/timeline.h"

namespace {

// In order of creation, so that of two tweens on one value the later one shows.
std::vector<std::shared_ptr<Timeline>> running;

bool IsRunning(const Timeline& timeline) { return timeline.IsAlive() && !timeline.isMember && !timeline.IsFinished(); }

template <class Visit>
void ForEachRunning(Visit visit) {
    // The copy keeps the loop valid and the timelines alive while callbacks add tweens, and the
    // check at each turn passes over one that an earlier callback killed.
    for (const auto& timeline : std::vector(running)) {
        if (IsRunning(*timeline)) visit(*timeline);
    }
}

template <class Visit>
void ForEachOf(const Owner& target, Visit visit) {
    ForEachRunning([&](Timeline& timeline) {
        if (timeline.Target() == target) visit(timeline);
    });
}

void CompleteTimeline(Timeline& timeline) {
    if (!timeline.IsEndless()) timeline.MoveTo(timeline.TotalSeconds());
}

void RestartTimeline(Timeline& timeline) {
    timeline.Rewind();
    timeline.paused = false;
}

void AdvanceTweens() {
    ForEachRunning([](Timeline& timeline) {
        const float seconds = timeline.unscaled ? Time::UnscaledDelta() : Time::Delta();
        // With a delta of 0 the tween is not moved at all, so no start is read and no callback
        // runs.
        if (!timeline.paused && seconds > 0) timeline.Advance(seconds);
    });
    std::erase_if(running, [](const auto& timeline) { return !IsRunning(*timeline); });
}

const FrameTask kAdvanceTweens(FramePhase::Tweens, AdvanceTweens);
// Lets go of the timelines and what their closures hold here, rather than at static destruction.
const FrameTask kDropTweens(FramePhase::ShutDown, [] { running.clear(); });

}  // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : timeline_(timeline) { running.push_back(std::move(timeline)); }

Tween::Tween(Owner target, float seconds, Begin begin)
    : Tween(std::make_shared<Timeline>(std::move(target), seconds, std::move(begin))) {}

// Until something is added the length is 0, so the first advance would finish the sequence.
Tween Tween::Sequence(Owner target) { return Tween(std::move(target), 0, nullptr).WithEase(Ease::Linear); }

Tween Tween::DelayedCall(Owner target, float seconds, Action action) {
    return Tween(std::move(target), seconds, nullptr).OnComplete(std::move(action));
}

template <class Change>
Tween Tween::With(Change change) const {
    // The change may run a callback that overwrites this very handle.
    const Tween self = *this;
    if (IsActive()) change(*timeline_.lock());
    return self;
}

Tween Tween::WithEase(Ease ease) const {
    return With([&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::WithDelay(float delaySeconds) const {
    return With([&](Timeline& timeline) { timeline.delay = std::max(0.0f, delaySeconds); });
}

Tween Tween::Loops(int passes, LoopStyle style) const {
    return With([&](Timeline& timeline) {
        // Any negative number of passes is endless, and 0 is taken as 1.
        timeline.passes = passes == 0 ? 1 : passes;
        timeline.loopStyle = style;
    });
}

Tween Tween::Unscaled() const {
    return With([](Timeline& timeline) { timeline.unscaled = true; });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](Timeline& timeline) { timeline.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](Timeline& timeline) { timeline.onComplete = std::move(action); });
}

Tween Tween::Append(const Tween& member) const {
    // A 2 s member appended first and a 3 s one joined to it both start at 0 and make the sequence
    // 3 s long, so the next one appended starts at 3.
    return With([](Timeline& sequence) { sequence.lastAppendedAt = sequence.PassSeconds(); }).Join(member);
}

Tween Tween::Join(const Tween& member) const {
    return With([&](Timeline& sequence) { Insert(sequence.lastAppendedAt, member); });
}

Tween Tween::Insert(float atSeconds, const Tween& member) const {
    return With([&](Timeline& sequence) {
        // A finished or killed member is left out. The sequence takes shared ownership, which
        // keeps the member once `running` drops it.
        if (member) sequence.Add(atSeconds, member.timeline_.lock());
    });
}

Tween Tween::AppendWait(float seconds) const {
    // Leaves lastAppendedAt alone, so a Join after the wait still starts with the member appended
    // last.
    return With([&](Timeline& sequence) { sequence.Lengthen(seconds); });
}

Tween Tween::AppendCall(Action action) const {
    return With([&](Timeline& sequence) { InsertCall(sequence.PassSeconds(), std::move(action)); });
}

Tween Tween::InsertCall(float atSeconds, Action action) const {
    // The call is a member of zero length on the sequence's own target, so it completes as soon as
    // the sequence reaches it.
    return With([&](Timeline& sequence) { Insert(atSeconds, DelayedCall(sequence.Target(), 0, std::move(action))); });
}

bool Tween::IsActive() const {
    const auto timeline = timeline_.lock();
    return timeline && timeline->IsAlive() && !timeline->IsFinished();
}

bool Tween::IsPlaying() const { return IsActive() && !timeline_.lock()->paused; }

void Tween::Pause() const {
    // Only AdvanceTweens holds a tween back for this flag, so pausing a member does not stop it
    // inside its sequence.
    With([](Timeline& timeline) { timeline.paused = true; });
}

void Tween::Play() const {
    With([](Timeline& timeline) { timeline.paused = false; });
}

void Tween::Restart() const { With(RestartTimeline); }

// Also one that is just finishing: a sequence may still have members to run.
void Tween::Kill() const {
    if (const auto timeline = timeline_.lock()) timeline->Kill();
}

void Tween::Complete() const { With(CompleteTimeline); }

void Tweens::Kill(const Owner& target) {
    ForEachOf(target, [](Timeline& timeline) { timeline.Kill(); });
}

void Tweens::Complete(const Owner& target) { ForEachOf(target, CompleteTimeline); }

void Tweens::CompleteAndKill(const Owner& target) {
    ForEachOf(target, [](Timeline& timeline) {
        CompleteTimeline(timeline);
        timeline.Kill();
    });
}

bool Tweens::IsTweening(const Owner& target) {
    // Paused and delayed tweens count too. No callback runs here, so the list needs no copy.
    return std::any_of(running.begin(), running.end(),
                       [&](const auto& timeline) { return IsRunning(*timeline) && timeline->Target() == target; });
}

void Tweens::PauseAll() {
    ForEachRunning([](Timeline& timeline) { timeline.paused = true; });
}

void Tweens::PlayAll() {
    ForEachRunning([](Timeline& timeline) { timeline.paused = false; });
}

void Tweens::RestartAll() { ForEachRunning(RestartTimeline); }

void Tweens::KillAll() {
    ForEachRunning([](Timeline& timeline) { timeline.Kill(); });
}
