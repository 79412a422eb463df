/*
 * Shows what a ware costs and carries out the payment, with the goods supplied by the caller as a
 * grant callback. Store purchases and ads finish later and run the callback only if the owner
 * still lives, while currency trades finish within the call. A Keepsake adds a stored count of
 * watched ads on top and leaves the other ways to pay to Buy.
 */
#include "game/screens/shop/checkout.h"

#include "base/text.h"
#include "engine/ui/ui.h"
#include "game/screens/item_info.h"
#include "game/screens/screen_actions.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/startup/settings/stored_setting.h"

namespace {

void ShowLabel(const Ref<ui::Text>& label, bool shown, std::string text) {
    // A template may leave out the crossed-out price.
    if (!label) return;
    label->object.SetActive(shown);
    label->SetText(std::move(text));
}

}  // namespace

void PriceTag::Show(const Ware& ware, std::string adsText) {
    const bool inStore = ware.buyType == BuyType::Iap;
    const bool forCurrency = ware.buyType == BuyType::Trade;
    const bool forAds = ware.buyType == BuyType::Ads;
    const InappHelper& store = *InappHelper::Instance;
    // The store is asked for prices only when the ware is sold there. The sale SKU supplies the
    // crossed-out figure, while BuyFromStore charges the plain one.
    ShowLabel(iapPriceText, inStore, inStore ? store.getPrice(ware.saleSkuId()) : "");
    ShowLabel(iapPriceNoSaleText, inStore, inStore ? store.getPrice(ware.skuId) : "");
    ShowLabel(priceText, forCurrency, ToText(ware.price));
    ShowLabel(adsPriceText, forAds, std::move(adsText));
    tradeIcon->object.SetActive(forCurrency);
    tradeIcon->SetSprite(ItemInfo(ware.priceType, ware.price).Icon());
    adsIcon->object.SetActive(forAds);
    buyButton->image->SetSprite(theme::GetSprite((forAds ? theme::Neutral : theme::Confirm).sprite));
}

namespace checkout {

void BuyFromStore(const Owner& owner, std::string_view skuId, std::string_view where, Action grant) {
    InappHelper::Instance->BuyPackage(skuId, where, [owner, grant = std::move(grant)](const PurchaseCallback& result) {
        if (result.Succeeded() && owner.IsAlive()) grant();
    });
}

bool Trade(const Ware& ware, const Action& grant) {
    // Copied before the grant runs, so the sum taken is the sum that was checked, even if the
    // grant alters the ware. A balance equal to the price is enough.
    const RES_type currency = ware.priceType;
    const int price = ware.price;
    if (GameRes::getRes(currency) < price) return false;
    grant();
    GameRes::AddRes(currency, -price, kShop);
    return true;
}

void Buy(const Owner& owner, const Ware& ware, Action grant) {
    if (ware.buyType == BuyType::Iap) {
        BuyFromStore(owner, ware.skuId, kShop, std::move(grant));
    } else if (ware.buyType == BuyType::Trade && !Trade(ware, grant)) {
        OpenMoneyPage(/*overlay=*/true);
    }
}

// The id keeps the counts apart: skin 7 counts under "skin_7_free_ads".
Keepsake Keepsake::Skin(const Ware& ware, int id) { return {ware, "get_char", Format("skin_{0}_free_ads", id)}; }

Keepsake Keepsake::Mount(const Ware& ware, int id) { return {ware, "get_rider", Format("mounts_{0}_free_ads", id)}; }

void Keepsake::ShowOn(PriceTag& tag) const {
    tag.Show(ware, Format("{0}/{1} Free", StoredInt{adCountKey}(), ware.price));
}

void Keepsake::Buy(PriceTag& tag, Action unlock) const {
    // The qualified name is needed, since a plain Buy would find this method.
    if (ware.buyType != BuyType::Ads) return checkout::Buy(tag, ware, std::move(unlock));

    // The key, price and callback are copied because the Keepsake is often a temporary that is
    // gone when the ad ends. The tag may be held by reference because it is also the owner that
    // WatchAdFor checks.
    const auto countAd = [&tag, key = adCountKey, needed = ware.price, unlock = std::move(unlock)] {
        const StoredInt watched{key};
        watched.Set(watched() + 1);
        tag.adsPriceText->SetText(Format("{0}/{1} free", watched(), needed));
        // For a price of 3, the stored count goes from 2 to 3 on the last ad and unlocks; earlier
        // ads only update the label.
        if (watched() >= needed) unlock();
    };
    WatchAdFor(tag, adPlacement, countAd, GameRes::GetLevel(Level_type::Normal));
}

}  // namespace checkout
