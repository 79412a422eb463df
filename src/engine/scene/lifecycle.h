// Calls the hooks of components and carries out destruction; the scene's inner workings, not for game code.
//
// Hooks may change anything at any moment. That is safe because memory is freed only between frames: each walk takes
// a list first, and looks at the state of each entry again when its turn comes.
#pragma once

#include <functional>
#include <vector>

class Component;
class Object;

enum class RepeatingHook { EachPhysicsStep, EachFrame, AfterFrame };

class Lifecycle {
public:
    // Runs whatever creation, enable and disable hooks a change has made due.
    static void Refresh(Component& component);
    static void Refresh(const std::vector<Object*>& subtrees);

    static void RunStartHooks();
    static void RunRepeatingHook(RepeatingHook hook);
    static void StopCalling(Component& component, RepeatingHook hook);
    static void RunPauseHooks(bool paused);
    static void RunLowMemoryHooks();
    static void RunQuitHooks();

    // Calls `hook` for those of the components that have been created and lie on an active object.
    static void Deliver(std::vector<Component*> components, const char* what,
                        const std::function<void(Component&)>& hook);

    static void Doom(Component& component);
    static void Doom(Object& object);
    static void DestroyNow(Component& component);
    static void DestroyNow(std::vector<Object*> subtrees);
    static void DestroyDoomed();
    static void FreeDestroyed();

private:
    static void Create(Component& component);
    static void End(Component& component);
    static void EndAll(const std::vector<Object*>& subtrees);
    static void JoinRepeatingHooks(Component& component);
    static void PropagateActivity(Object& object, std::vector<Component*>& affected);
    static void MarkDestroyed(Object& object);
    static std::vector<Component*> InCreationOrder(std::vector<Component*> components);
    static std::vector<Component*> ComponentsOf(const std::vector<Object*>& subtrees);
};
