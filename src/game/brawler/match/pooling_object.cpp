/*
 * Lends out objects by template name and takes them back by switching them off. A lent object
 * stays in its pool's list, and its active flag alone tells whether it is free, so a user who
 * switches one off has in effect given it back.
 */
#include "game/brawler/match/pooling_object.h"

#include <map>
#include <string>
#include <vector>

namespace brawlix {
namespace {

// By template name. It outlives the mode, whose objects it then holds as dead references, dropped when met.
std::map<std::string, std::vector<Ref<Object>>, std::less<>>& ObjPooling() {
    static std::map<std::string, std::vector<Ref<Object>>, std::less<>> pools;
    return pools;
}

}  // namespace

Object& PoolingObject::GetObjectFree(const Template& source) {
    std::vector<Ref<Object>>& pool = ObjPooling()[source.Name()];
    // Dead references go first, because the loop below uses every entry unchecked.
    std::erase_if(pool, [](const Ref<Object>& entry) { return !entry; });
    for (const Ref<Object>& entry : pool) {
        if (!entry->IsActiveSelf()) {
            entry->SetActive(true);
            return *entry;
        }
    }
    Object& made = source.Instantiate();
    pool.push_back(made);
    return made;
}

void PoolingObject::FreeObject(Object& lent) {
    lent.SetActive(false);
    // Without an instance the object keeps its parent. The pose is reset afterwards, since it is
    // local to the parent.
    if (const Ref<PoolingObject> home = Instance()) lent.SetParent(home->object, Keep::LocalPose);
    lent.SetLocalPosition({});
    lent.SetLocalEuler({});
    lent.SetLocalScale(1);
}

void PoolingObject::FreeAllObject() {
    for (auto& [name, pool] : ObjPooling()) {
        for (const Ref<Object>& entry : pool) {
            if (entry) FreeObject(*entry);
        }
    }
}

void PoolingObject::DestroyAllObjectPooling() {
    for (auto& [name, pool] : ObjPooling()) {
        for (const Ref<Object>& entry : pool) {
            // Objects still lent out are destroyed as well.
            if (entry) entry->Destroy();
        }
    }
    ObjPooling().clear();
}

}  // namespace brawlix
