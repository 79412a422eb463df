/*
 * Lends out scene objects by resource path and takes them back for reuse, copying the template
 * when the path has no idle instance left. Instantiate takes from the front of the path's queue
 * and notes the loan in issuedObjects_; Release looks the loan up there to learn which queue gets
 * the object back. That list decides an object's fate, since Release destroys one that has no
 * entry in it.
 */
#include "game/runner/pools/pool_manager.h"

#include <algorithm>
#include <exception>

#include "base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace runner {

namespace {

constexpr const char* kRootName = "ObjectPools";
constexpr const char* kPooledTag = "PooledResource";
constexpr std::string_view kPooledSuffix = "(pooled)";

std::string PooledName(std::string_view resourceName) {
    return std::string(PoolManager::GetResourceNameWithoutPath(resourceName)) + std::string(kPooledSuffix);
}

}  // namespace

// The objects of its pools go with the scene when the game ends.
PoolManager& PoolManager::Instance() { return PerRun<PoolManager>::Get(); }

std::string_view PoolManager::GetResourceNameWithoutPath(std::string_view strPath) {
    const size_t slash = strPath.rfind('/');
    return slash == std::string_view::npos ? strPath : strPath.substr(slash + 1);
}

// Makes the root on first use, after destroying one of the same name still in the scene. Because
// the root is inactive, whatever hangs under it is inactive too, and it outlasts scene loads.
Object& PoolManager::PoolRoot() {
    if (!poolRoot_) {
        if (Ref<Object> stale = Scene::Find(kRootName)) stale->DestroyNow();
        poolRoot_ = Object::CreateRoot(kRootName);
        poolRoot_->SetActive(false);
        poolRoot_->SurviveSceneLoads();
    }
    return *poolRoot_;
}

PoolManager::PooledRessource& PoolManager::GetPool(const std::string& resourceName) {
    auto found = pools_.find(resourceName);
    if (found != pools_.end()) return found->second;
    PooledRessource& pool = pools_[resourceName];
    pool.ressource = Template::Find(resourceName);
    return pool;
}

Ref<Object> PoolManager::Instantiate(const std::string& resourceName, Vec3 position, Quat rotation) {
    PooledRessource& pool = GetPool(resourceName);
    Ref<Object> object;
    bool fresh = false;
    if (!pool.pool.empty()) {
        object = pool.pool.front();
        pool.pool.pop_front();
    } else {
        // Copying nothing fails here, for the caller to hear of.
        object = Template::Load(resourceName).Instantiate({.parent = PoolRoot()});
        fresh = true;
    }
    // The loan is noted even when the idle reference has gone null; the next Release sweeps such
    // entries out.
    issuedObjects_.push_back({object, resourceName});
    if (!object) {
        Log::Warning("Pool manager using null object");
        return object;
    }
    // The scale is read from a fresh copy, since a reused object may have been resized on its last
    // loan. Later loans are set back to this value.
    if (fresh) pool.scale = object->LocalScale();
    object->SetParent(nullptr, Keep::LocalPose);
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    object->SetLocalScale(pool.scale);
    object->name = PooledName(resourceName);
    object->tag = kPooledTag;
    object->SetActive(true);
    if (Ref<PoolableBehaviour> poolable = object->Get<PoolableBehaviour>()) poolable->BeginService();
    return object;
}

Ref<Object> PoolManager::Instantiate(const std::string& resourceName, Vec3 position, Quat rotation, float lifeTime) {
    Ref<Object> object = Instantiate(resourceName, position, rotation);
    Tween::DelayedCall(PoolRoot(), lifeTime, [this, object] { OnLifeTimeOver(object); }).Unscaled();
    return object;
}

void PoolManager::Release(const Ref<Object>& object) {
    std::erase_if(issuedObjects_, [](const Loan& each) { return !each.object; });
    if (!object) return;
    auto loan =
        std::ranges::find_if(issuedObjects_, [&](const Loan& each) { return each.object.Get() == object.Get(); });
    if (loan == issuedObjects_.end()) {
        object->Destroy();
        return;
    }
    // Copied before the erase, which destroys the loan that holds the string.
    const std::string resourceName = loan->resourceName;
    issuedObjects_.erase(loan);
    GetPool(resourceName).pool.push_back(object);

    if (Ref<PoolableBehaviour> poolable = object->Get<PoolableBehaviour>()) poolable->EndService();
    object->SetActive(false);
    try {
        object->SetParent(PoolRoot(), Keep::LocalPose);
    } catch (const std::exception&) {
        Log::Warning("Failed releasing " + object->name);
    }
}

void PoolManager::ReleaseAll(const std::string& resourceName) {
    const std::string name = PooledName(resourceName);
    for (const Ref<Object>& object : Scene::FindAllTagged(kPooledTag)) {
        // Idle objects keep their tag and name, and Release would destroy one for want of a loan,
        // so inactive ones are passed over.
        if (object && object->IsActive() && object->name == name) Release(object);
    }
}

// Borrows the full amount before giving anything back, or the same object would be lent over and
// over. With 2 idle and an amount of 5, it reuses 2, copies 3 and ends with 5 idle. The
// PoolableBehaviour hooks run on the way.
void PoolManager::PreWarm(const std::string& resourceName, int amount) {
    if (static_cast<int>(GetPool(resourceName).pool.size()) >= amount) return;
    std::vector<Ref<Object>> taken;
    for (int i = 0; i < amount; ++i) taken.push_back(Instantiate(resourceName));
    for (const Ref<Object>& object : taken) Release(object);
}

// Loans that are not destroyed stay in the list, so a later Release still finds them, and GetPool
// then starts a new pool for their path.
void PoolManager::DestroyAll(bool destroyObjects, bool destroyIssued) {
    if (destroyObjects && destroyIssued) {
        for (const Loan& loan : issuedObjects_) {
            if (loan.object) loan.object->Destroy();
        }
        issuedObjects_.clear();
    }
    for (auto& [name, pool] : pools_) {
        if (destroyObjects) {
            for (const Ref<Object>& idle : pool.pool) {
                if (idle) idle->Destroy();
            }
        }
        pool.pool.clear();
        pool.ressource = {};
    }
    pools_.clear();
}

}  // namespace runner
