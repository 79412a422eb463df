// A record of the catalogue: what it costs, whether the player owns it, and a pool of its models. All of its state is
// stored under its key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

class Sprite;

namespace brawlix {

enum TYPE_ITEM { T_NONE, T_WEAPON, T_SKIN, T_HAT, T_PET };

class BaseItemChild : public Component {
public:
    const TYPE_ITEM TypeItem;
    int idxItem = 0;  // its place in its manager's array

    // Set by the template.
    int priceGold = 0;
    int timesWatchAdsToUnlock = 0;
    Ref<Sprite> iconShop;
    std::string shopName;  // what the shop's entry calls it

    virtual std::string getKey() const = 0;
    virtual bool isItemSelected() const = 0;
    // Does nothing while it is locked.
    virtual void setSelectedItem() = 0;
    // Also selects it.
    virtual void unlockItem();
    // Counts one rewarded ad; the last one unlocks it.
    void increaseTimeWatchAds();

    bool checkUnlock() const;
    int GetCurrTimesWatchAds() const;
    Ref<Sprite> GetIcon() const { return iconShop; }

    // How many fighters its idle models would equip.
    virtual int getTotalFreeItem() const { return static_cast<int>(idleModels_.size()); }

protected:
    explicit BaseItemChild(TYPE_ITEM type) : TypeItem(type) {}

    // An idle model, or else a new one. Its first renderer goes to the layer, unless that has no name.
    Object& TakeModel(const Template& source, std::string_view layer);
    // It waits, inactive, under the manager, which is the record's parent; once only, however often it comes back.
    // `resetPose` also turns it straight and gives it scale one.
    void ParkModel(Object& model, bool resetPose = false);
    virtual void PrepareNewModel(Object& /*model*/) {}

    static bool NamesLayer(std::string_view layer) { return layer.size() >= 2; }

private:
    std::vector<Ref<Object>> idleModels_;
};

}  // namespace brawlix
