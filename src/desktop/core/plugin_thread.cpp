/*
 * Runs queued actions one at a time on an own thread, but only those that a Release has let
 * through. The mutex guards the queue, the count and the stop flag, and one condition variable
 * serves both directions.
 */
#include "desktop/core/plugin_thread.h"

#include "base/fault.h"

namespace desktop {

PluginThread::PluginThread() : thread_([this] { Run(); }) {}

void PluginThread::Queue(Action action) {
    std::scoped_lock lock(mutex_);
    if (!stopped_) queue_.push_back(std::move(action));
}

void PluginThread::Release() {
    std::scoped_lock lock(mutex_);
    released_ = queue_.size();
    if (released_ > 0) changed_.notify_all();
}

void PluginThread::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopped_ || released_ == 0; });
}

void PluginThread::Stop() {
    {
        std::scoped_lock lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    queue_.clear();
}

void PluginThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopped_ || released_ > 0; });
        if (stopped_) return;
        Action action = std::move(queue_.front());
        lock.unlock();
        // Runs unlocked, so the action may queue more; those wait for a later Release. Its entry
        // stays at the front until it ends, so Release still counts it.
        Guard("a plugin's callback", std::exchange(action, nullptr));
        lock.lock();
        queue_.pop_front();
        if (--released_ == 0) changed_.notify_all();
    }
}

}  // namespace desktop
