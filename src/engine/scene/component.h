// A piece of behaviour or looks on an object. The engine calls the hooks that a component overrides; within one hook,
// components run in the order in which they were made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bind.h"
#include "base/ref.h"
#include "engine/scene/routine.h"

class Collider;
class Object;
struct Contact;

// The argument of a message or an animation event.
struct Message {
    std::string text;
    float number = 0;
};

class Component : public Referable {
public:
    Object& object;

    // Components are made by Object::Add.
    Component();

    // The component's own switch, and whether it really runs: switched on, on an active object.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsRunning() const { return running_; }

    // Removes this component alone, at the end of the frame or at once.
    void Remove();
    void RemoveNow();

    // Runs the routine at once, up to its first wait. It stops when the object is deactivated, and is refused when the
    // object is inactive. Disabling the component does not stop it.
    RoutineHandle Start(Routine routine);
    void StopRoutines() { ++routineEpoch_; }

    // Delayed calls run on scaled time, never in the frame that asked, and also while the object is inactive.
    void After(float seconds, Action action) { After({}, seconds, std::move(action)); }
    void After(std::string name, float seconds, Action action) {
        Every(std::move(name), seconds, 0, std::move(action));
    }
    void Every(std::string name, float firstDelay, float interval, Action action);
    // Without a name, all of them.
    void CancelCalls(std::string_view name = {});
    bool IsCallPending(std::string_view name) const;

    // Receives the messages and animation events of this name that reach the object. Call it in the constructor.
    void Listen(std::string method, std::function<void(const Message&)> handler);

protected:
    // Asks for AtMoved.
    void WatchMoves();

private:
    friend class Lifecycle;
    friend class Object;
    friend class Scheduler;
    using Referable::MarkDestroyed;

    // Once, when the object is first active; also for a disabled component.
    virtual void AtCreation() {}
    virtual void AtEnable() {}
    // Once, before the first frame in which the component runs.
    virtual void AtStart() {}
    virtual void EachPhysicsStep();
    virtual void EachFrame();
    virtual void AfterFrame();
    virtual void AtDisable() {}
    // Only after AtCreation has run.
    virtual void AtDestruction() {}

    // These and the contact hooks reach every component of an active object, disabled ones too.
    virtual void AtPause(bool /*paused*/) {}
    virtual void AtQuit() {}
    virtual void AtLowMemory() {}

    virtual void AtContactBegin(const Contact&) {}
    virtual void AtContactStay(const Contact&) {}
    virtual void AtContactEnd(const Contact&) {}
    virtual void AtTriggerBegin(Collider& /*other*/) {}
    virtual void AtTriggerStay(Collider& /*other*/) {}
    virtual void AtTriggerEnd(Collider& /*other*/) {}

    // Notices for the engine's own components. They come in the middle of the change, also before AtCreation and while
    // inactive, so they may only take note: no changing the tree, no reading the pose.
    virtual void AtMoved() {}            // the world pose changed for the first time since it was last read
    virtual void AtAncestryChanged() {}  // the object, or one above it, has a new parent
    virtual void AtChildrenChanged() {}  // a child came, went, changed its place or was switched on or off
    virtual void AtLayerChanged() {}

    struct Listener {
        std::string method;
        std::function<void(const Message&)> handler;
    };

    std::vector<Listener> listeners_;
    uint64_t serial_;
    unsigned routineEpoch_ = 0;
    uint8_t unusedHooks_ = 0;  // repeating hooks found not to be overridden
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ending_ = false;
};
