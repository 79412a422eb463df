// For the engine's built-in assets, which are made when first needed, and again after a shut-down has freed them.
#pragma once

#include "base/ref.h"

// Each call site has its own asset, because each lambda has its own type.
template <class Make>
auto& SharedAsset(Make make) {
    static decltype(make()) asset;
    if (!asset) asset = make();
    return *asset;
}
