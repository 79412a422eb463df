/*
 * Collects work in one locked queue and starts it from the component's frame step. Enqueue needs
 * no instance, so work given before the scene has one waits for its first frame. The first
 * component created becomes the instance and survives scene loads.
 */
#include "game/startup/util/main_thread_dispatcher.h"

#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/scene/object.h"

namespace {

// Set during static initialisation, which therefore has to happen on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

std::mutex queueLock;
std::vector<Routine> queue;

std::vector<Routine> TakeQueue() {
    const std::lock_guard lock(queueLock);
    return std::exchange(queue, std::vector<Routine>());
}

Routine RunOnce(Action action) {
    action();
    co_return;
}

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!instance_) throw std::logic_error("There is no MainThreadDispatcher: add MainThreadExecutor to the scene.");
    return *instance_;
}

void MainThreadDispatcher::Enqueue(Action action) { Enqueue(RunOnce(std::move(action))); }

void MainThreadDispatcher::Enqueue(Routine routine) {
    const std::lock_guard lock(queueLock);
    queue.push_back(std::move(routine));
}

bool MainThreadDispatcher::IsMainThread() { return std::this_thread::get_id() == kMainThread; }

void MainThreadDispatcher::AtCreation() {
    if (instance_) return;
    instance_ = this;
    object.SurviveSceneLoads();
}

// The lock is not held while the steps run, since a step may enqueue another.
void MainThreadDispatcher::EachFrame() {
    // What a step enqueues meanwhile waits for the next frame.
    for (Routine& step : TakeQueue()) Start(std::move(step));
}

void MainThreadDispatcher::AtDestruction() {
    // A duplicate component must not discard the steps that wait for the real instance.
    if (instance_ == this) TakeQueue();
}
