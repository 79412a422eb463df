/*
 * Lends scene objects and takes them back for reuse, so that fewer have to be made. Idle ones wait
 * in their pool's queue beneath a hidden root shared by all pools. A table common to all pools
 * records each lent object with a weak link to its pool, which lets Release find the way home from
 * the object alone. Objects are handed out inactive, and the caller activates them.
 */
#include "game/runner/pools/object_pool.h"

#include <map>
#include <stdexcept>

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/object.h"

namespace runner {

namespace {

struct Lent {
    Ref<Object> object;
    std::weak_ptr<void> pool;
};

// Outlives every pool: an entry whose pool has gone still tells a pooled object from a stranger.
std::map<const Object*, Lent>& Instances() {
    static std::map<const Object*, Lent> instances;
    return instances;
}

Ref<Object>& SharedRoot() {
    static Ref<Object> root;
    return root;
}

}  // namespace

Object& ObjectPool::PooledObjects() {
    Ref<Object>& root = SharedRoot();
    if (!root) {
        root = Object::CreateRoot("Pools");
        // Idle objects must outlast the scene they were used in, and the inactive root keeps them
        // hidden.
        root->SurviveSceneLoads();
        root->SetActive(false);
    }
    return *root;
}

// Only idle objects go with the pool; lent ones live on until they are released.
ObjectPool::State::~State() {
    for (const Ref<Object>& idle : objects) {
        if (idle) idle->Destroy();
    }
}

ObjectPool::ObjectPool(Template source, int prewarm, int maximum) : state_(std::make_shared<State>()) {
    PooledObjects();
    state_->source = std::move(source);
    // Limits the idle objects kept, not those lent: with a maximum of 2, three lent objects can
    // come back, and the third is destroyed.
    state_->maxCount = maximum;
    for (int i = 0; i < prewarm; ++i) {
        Object& instance = MakeInstance();
        instance.SetActive(false);
        state_->objects.push_back(instance);
    }
}

Object& ObjectPool::MakeInstance() const { return state_->source.Instantiate({.parent = PooledObjects()}); }

Object& ObjectPool::Instantiate() {
    Ref<Object> instance;
    // Skips idle objects that were destroyed while they waited.
    while (!instance && !state_->objects.empty()) {
        instance = state_->objects.front();
        state_->objects.pop_front();
    }
    if (!instance) {
        instance = MakeInstance();
        instance->SetActive(false);
    }
    Instances()[instance.Get()] = {instance, state_};
    return *instance;
}

Object& ObjectPool::Instantiate(Vec3 position, Quat rotation, const Ref<Object>& parent) {
    Object& instance = Instantiate();
    instance.SetParent(parent, Keep::WorldPose);
    // Set after the parent, since keeping the world pose rewrites the local one. Position and
    // rotation are relative to the parent.
    instance.SetLocalPosition(position);
    instance.SetLocalRotation(rotation);
    return instance;
}

bool ObjectPool::IsPooled(const Object& object) {
    auto found = Instances().find(&object);
    // The address alone is not enough: a new object may sit where a destroyed one was, so the
    // entry's reference must still lead to this one.
    return found != Instances().end() && found->second.object.Get() == &object;
}

void ObjectPool::Release(Object& object) {
    auto found = Instances().find(&object);
    if (found == Instances().end() || found->second.object.Get() != &object) {
        throw std::logic_error("Object not coming from a pool");
    }
    const std::shared_ptr<State> pool = std::static_pointer_cast<State>(found->second.pool.lock());
    // Erased on every return, so releasing the same object twice throws.
    Instances().erase(found);
    if (pool && static_cast<int>(pool->objects.size()) < pool->maxCount) {
        pool->objects.push_back(object);
        object.SetActive(false);
        object.SetParent(PooledObjects(), Keep::WorldPose);
        return;
    }
    Log::Warning("Pool " + object.name + " went over capacity");
    object.Destroy();
}

MultiObjectPool::MultiObjectPool(const std::vector<Template>& templates, int prewarm, int maximum) {
    // Instanciate divides by the number of pools and indexes them, so there must be one.
    if (templates.empty()) throw std::invalid_argument("A pool of several templates needs one at least");
    for (const Template& source : templates) pools_.emplace_back(source, prewarm, maximum);
}

Object& MultiObjectPool::Instanciate() {
    const int count = static_cast<int>(pools_.size());
    const int start = Random::Range(0, count);
    // Starts at random and takes the first pool with an idle object: of three, from 2, the order
    // is 2, 0, 1. If none has any, the starting pool makes a new one.
    for (int i = 0; i < count; ++i) {
        ObjectPool& pool = pools_[(start + i) % count];
        if (pool.HasAvailableInstances()) return pool.Instantiate();
    }
    return pools_[start].Instantiate();
}

Object& MultiObjectPool::Instantiate(Vec3 position, Quat rotation, const Ref<Object>& parent) {
    Object& instance = Instanciate();
    instance.SetParent(parent, Keep::WorldPose);
    instance.SetLocalPosition(position);
    instance.SetLocalRotation(rotation);
    return instance;
}

}  // namespace runner
