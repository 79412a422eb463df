/*
 * Runs one frame as a fixed sequence and carries out the shutdown. Step opens the frame on the
 * clock, then alternates the tasks registered for each phase with component hooks, routines and
 * delayed calls, and leaves destruction until nearly the end. Modules join through FrameTask, and
 * other threads hand work over through Post. The pause, quit and memory flags are plain
 * process-wide state, of which only the quit flag is atomic.
 */
#include "engine/scene/frame.h"

#include <malloc.h>

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "base/fault.h"
#include "engine/audio/audio.h"
#include "engine/scene/asset.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace {

constexpr int kFramesBetweenAssetSweeps = 30;

// Blocks this large, such as a picture on its way to the graphics card, come from the system and go back to it when
// freed. Otherwise the heap raises the bar after each one freed, and keeps the next ones as free space that the
// process still holds until it is given back.
constexpr int kLargestFromTheHeap = 2 << 20;
// An initializer, so the threshold is set during static initialization. Setting it explicitly also
// stops glibc from adjusting it as blocks are freed; 2 << 20 is 2,097,152 bytes.
const bool kLargeBlocksFromTheSystem = mallopt(M_MMAP_THRESHOLD, kLargestFromTheHeap) == 1;

std::atomic<bool> quitRequested = false;
bool isScripted = false;
bool isPaused = false;
bool givesBackFreedMemory = false;
int targetRate = 60;

std::mutex postedMutex;
std::vector<Action> posted;

// The table is a local static because FrameTask constants in other source files may register
// before this file's own globals are built. Its size comes from Close, which must therefore stay
// the last phase.
std::multimap<int, void (*)()>& Tasks(FramePhase phase) {
    static std::array<std::multimap<int, void (*)()>, static_cast<int>(FramePhase::Close) + 1> tasks;
    return tasks[static_cast<int>(phase)];
}

// Tasks of equal order run in the order in which they were registered, as a multimap keeps it.
void Run(FramePhase phase) {
    for (auto [order, task] : Tasks(phase)) Guard("the engine's frame", task);
}

// Swaps the queue out under the lock, so that the actions later run without it and may call Post
// themselves.
std::vector<Action> TakePosted() {
    std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

// Destruction hooks run first, while all memory is still valid; objects are freed next and assets
// after them. The sweep of unreferenced assets runs only when the frame number is a multiple of
// 30: in frame 60, but not in 61.
void Destroy() {
    Lifecycle::DestroyDoomed();
    Scheduler::DropFinished();
    Lifecycle::FreeDestroyed();
    Asset::FreeDestroyed();
    if (Time::FrameNumber() % kFramesBetweenAssetSweeps != 0) return;
    Asset::FreeUnreferenced();
    // A request to give memory back stays pending until a sweep has run, because only then are the
    // assets gone whose memory is to be returned.
    if (std::exchange(givesBackFreedMemory, false)) malloc_trim(0);
}

}  // namespace

FrameTask::FrameTask(FramePhase phase, void (*run)(), int order) { Tasks(phase).emplace(order, run); }

void Frame::Step(double realSeconds) {
    // Taken before anything else runs, so an action posted during this frame waits for the next
    // one.
    const std::vector<Action> postedEarlier = TakePosted();
    Time::BeginFrame(realSeconds);
    Guard("loading a scene", Scene::AdvanceLoad);
    Run(FramePhase::Input);
    Lifecycle::RunStartHooks();

    // Runs as many times as the clock asks, possibly not at all. Components that become due to
    // start inside the loop wait for the start hooks further down.
    while (Time::NextPhysicsStep()) {
        Lifecycle::RunRepeatingHook(RepeatingHook::EachPhysicsStep);
        Run(FramePhase::PhysicsStep);
        Scheduler::ResumeRoutines(Wait::Moment::PhysicsStep);
    }
    Run(FramePhase::AfterPhysics);

    Lifecycle::RunRepeatingHook(RepeatingHook::EachFrame);
    for (const Action& action : postedEarlier) Guard("a posted action", action);
    Run(FramePhase::Callbacks);
    Scheduler::ResumeRoutines(Wait::Moment::Frame);
    Scheduler::RunDueCalls();
    Run(FramePhase::Tweens);
    Run(FramePhase::Animation);

    // Nothing is drawn before it has started.
    Lifecycle::RunStartHooks();
    // A component made during this frame's hooks can get this hook now, although its first
    // EachFrame comes only in the next frame.
    Lifecycle::RunRepeatingHook(RepeatingHook::AfterFrame);
    Run(FramePhase::Layout);
    Run(FramePhase::Draw);
    Scheduler::ResumeRoutines(Wait::Moment::EndOfFrame);
    Destroy();
    Run(FramePhase::End);
}

void Frame::Post(Action action) {
    std::lock_guard lock(postedMutex);
    posted.push_back(std::move(action));
}

void Frame::Settle() { Run(FramePhase::Settle); }
bool Frame::IsScripted() { return isScripted; }
void Frame::SetScripted(bool scripted) { isScripted = scripted; }

void Frame::SetPaused(bool paused) {
    // Only a real change goes further, so pause hooks are not repeated for the same state.
    if (std::exchange(isPaused, paused) == paused) return;
    Audio::SetSuspended(paused);
    Lifecycle::RunPauseHooks(paused);
}

bool Frame::IsPaused() { return isPaused; }
void Frame::ReportLowMemory() { Lifecycle::RunLowMemoryHooks(); }

int Frame::TargetRate() { return targetRate; }
void Frame::SetTargetRate(int framesPerSecond) { targetRate = framesPerSecond; }

void Frame::GiveBackFreedMemory() { givesBackFreedMemory = true; }

void Frame::RequestQuit() { quitRequested = true; }
bool Frame::IsQuitRequested() { return quitRequested; }

// Quit hooks run while the whole scene still exists. Posted actions are dropped after the ShutDown
// phase, so those posted during it go too, and before the assets are freed. The flags are reset
// directly, without pause hooks.
void Frame::ShutDown() {
    Lifecycle::RunQuitHooks();
    Scene::Clear();
    Destroy();
    Run(FramePhase::ShutDown);
    TakePosted();
    Resources::UnloadUnused();
    Asset::FreeAll();
    Run(FramePhase::Close);
    Time::Restart();
    isPaused = false;
    quitRequested = false;
}
