/*
 * Queues callbacks under a mutex and runs them from EachFrame, the instant ones before the delayed
 * ones that are due. Both runners release the mutex before they call out, because a callback may
 * schedule or cancel others and would otherwise lock the same mutex twice.
 */
#include "game/runner_platform/callback_invoker.h"

#include "base/fault.h"
#include "engine/scene/time.h"

namespace runner {

void CallbackInvoker::InvokeCallback(EventCallback callback, std::any param) {
    std::lock_guard lock(mutex_);
    list_.push_back({std::move(callback), std::move(param)});
}

void CallbackInvoker::InvokeCallback(EventCallback callback, std::any param, float delay, std::string name) {
    std::lock_guard lock(mutex_);
    delayedList_.push_back({{std::move(callback), std::move(param)}, Time::Now() + delay, std::move(name)});
}

void CallbackInvoker::CancelScheduledCallback(std::string_view cbName) {
    std::lock_guard lock(mutex_);
    // Removes all pending entries of that name. One that RunDue has already taken out still runs.
    std::erase_if(delayedList_, [&](const DelayedCallback& entry) { return entry.name == cbName; });
}

void CallbackInvoker::EachFrame() {
    RunInstant();
    RunDue();
}

void CallbackInvoker::RunInstant() {
    std::unique_lock lock(mutex_);
    // Takes the whole batch at once, so an instant callback queued by one of these waits for the
    // next frame.
    const std::vector<InstantCallback> batch = std::exchange(list_, {});
    lock.unlock();
    for (const InstantCallback& entry : batch) Guard("a runner callback", [&] { entry.callback(entry.context); });
}

// The list is searched anew after each callback, since that may have scheduled or cancelled others.
void CallbackInvoker::RunDue() {
    while (true) {
        std::unique_lock lock(mutex_);
        // Finds the first due entry in order of scheduling, not of due date: if delays of 2 and
        // then 1 second are both over by this frame, the 2-second one runs first.
        const auto due =
            std::ranges::find_if(delayedList_, [](const auto& entry) { return entry.dueDate <= Time::Now(); });
        if (due == delayedList_.end()) return;
        // The entry must leave the list before the unlock, since another thread or the callback
        // itself can then change the vector and invalidate the iterator.
        const DelayedCallback entry = std::move(*due);
        delayedList_.erase(due);
        lock.unlock();
        Guard("a delayed runner callback", [&] { Call(entry.callback, entry.context); });
    }
}

}  // namespace runner
