/*
 * Keeps a record's ownership and ad count in BaseItemManager under the record's key, and lends out
 * its models from a pool. TakeModel hands out a parked model or builds one, and ParkModel takes it
 * back.
 */
#include "game/brawler/items/base_item_child.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "game/brawler/items/base_item_manager.h"

namespace brawlix {

void BaseItemChild::unlockItem() {
    // Ownership comes first, because selecting does nothing while the item is locked.
    BaseItemManager::UnlockItem(getKey());
    setSelectedItem();
}

void BaseItemChild::increaseTimeWatchAds() {
    const int watched = GetCurrTimesWatchAds() + 1;
    // With 3 ads needed and 2 counted, this one makes 3 and unlocks.
    if (watched >= timesWatchAdsToUnlock) unlockItem();
    BaseItemManager::SetTimesWatchAds(getKey(), watched);
}

bool BaseItemChild::checkUnlock() const { return BaseItemManager::CheckUnlockItem(getKey()); }

int BaseItemChild::GetCurrTimesWatchAds() const { return BaseItemManager::GetTimesWatchAds(getKey()); }

Object& BaseItemChild::TakeModel(const Template& source, std::string_view layer) {
    Object* model = nullptr;
    // Models destroyed while parked leave empty references, which must not be handed out.
    std::erase_if(idleModels_, [](const Ref<Object>& idle) { return !idle; });
    if (idleModels_.empty()) {
        model = &source.Instantiate({.position = Vec3{}, .rotation = Quat()});
        PrepareNewModel(*model);
    } else {
        model = idleModels_.front().Get();
        idleModels_.erase(idleModels_.begin());
        model->SetActive(true);
    }
    if (NamesLayer(layer)) {
        if (const Ref<Renderer> first = model->GetInChildren<Renderer>(Inactive::Include))
            first->object.SetLayer(layer);
    }
    return *model;
}

void BaseItemChild::ParkModel(Object& model, bool resetPose) {
    model.SetActive(false);
    model.SetParent(object.Parent() ? object.Parent() : Ref<Object>(object));
    if (resetPose) {
        model.SetRotation(Quat());
        model.SetLocalScale(1);
    }
    // A model listed twice could be lent to two fighters at once.
    if (std::ranges::find(idleModels_, Ref<Object>(model)) == idleModels_.end()) idleModels_.push_back(model);
}

}  // namespace brawlix
