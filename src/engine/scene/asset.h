// Textures, meshes, materials, clips and the like. The engine owns them: an asset lives until it is destroyed or until
// no Ref to it is left. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "base/ref.h"

class Asset : public Referable {
public:
    std::string name;

    // At the end of the frame. Needed only to take an asset away from those who still refer to it.
    void Destroy();

    // For the frame loop.
    static void FreeDestroyed();
    static void FreeUnreferenced();
    static void FreeAll();

private:
    template <class T, class... Args>
    friend Ref<T> MakeAsset(Args&&... args);

    static void Adopt(Asset* asset);
};

template <class T, class... Args>
Ref<T> MakeAsset(Args&&... args) {
    T* asset = new T(std::forward<Args>(args)...);
    Asset::Adopt(asset);
    return asset;
}
