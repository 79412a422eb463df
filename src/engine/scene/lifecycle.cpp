/*
 * Keeps each component's state in step with its own switch and its object's activity, and calls
 * the matching hooks. Refresh is the centre: it creates, enables or disables, and moves components
 * between the rosters that the start and frame hooks walk. Destruction marks things as ending,
 * lets Refresh disable them, runs the last hooks and parks the memory until FreeDestroyed. Flags
 * change before a hook runs, so a hook that calls back in sees the new state.
 */
#include "engine/scene/lifecycle.h"

#include <map>

#include "base/fault.h"
#include "engine/scene/object.h"

namespace {

constexpr int kRepeatingHookCount = 3;

// Components by serial number, which is their order of creation.
using Roster = std::map<uint64_t, Component*>;

// The doomed lists hold Refs, since an entry may be destroyed by other means before its turn. The
// destroyed lists hold plain pointers to memory that FreeDestroyed must delete exactly once.
struct State {
    Roster awaitingStart;
    std::array<Roster, kRepeatingHookCount> repeating;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Object*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
} state;

// Catches whatever the hook throws and reports it with the object's path, so one failing component
// does not keep the others from their turn.
template <class Hook>
void RunHook(Component& component, const char* what, const Hook& hook) {
    try {
        std::invoke(hook, component);
    } catch (...) {
        ReportFault(std::string(what) + " of " + component.object.Path());
    }
}

}  // namespace

// The flag is set before the hook, so a hook that leads back here does not run twice.
void Lifecycle::Create(Component& component) {
    if (component.created_ || component.ending_ || !component.object.active_) return;
    component.created_ = true;
    RunHook(component, "the creation hook", &Component::AtCreation);
}

void Lifecycle::Refresh(Component& component) {
    Create(component);
    // Worked out after Create, because the creation hook may have switched the component or its
    // object off.
    const bool shouldRun = component.enabled_ && component.object.active_ && !component.ending_;
    if (std::exchange(component.running_, shouldRun) == shouldRun) return;

    if (!shouldRun) {
        state.awaitingStart.erase(component.serial_);
        for (Roster& roster : state.repeating) roster.erase(component.serial_);
        RunHook(component, "the disable hook", &Component::AtDisable);
        return;
    }
    // A component that has started goes straight back to its frame hooks. One that was disabled
    // before its start left the waiting roster and has to join it again.
    if (component.started_) {
        JoinRepeatingHooks(component);
    } else {
        state.awaitingStart.emplace(component.serial_, &component);
    }
    RunHook(component, "the enable hook", &Component::AtEnable);
}

// Works in three passes: activity flags for all the subtrees, then creation hooks, then enable and
// disable hooks. So a component's enable hook can rely on the others in the same change having
// been created.
void Lifecycle::Refresh(const std::vector<Object*>& subtrees) {
    std::vector<Component*> affected;
    for (Object* object : subtrees) PropagateActivity(*object, affected);
    affected = InCreationOrder(std::move(affected));
    for (Component* component : affected) Create(*component);
    for (Component* component : affected) Refresh(*component);
}

// Goes from parent to child, since a child's activity depends on its parent's. It stops where the
// result is unchanged, because then nothing beneath can change either. Routines are stopped here,
// and so not when a component alone is disabled.
void Lifecycle::PropagateActivity(Object& object, std::vector<Component*>& affected) {
    const bool active =
        object.activeSelf_ && !object.held_ && !object.ending_ && (!object.parent_ || object.parent_->active_);
    if (std::exchange(object.active_, active) == active) return;
    for (Component* component : object.components_) {
        if (!active) component->StopRoutines();
        affected.push_back(component);
    }
    for (Object* child : object.children_) PropagateActivity(*child, affected);
}

void Lifecycle::JoinRepeatingHooks(Component& component) {
    for (int hook = 0; hook < kRepeatingHookCount; ++hook) {
        // Bit n set means that hook n is skipped: with unusedHooks_ at 5, binary 101, only hook 1
        // is joined.
        if (!(component.unusedHooks_ >> hook & 1)) state.repeating[hook].emplace(component.serial_, &component);
    }
}

// The bit keeps the component out when it is enabled again; the erase takes effect at once, even
// during a walk of that roster.
void Lifecycle::StopCalling(Component& component, RepeatingHook hook) {
    component.unusedHooks_ |= 1 << static_cast<int>(hook);
    state.repeating[static_cast<int>(hook)].erase(component.serial_);
}

void Lifecycle::RunStartHooks() {
    while (!state.awaitingStart.empty()) {
        // Taken out of the roster before its hook runs. Components that a start hook adds are met
        // by the same loop, so they start in the same call.
        Component& component = *state.awaitingStart.extract(state.awaitingStart.begin()).mapped();
        component.started_ = true;
        JoinRepeatingHooks(component);
        RunHook(component, "the start hook", &Component::AtStart);
    }
}

