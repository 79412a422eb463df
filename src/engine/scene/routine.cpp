/*
 * Links awaited routines into a chain and records what the chain waits for. Awaiting a routine
 * makes it the innermost one and runs it at once; at its end control passes back to its caller. A
 * Wait is stored in the shared RunningRoutine, where the scheduler tests it before resuming the
 * innermost routine.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller, so control returns to whoever resumed the chain.
    if (!promise.caller) return std::noop_coroutine();
    promise.running->innermost = promise.caller;
    return promise.caller;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::await_suspend(Handle caller) const {
    promise_type& promise = handle_.promise();
    promise.caller = caller;
    promise.running = caller.promise().running;
    // Later waits suspend this deeper routine, so it is the one to resume.
    promise.running->innermost = handle_;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void Wait::await_suspend(Routine::Handle waiting) {
    RunningRoutine& running = *waiting.promise().running;
    // The scheduler tests this copy, and the frame number keeps a per-frame wait from ending in
    // the frame it began.
    running.wait = *this;
    running.waitFrame = Time::FrameNumber();
}

Wait NextFrame() { return {}; }
Wait NextPhysicsStep() { return {.moment = Wait::Moment::PhysicsStep}; }
Wait EndOfFrame() { return {.moment = Wait::Moment::EndOfFrame}; }
// The due time is fixed when the wait is made, not when it is awaited.
Wait Seconds(float seconds) { return {.clock = Time::Now, .due = Time::Now() + seconds}; }
Wait RealSeconds(float seconds) { return {.clock = Time::RealNow, .due = Time::RealNow() + seconds}; }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && Scheduler::IsRunning(*running);
}

void RoutineHandle::Stop() const {
    if (const auto running = running_.lock()) running->stopped = true;
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}
