/*
 * Turns a position in seconds into a pass, an eased progress and calls to a step or to member
 * timelines. MoveTo settles the pass and the fraction, EnterPass plays out the passes left behind,
 * and Show either steps a value or hands the time to MoveMembers, which calls MoveTo on the
 * members reached. Callbacks can kill or rewind a timeline in mid-move, so liveness and rewinds_
 * are checked again after them.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>

#include "base/fault.h"

namespace {

// Frame times do not add up exactly. Without this, a tween of a whole number of frames could take one more.
constexpr double kSlackSeconds = 1e-5;

void Notify(const Action& action) {
    // Runs a copy, since the callback may replace the very action it was called from.
    if (action) Guard("a tween's callback", Action(action));
}

}  // namespace

Timeline::Timeline(Owner target, float seconds, Tween::Begin begin)
    : target_(std::move(target)), passSeconds_(std::max(0.0f, seconds)), begin_(std::move(begin)) {}

double Timeline::TotalSeconds() const {
    return IsEndless() ? std::numeric_limits<double>::infinity() : delay + double(passSeconds_) * passes;
}

void Timeline::Add(float atSeconds, std::shared_ptr<Timeline> member) {
    member->isMember = true;
    if (member->IsEndless()) member->passes = 1;
    // The member's delay and loops count here, so set them before adding it: at 1 s, with a 0.5 s
    // delay and one 2 s pass, it takes the sequence to 3.5 s.
    passSeconds_ = std::max(passSeconds_, float(atSeconds + member->TotalSeconds()));
    auto later = std::find_if(members_.begin(), members_.end(), [&](auto& each) { return each.start > atSeconds; });
    members_.insert(later, {atSeconds, std::move(member)});
}

void Timeline::MoveTo(double position) {
    const bool atEnd = position >= TotalSeconds() - kSlackSeconds;
    if (!IsAlive() || (finished_ && atEnd)) return;
    if (!atEnd && position < delay) {
        if (shown_) Rewind();
        position_ = position;
        return;
    }

    position_ = position;
    finished_ = atEnd;
    // With no delay, 2 s passes run back and forth and a position of 3.5, elapsed is 1.75: pass 1
    // at fraction 0.75, shown backwards as 0.25.
    const double elapsed = passSeconds_ > 0 ? (position - delay) / passSeconds_ : 0;  // in passes
    const int pass = atEnd ? passes - 1 : TruncateToInt(elapsed);
    const float fraction = atEnd ? 1 : float(elapsed - pass);

    const int rewindsBefore = rewinds_;
    EnterPass(pass);
    Show(RunsBackwards(pass) ? 1 - fraction : fraction);
    if (IsAlive()) Notify(onUpdate);
    if (IsAlive() && atEnd && rewinds_ == rewindsBefore) Notify(onComplete);
}

// A sequence plays every pass to its end, so that a long frame skips none of its calls.
void Timeline::EnterPass(int pass) {
    while (!members_.empty() && pass_ < pass) {
        Show(RunsBackwards(pass_++) ? 0 : 1);
        if (loopStyle == LoopStyle::Restart) RewindMembers();
    }
    pass_ = pass;
}

void Timeline::Show(float fraction) {
    if (!IsAlive()) return;
    shown_ = true;
    const float progress = Eased(ease, fraction);
    if (!members_.empty()) return MoveMembers(progress * passSeconds_);
    try {
        // begin_ is emptied as it is called, so a restart steps from the values first read.
        if (begin_) step_ = std::exchange(begin_, nullptr)();
        if (step_) step_(progress);
    } catch (...) {
        killed_ = true;
        ReportFault("a tween");
    }
}

void Timeline::MoveMembers(float seconds) {
    const std::vector<Member> members = members_;
    const int rewindsBefore = rewinds_;
    auto isAhead = [&](const Member& member) { return member.start > seconds + kSlackSeconds; };
    // Last to first, so that where members share a value, the start of the earliest is what
    // remains.
    for (auto member = members.rbegin(); member != members.rend() && isAhead(*member); ++member) {
        member->timeline->Rewind();
    }
    for (const Member& member : members) {
        if (isAhead(member) || !IsAlive() || rewinds_ != rewindsBefore) return;
        member.timeline->MoveTo(std::max(0.0f, seconds - member.start));
    }
}

void Timeline::RewindMembers() {
    for (auto member = members_.rbegin(); member != members_.rend(); ++member) member->timeline->Rewind();
}

void Timeline::Rewind() {
    RewindMembers();
    if (shown_ && members_.empty()) Show(0);
    position_ = 0;
    pass_ = 0;
    shown_ = finished_ = false;
    ++rewinds_;
}