void Lifecycle::RunRepeatingHook(RepeatingHook hook) {
    // Must stay in the order of the RepeatingHook enumerators, which index it.
    static constexpr std::array kHooks{&Component::EachPhysicsStep, &Component::EachFrame, &Component::AfterFrame};
    Roster& roster = state.repeating[static_cast<int>(hook)];
    for (auto next = roster.begin(); next != roster.end();) {
        const auto [serial, component] = *next;
        RunHook(*component, "a frame hook", kHooks[static_cast<int>(hook)]);
        // Finds the next entry by serial number, as the hook may have erased any entry, its own
        // included. With 3, 5 and 9 in the roster, if the hook of 3 removes 5, the walk goes on at
        // 9.
        next = roster.upper_bound(serial);
    }
}

// Takes the list by value, so hooks may add or remove components meanwhile. Each entry's state is
// tested at its own turn.
void Lifecycle::Deliver(std::vector<Component*> components, const char* what,
                        const std::function<void(Component&)>& hook) {
    for (Component* component : components) {
        if (component->created_ && !component->ending_ && component->object.active_) RunHook(*component, what, hook);
    }
}

void Lifecycle::RunPauseHooks(bool paused) {
    Deliver(ComponentsOf(Object::Roots()), "the pause hook", [paused](Component& each) { each.AtPause(paused); });
}

void Lifecycle::RunLowMemoryHooks() {
    Deliver(ComponentsOf(Object::Roots()), "the low-memory hook", &Component::AtLowMemory);
}

void Lifecycle::RunQuitHooks() { Deliver(ComponentsOf(Object::Roots()), "the quit hook", &Component::AtQuit); }

void Lifecycle::Doom(Component& component) { state.doomedComponents.emplace_back(component); }
void Lifecycle::Doom(Object& object) { state.doomedObjects.emplace_back(object); }

// With ending_ set, Refresh can only disable, so the disable hook comes before the destruction
// hook. A second call does nothing.
void Lifecycle::End(Component& component) {
    if (std::exchange(component.ending_, true)) return;
    Refresh(component);
    if (component.created_) RunHook(component, "the destruction hook", &Component::AtDestruction);
}

// The hooks run while the component is still on its object and Refs to it still hold. Leaving
// components_ makes destroyedComponents the only owner.
void Lifecycle::DestroyNow(Component& component) {
    if (component.ending_) return;
    End(component);
    component.MarkDestroyed();
    std::erase(component.object.components_, &component);
    state.destroyedComponents.push_back(&component);
}

// A hook may add to a subtree, or rescue a child from it.
void Lifecycle::EndAll(const std::vector<Object*>& subtrees) {
    auto isInside = [&](const Component& component) {
        return std::any_of(subtrees.begin(), subtrees.end(),
                           [&](Object* top) { return component.object.IsWithin(*top); });
    };
    // Repeats until a whole pass ends nothing, which catches components that hooks have added. The
    // position is tested again because a hook may have moved an object out since the list was
    // made.
    for (bool again = true; std::exchange(again, false);) {
        for (Component* component : ComponentsOf(subtrees)) {
            if (component->ending_ || !isInside(*component)) continue;
            End(*component);
            again = true;
        }
    }
}

void Lifecycle::DestroyNow(std::vector<Object*> subtrees) {
    // Drops objects already dead or ending, duplicates in the list included, and marks the rest.
    // The mark makes the following Refresh deactivate each subtree.
    std::erase_if(subtrees, [](Object* object) { return !object->IsAlive() || std::exchange(object->ending_, true); });
    Refresh(subtrees);
    EndAll(subtrees);
    for (Object* object : subtrees) {
        MarkDestroyed(*object);
        // Detaching each top also takes a child listed beside its parent out of that parent, so it
        // is not deleted twice.
        object->Detach();
        state.destroyedObjects.push_back(object);
    }
}

void Lifecycle::MarkDestroyed(Object& object) {
    object.MarkDestroyed();
    for (Component* component : object.components_) component->MarkDestroyed();
    for (Object* child : object.children_) MarkDestroyed(*child);
}

void Lifecycle::DestroyDoomed() {
    // Last hooks may doom more, so this goes on until both lists stay empty.
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        std::vector<Object*> subtrees;
        for (const Ref<Object>& object : std::exchange(state.doomedObjects, {})) {
            if (object) subtrees.push_back(object.Get());
        }
        DestroyNow(std::move(subtrees));
    }
}

void Lifecycle::FreeDestroyed() {
    // Removed components go first: their destructors may still look at their objects.
    for (Component* component : std::exchange(state.destroyedComponents, {})) delete component;
    // Deletes the components still attached and all children along with each object.
    for (Object* object : std::exchange(state.destroyedObjects, {})) delete object;
}

std::vector<Component*> Lifecycle::InCreationOrder(std::vector<Component*> components) {
    std::sort(components.begin(), components.end(), [](Component* a, Component* b) { return a->serial_ < b->serial_; });
    return components;
}

std::vector<Component*> Lifecycle::ComponentsOf(const std::vector<Object*>& subtrees) {
    std::vector<Component*> components;
    for (Object* object : subtrees) object->CollectBelow(Inactive::Include, components);
    return InCreationOrder(std::move(components));
}
