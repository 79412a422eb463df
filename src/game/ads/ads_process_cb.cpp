#include "game/ads/ads_process_cb.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "base/math.h"
#include "engine/scene/frame.h"

namespace {

struct AdsCBPro {
    Action cb;
    int64_t timeDelay;  // ms
    int64_t tAddCb;     // ms since the epoch

    bool IsDue(int64_t now) const { return timeDelay == 0 || now - tAddCb >= timeDelay; }
};

std::mutex queueLock;
std::vector<AdsCBPro> executionQueue;
std::atomic<const AdsProcessCB*> registered = nullptr;

// What still waits when the game ends goes with it, and never reaches a game started again.
void DropTheQueue() {
    std::lock_guard lock(queueLock);
    executionQueue.clear();
}

const FrameTask kDropTheQueue(FramePhase::ShutDown, DropTheQueue);

// Removes the first due entry at or after `index`, and leaves `index` where that entry was.
std::optional<Action> TakeDue(size_t& index, int64_t now) {
    std::lock_guard lock(queueLock);
    while (index < executionQueue.size() && !executionQueue[index].IsDue(now)) ++index;
    if (index == executionQueue.size()) return std::nullopt;
    Action action = std::move(executionQueue[index].cb);
    executionQueue.erase(executionQueue.begin() + index);
    return action;
}

}  // namespace

void AdsProcessCB::Queue::Enqueue(Action action, float seconds) const {
    AdsCBPro entry{std::move(action), TruncateToInt(seconds * 1000), Clock::UnixMilliseconds()};
    std::lock_guard lock(queueLock);
    executionQueue.push_back(std::move(entry));
}

AdsProcessCB::Queue AdsProcessCB::Instance() {
    if (!Exists()) throw EmptyRefError("The AdsProcessCB object was not found; it must be added to the scene");
    return {};
}

bool AdsProcessCB::Exists() { return registered != nullptr; }

void AdsProcessCB::AtCreation() {
    if (!Exists()) registered = this;
}

void AdsProcessCB::AtDestruction() {
    if (registered == this) registered = nullptr;
}

void AdsProcessCB::EachFrame() {
    const int64_t now = Clock::UnixMilliseconds();
    size_t index = 0;
    while (std::optional<Action> action = TakeDue(index, now)) CallOnce(*action);
}
