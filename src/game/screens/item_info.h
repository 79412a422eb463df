// One line of a reward, a gift or a purchase.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/startup/settings/game_res.h"

struct ItemInfo {
    RES_type itemType = RES_type::GOLD;
    mutable Ref<Sprite> itemIcon;  // when empty, Icon fills it in
    int itemAmount = 0;
    std::string itemName;  // which one of its kind: "Animal-xiong", "Egg-386", an outfit's key

    ItemInfo() = default;
    ItemInfo(Ref<Sprite> ic, RES_type rwType, int am, std::string name)
        : itemType(rwType), itemIcon(std::move(ic)), itemAmount(am), itemName(std::move(name)) {}
    ItemInfo(RES_type type, int amount, std::string name = {}) : ItemInfo(nullptr, type, amount, std::move(name)) {}

    // Its own, or else that of its kind.
    Ref<Sprite> Icon() const;
};

// A bundle of rewards with its price.
struct BuyItemInfo {
    enum class BuyType { None, Trade, Iap, Ads };

    std::string skuId;
    std::vector<ItemInfo> allItems;
    Ref<Sprite> previewIcon;
    ItemInfo tradeItem;
    BuyType buyType = BuyType::None;

    std::string saleSkuId() const { return skuId + "_sale"; }
};
