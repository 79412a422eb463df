/*
 * Fills the money and mount lists and then adjusts single cards, which exist only once Fill has
 * run.
 */
#include "game/screens/shop/shop_pages.h"

void ShopMoney::Initialized(const std::vector<UIShopData::ItemShopData>& offers) {
    Fill(offers);
    // Card and offer share an index.
    for (size_t index = 0; index < offers.size(); ++index) allItems[index]->object.SetActive(!offers[index].isInReview);
}

void ShopRider::Initialized(const std::vector<MountsData::MountsInfo>& mounts) {
    Fill(mounts);
    if (!mounts.empty() && std::exchange(isSetDef_, false)) allItems.front()->OnClickPreview();
}
