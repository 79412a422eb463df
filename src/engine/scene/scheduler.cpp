/*
 * Runs routines and delayed calls, each pass taking those whose wait is over or whose time has
 * come. Start runs a routine to its first wait at once; ResumeRoutines carries it on at the
 * matching moment of a frame. Stopping and cancelling only mark an entry, and DropFinished removes
 * it later, so the lists never shrink while they are being walked.
 */
#include "engine/scene/scheduler.h"

#include <deque>

#include "base/fault.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

// Sixty frames of 1/60 s must count as a whole second.
constexpr double kRoundingSlack = 1e-6;

// Both only grow during a frame, so they can be walked by index while their entries run.
std::vector<std::shared_ptr<RunningRoutine>> routines;
// A deque keeps references to its entries valid when one is added at the end, so an action may
// schedule further calls while its own entry is in use.
std::deque<Scheduler::DelayedCall> calls;

bool IsOver(const RunningRoutine& running, Wait::Moment moment) {
    const Wait& wait = running.wait;
    if (wait.moment != moment) return false;
    // A wait begun in frame 8 can end in frame 9 at the earliest.
    if (moment == Wait::Moment::Frame && running.waitFrame == Time::FrameNumber()) return false;
    if (wait.clock) return wait.clock() + kRoundingSlack >= wait.due;
    return !wait.condition || wait.condition();
}

bool Matches(const Scheduler::DelayedCall& call, const Owner& owner, std::string_view name) {
    return !call.done && call.owner == owner && (name.empty() || call.name == name);
}

void Fail(RunningRoutine& running) {
    running.stopped = true;
    ReportFault("a routine of " + running.host->object.Path());
}

}  // namespace

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
    const Routine::Handle handle = routine.handle_;
    auto running = std::make_shared<RunningRoutine>(std::move(routine), host, host.routineEpoch_, handle);
    // Must be set before the first resume, because waits and nested routines reach the shared
    // state through this pointer.
    handle.promise().running = running.get();
    routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

bool Scheduler::IsRunning(const RunningRoutine& running) {
    if (running.stopped || !running.host || running.host->routineEpoch_ != running.hostEpoch) return false;
    // Walks from the innermost routine out through its callers: one dead owner ends the whole
    // chain.
    for (auto frame = running.innermost; frame; frame = frame.promise().caller) {
        if (!frame.promise().self.IsAlive()) return false;
    }
    return true;
}

void Scheduler::Resume(RunningRoutine& running) {
    running.innermost.resume();
    if (!running.routine.handle_.done()) return;
    running.stopped = true;
    try {
        // Rethrows what the outermost routine threw, so that it is reported here and does not
        // reach the caller of Start.
        running.routine.await_resume();
    } catch (...) {
        Fail(running);
    }
}

void Scheduler::ResumeRoutines(Wait::Moment moment) {
    // The count is taken beforehand, so routines started during this pass are not resumed in it.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        try {
            // A wait's condition may throw as well; that ends only its own routine, and the others
            // still get their turn.
            if (IsRunning(running) && IsOver(running, moment)) Resume(running);
        } catch (...) {
            Fail(running);
        }
    }
}

void Scheduler::Schedule(DelayedCall call) {
    call.frame = Time::FrameNumber();
    calls.push_back(std::move(call));
}

void Scheduler::Cancel(const Owner& owner, std::string_view name) {
    for (DelayedCall& call : calls) call.done |= Matches(call, owner, name);
}

bool Scheduler::IsPending(const Owner& owner, std::string_view name) {
    return std::any_of(calls.begin(), calls.end(), [&](const DelayedCall& call) { return Matches(call, owner, name); });
}

void Scheduler::RunDueCalls() {
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& call = calls[i];
        if (call.done || !call.owner.IsAlive() || call.frame == Time::FrameNumber()) continue;
        if (Time::Now() + kRoundingSlack < call.due) continue;
        // The entry is settled before the action runs, so the action can cancel its own
        // repetition, and a one-time call no longer counts as pending.
        call.done = call.interval <= 0;
        // Missed repetitions are not made up: due at 5 with interval 2, a call run at 5.5 is next
        // due at 7, but one run at 9 is next due at 9, not 7.
        call.due = std::max(call.due + call.interval, Time::Now());
        call.action();
    }
}

void Scheduler::DropFinished() {
    std::erase_if(calls, [](const DelayedCall& call) { return call.done || !call.owner.IsAlive(); });

    // Unwinding a routine may start another, so the list is put in order first.
    std::vector<std::shared_ptr<RunningRoutine>> finished;
    for (auto& running : routines) {
        // Moving leaves a null entry, erased below before the finished routines are destroyed on
        // return.
        if (!IsRunning(*running)) finished.push_back(std::move(running));
    }
    std::erase(routines, nullptr);
}
