// Pools of one template, or of several of a kind, with a bound on the idle instances they keep. An instance comes out
// inactive under the shared root "Pools"; whoever takes it places it and switches it on.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/template.h"

namespace runner {

class ObjectPool {
public:
    // Builds `prewarm` idle instances at once, which may be more than `maximum`.
    ObjectPool(Template source, int prewarm, int maximum);

    bool HasAvailableInstances() const { return !state_->objects.empty(); }
    Object& Instantiate();
    Object& Instantiate(Vec3 position, Quat rotation, const Ref<Object>& parent);
    int IdleCount() const { return static_cast<int>(state_->objects.size()); }

    // Takes an instance back to whichever pool lent it. Throws for one that no pool lent; destroys one that its pool
    // has no room for.
    static void Release(Object& object);
    static bool IsPooled(const Object& object);
    // The shared root of the idle instances, which lasts for the process.
    static Object& PooledObjects();

private:
    struct State {
        std::deque<Ref<Object>> objects;
        Template source;
        int maxCount = 0;

        // The idle instances go with their pool.
        ~State();
    };

    Object& MakeInstance() const;

    std::shared_ptr<State> state_;
};

// Several templates of a kind, one of which is picked at random.
class MultiObjectPool {
public:
    // Needs at least one template.
    MultiObjectPool(const std::vector<Template>& templates, int prewarm, int maximum);

    Object& Instanciate();
    Object& Instantiate(Vec3 position, Quat rotation, const Ref<Object>& parent);
    static void Release(Object& object) { ObjectPool::Release(object); }

private:
    std::vector<ObjectPool> pools_;
};

}  // namespace runner
