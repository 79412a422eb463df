/*
 * Puts store prices on the offer popups, runs their countdowns and sends each purchase through
 * checkout::BuyFromStore, with a callback that deals with the goods. The timed packs share one end
 * time, kept by InGamePromoManager, while the welcome offer stores its own. SetupUI and the frame
 * updates use widgets and product ids that the template must have set by then.
 */
#include "game/screens/shop/offers/offer_popups.h"

#include "base/text.h"
#include "engine/ui/ui.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/screens/screen_actions.h"
#include "game/screens/shop/checkout.h"
#include "game/screens/shop/offers/in_game_promo_manager.h"
#include "game/screens/widgets/ui_extention.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/startup/settings/pref.h"
#include "game/startup/util/sdk_util.h"
#include "game/village/rewards/item_manager.h"
#include "game/world/item.h"

namespace {

constexpr const char* kFirstOfferEndKey = "special_sell_time";
constexpr const char* kRemoveAds = "removeads";

void ShowPrice(const Ref<ui::Text>& label, std::string_view skuId) {
    UIExtention::SetValue(label, InappHelper::Instance->getPrice(skuId));
}

}  // namespace

// ---- Timed packs

void InappPopup::SetupUI() {
    buyButton->clicked.Add(this, &InappPopup::OnClickBuy);
    BasePopup::SetupUI();
}

void InappPopup::Initialized() {
    // With isSale set, the old price comes from saleSkuId. Without it both labels ask for the same
    // product and show the same price.
    ShowPrice(txtOldPrice, isSale ? package.saleSkuId() : package.skuId);
    ShowPrice(txtPrice, package.skuId);
}

void InappPopup::EachFrame() {
    if (!timeText) return;
    const int64_t end = InGamePromoManager::inGamePromoEndTime();
    const int64_t left = end - SdkUtil::CurrentTimeMilis();
    // An end of 0 means that no timed offer is running: the popup then stays open and only hides
    // its timer. A positive end that has passed closes it.
    if (end > 0 && left <= 0) return Hide();
    UIExtention::SetValue(timeText, end > 0 ? CountdownText(left) : "");
    timeText->object.Parent()->SetActive(end > 0);
}

void InappPopup::OnClickBuy() {
    checkout::BuyFromStore(this, package.skuId, "promo", [this] { OnBuySuccess(package.allItems); });
}

void InappPopup::OnBuySuccess(const std::vector<ItemInfo>& rewards) {
    // Sets the end to 0, which takes the pack's button off the HUD and also keeps EachFrame from
    // closing this popup. Closing is left to the callback given to ShowReward.
    InGamePromoManager::ResetPromo();
    ItemManager::Instance->ShowReward(rewards, /*isX2=*/false, /*isShowX2=*/false, Bind(this, [this] { Hide(); }));
}

// ---- The welcome offer

int64_t UIFistInapp::startTime() {
    if (const auto stored = TryParseLong(Pref::GetString(kFirstOfferEndKey))) return *stored;
    // 72 hours are 259,200,000 ms. The end is stored as a point in time, so the offer runs on
    // while the game is closed.
    const int64_t end = SdkUtil::CurrentTimeMilis() + activeTime;
    Pref::SetString(kFirstOfferEndKey, std::to_string(end));
    return end;
}

void UIFistInapp::SetupUI() {
    BasePopup::SetupUI();
    ShowPrice(lbBuy, skuId);
    buyButton->clicked.Add(this, &UIFistInapp::BuySpecial);
}

void UIFistInapp::EachFrame() {
    const int64_t left = startTime() - SdkUtil::CurrentTimeMilis();
    // When the time is up only the timer goes, and the popup itself stays open. With exactly 0
    // left the countdown is still written.
    if (left < 0) return timeLeft->object.Parent()->SetActive(false);
    UIExtention::SetValue(timeLeft, CountdownText(left));
}

std::vector<ItemInfo> UIFistInapp::Contents() {
    std::vector<ItemInfo> items{{RES_type::CRYSTAL, kGems}};
    for (const char* animal : kAnimals) items.emplace_back(RES_type::ANIMAL, 1, animal);
    return items;
}

// A purchase shows what it gave, as every gift does, rather than only closing.
void UIFistInapp::BuySpecial() {
    checkout::BuyFromStore(this, skuId, "buy_gem", [this] {
        GameRes::AddRes(RES_type::CRYSTAL, kGems, "inapp");
        // Set here because this product is an offer of its own; UIRemoveAds leaves the ads to the
        // purchase service.
        Pref::SetInt("AdFree", 1);
        for (const char* name : kAnimals) {
            const auto animal = Item::FromString(name);
            // Adds to the count, so a player who already has two of an animal ends up with three.
            animal->SetCount(animal->Count() + 1);
        }
        soldOut.Set(1);
        Hide();
        // The gems and animals were added above, so the list goes to ShowGranted here, whereas
        // OnBuySuccess adds nothing itself and hands its list to ShowReward.
        ItemManager::Instance->ShowGranted(Contents());
    });
}

// ---- Ad removal

void UIRemoveAds::SetupUI() {
    buyButton->clicked.Add(this, &UIRemoveAds::BuyClick);
    BasePopup::SetupUI();
}

void UIRemoveAds::OnShowFinish() {
    ShowPrice(price, kRemoveAds);
    BasePopup::OnShowFinish();
}

void UIRemoveAds::BuyClick() {
    checkout::BuyFromStore(this, kRemoveAds, "main", [this] {
        GameRes::AddRes(RES_type::CRYSTAL, kGems, "remove_ads");
        // The purchase can be made without the main menu being up, so its Instance is touched only
        // when that screen exists.
        if (ScreenManager::HasScreen<UIWellcome>()) UIWellcome::Instance->Refresh();
        Hide();
        ItemManager::Instance->ShowGranted({{RES_type::CRYSTAL, kGems}});
    });
}
