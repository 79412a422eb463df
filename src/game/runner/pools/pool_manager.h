// Recycles instances of packaged templates for the whole run of the game, with one unlimited pool for each path.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace runner {

// For a component that wants to know when its pooled object is handed out and taken back.
class PoolableBehaviour : public Component {
public:
    virtual void BeginService() = 0;
    virtual void EndService() = 0;
};

class PoolManager {
public:
    static PoolManager& Instance();

    // An active root object; none when the idle one had been destroyed. Throws for an unknown path.
    Ref<Object> Instantiate(const std::string& resourceName, Vec3 position = {}, Quat rotation = {});
    // Comes back by itself after so many seconds of unscaled time.
    Ref<Object> Instantiate(const std::string& resourceName, Vec3 position, Quat rotation, float lifeTime);
    // Destroys an object that is not on loan from here.
    void Release(const Ref<Object>& object);
    void OnLifeTimeOver(const Ref<Object>& object) { Release(object); }
    // Takes back the active ones.
    void ReleaseAll(const std::string& resourceName);
    void PreWarm(const std::string& resourceName, int amount);
    // Forgets the pools. Objects on loan are destroyed only when both flags are set.
    void DestroyAll(bool destroyObjects, bool destroyIssued);

    static std::string_view GetResourceNameWithoutPath(std::string_view strPath);

private:
    struct PooledRessource {
        Template ressource;
        Vec3 scale{1};
        std::deque<Ref<Object>> pool;
    };
    struct Loan {
        Ref<Object> object;
        std::string resourceName;
    };

    PooledRessource& GetPool(const std::string& resourceName);
    Object& PoolRoot();

    std::map<std::string, PooledRessource> pools_;
    std::vector<Loan> issuedObjects_;
    Ref<Object> poolRoot_;
};

}  // namespace runner
