/*
 * Owns every adopted asset in one list and frees those that a predicate picks. Destroy only queues
 * an asset; FreeDestroyed later marks it and frees it.
 */
#include "engine/scene/asset.h"

#include <vector>

namespace {

// Never destroyed: without a shut-down, the devices that assets need may be gone by the time statics are.
std::vector<std::unique_ptr<Asset>>& Assets() {
    static auto* assets = new std::vector<std::unique_ptr<Asset>>;
    return *assets;
}

std::vector<Ref<Asset>> doomed;

template <class Predicate>
void FreeIf(Predicate predicate) {
    // Destructors run when this goes out of scope, after the list has been tidied, not while it is
    // being walked.
    std::vector<std::unique_ptr<Asset>> leaving;
    for (auto& asset : Assets()) {
        if (predicate(*asset)) leaving.push_back(std::move(asset));
    }
    std::erase(Assets(), nullptr);
}

}  // namespace

void Asset::Adopt(Asset* asset) { Assets().emplace_back(asset); }
void Asset::Destroy() { doomed.emplace_back(this); }

void Asset::FreeDestroyed() {
    if (doomed.empty()) return;
    for (const Ref<Asset>& asset : std::exchange(doomed, {})) {
        if (asset) asset->MarkDestroyed();
    }
    FreeIf([](const Asset& asset) { return !asset.IsAlive(); });
}

void Asset::FreeUnreferenced() {
    // The one remaining count is the asset's own. What a leaving asset refers to still counts as
    // referenced until a later call.
    FreeIf([](const Asset& asset) { return asset.GetLifeline().use_count() == 1; });
}

void Asset::FreeAll() {
    FreeIf([](const Asset&) { return true; });
}
