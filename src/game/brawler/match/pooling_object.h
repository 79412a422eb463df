// Pools of arena objects, by the name of their template. An object is free exactly while it is inactive; this
// component's own object is the parent of the free ones.
#pragma once

#include "engine/scene/object.h"
#include "game/startup/util/singletons.h"

namespace brawlix {

class PoolingObject : public SingletonBehaviour<PoolingObject> {
public:
    // Active. The caller gives it a parent and a place.
    static Object& GetObjectFree(const Template& source);
    template <class T>
    static T& GetObjectFree(const Template& source) {
        return *GetObjectFree(source).Get<T>();
    }

    static void FreeObject(Object& lent);
    static void FreeAllObject();
    static void DestroyAllObjectPooling();
};

}  // namespace brawlix
