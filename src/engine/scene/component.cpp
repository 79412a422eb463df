/*
 * Forwards a component's requests to the systems that carry them out: Lifecycle for enabling,
 * removal and repeating hooks, Scheduler for routines and delayed calls.
 */
#include "engine/scene/component.h"

#include "base/fault.h"
#include "base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace {

uint64_t lastSerial = 0;

}  // namespace

Component::Component() : object(Object::TakeReceiver()), serial_(++lastSerial) {}

void Component::SetEnabled(bool enabled) {
    // The exchange returns the old value, so setting the same value again refreshes nothing.
    if (std::exchange(enabled_, enabled) != enabled) Lifecycle::Refresh(*this);
}

void Component::Remove() { Lifecycle::Doom(*this); }
void Component::RemoveNow() { Lifecycle::DestroyNow(*this); }

// On a dead component or an inactive object this logs a warning and returns an empty handle, and
// the routine never runs.
RoutineHandle Component::Start(Routine routine) {
    if (IsAlive() && object.IsActive()) return Scheduler::Start(*this, std::move(routine));
    Log::Warning("a routine was not started, because " + object.Path() + " is inactive");
    return {};
}

void Component::Every(std::string name, float firstDelay, float interval, Action action) {
    // Catches whatever the action throws and reports it with the object's path, so that it does
    // not reach the scheduler.
    auto guarded = [this, action = std::move(action)] {
        try {
            action();
        } catch (...) {
            ReportFault("a delayed call of " + object.Path());
        }
    };
    Scheduler::Schedule({.owner = this,
                         .name = std::move(name),
                         .action = std::move(guarded),
                         .due = Time::Now() + firstDelay,
                         .interval = interval});
}

void Component::CancelCalls(std::string_view name) { Scheduler::Cancel(this, name); }
bool Component::IsCallPending(std::string_view name) const { return Scheduler::IsPending(this, name); }

void Component::Listen(std::string method, std::function<void(const Message&)> handler) {
    listeners_.push_back({std::move(method), std::move(handler)});
}

void Component::WatchMoves() { object.watchesMoves_ = true; }

// The default bodies of the three hooks take the component off that hook's calls. An override that
// called its base version would therefore stop itself.
void Component::EachPhysicsStep() { Lifecycle::StopCalling(*this, RepeatingHook::EachPhysicsStep); }
void Component::EachFrame() { Lifecycle::StopCalling(*this, RepeatingHook::EachFrame); }
void Component::AfterFrame() { Lifecycle::StopCalling(*this, RepeatingHook::AfterFrame); }
