// Bases for components of which there is only one.
#pragma once

#include <string>
#include <typeinfo>

#include "base/log.h"
#include "engine/scene/scene.h"

// "Player" for brawlix::Player.
std::string ShortTypeName(const std::type_info& type);

// The first copy wins. An override of AtCreation must call this one.
template <class T>
class SingletonScript : public Component {
public:
    bool IsDontDestroy = false;
    bool IsDestroySceneObject = false;  // a later copy takes its whole object with it

    // Without a live copy, the one on the object named "_Type", to which it is added if need be. Otherwise empty.
    static Ref<T> Instance() {
        if (sInstance) return sInstance;
        if (const Ref<Object> host = Scene::Find("_" + ShortTypeName(typeid(T)))) sInstance = host->GetOrAdd<T>();
        return sInstance;
    }

protected:
    void AtCreation() override {
        T* self = static_cast<T*>(this);
        if (!sInstance || sInstance == self) {
            sInstance = self;
        } else if (IsDestroySceneObject) {
            object.Destroy();
        } else {
            Remove();
        }
        if (IsDontDestroy) object.SurviveSceneLoads();
    }

private:
    static inline Ref<T> sInstance;
};

namespace brawlix {

// Looked for in the scene when first needed.
template <class T>
class SingletonBehaviour : public Component {
public:
    // Logs an error and is empty when the scene has none.
    static Ref<T> Instance() {
        if (!instance) instance = Scene::FindComponent<T>();
        if (!instance) Log::Error(ShortTypeName(typeid(T)) + " == null");
        return instance;
    }

private:
    static inline Ref<T> instance;
};

// A plain object, made when first needed.
template <class T>
class SingletonObject {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

}  // namespace brawlix
