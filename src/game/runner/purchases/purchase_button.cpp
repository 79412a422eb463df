/*
 * Shows coin offers from the configuration, sends a purchase to the store and credits the coins
 * once it succeeds. InitValues ties a button to its offer; it runs at the start, whenever the shop
 * is enabled and after each answer from the store. Onclicked needs the offer found there, and its
 * callback leads to OnPurchaseComplete, which closes the shop before it hands out the coins.
 */
#include "game/runner/purchases/purchase_button.h"

#include "base/record.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner/session/game_manager.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/config/offer.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/services/purchases/inapp_helper.h"

namespace runner {

void PurchaseModel::MapFields(FieldMapper& field) {
    field("transactionId", TransactionId);
    field("offerId", OfferId);
    field("dollarValue", DollarValue);
    field("uReceipt", StoreReceipt);
}

// Both the no-break space and the plain one are removed, so "4,99 €" becomes "4,99€" with either.
std::string PriceText(const Offer& offer) {
    std::string price = offer.FormattedPrice();
    price = ReplaceAll(price, "\u00A0", "");
    return ReplaceAll(price, " ", "");
}

void FitPrice(ui::Text& label) {
    const Vec3 scale = label.object.LocalScale();
    // A scale further than about 0.00001 from 1 means that the label is already shrunk. Measuring
    // it again could shrink it twice.
    if (glm::dot(scale - Vec3(1), scale - Vec3(1)) >= 1e-10f) return;
    // A label that has not been laid out yet has no width, so the layout is forced before
    // measuring; if there is still none, the scale stays at 1. A text of 200 in a width of 146
    // gets the scale 0.73.
    if (ui::Element::Of(label.object).Size().x <= 0) ui::UpdateLayouts();
    const float width = ui::Element::Of(label.object).Size().x;
    if (width <= 0) return;
    const float preferred = label.PreferredWidth();
    if (preferred > width && preferred > 0) label.object.SetLocalScale(width / preferred);
}

void CoinShop::Open() { object.SetActive(true); }

void CoinShop::Close() {
    // With a game manager the closing is left to it; otherwise the overlay just hides itself.
    if (GameManager::Instance) return GameManager::Instance->CloseCoinShop();
    object.SetActive(false);
}

void CoinShop::AtEnable() {
    BehaviourPopup::AtEnable();
    if (Coins) Coins->SetText(ToText(ZentavoSaveManager::GameSaveContainer().CurrencyAmount));
    for (const Ref<PurchaseButton>& button : object.GetAllInChildren<PurchaseButton>()) button->InitValues();
}

void PurchaseButton::InitValues() {
    // Looked up anew at each call, because the pointer leads into a configuration that may have
    // been read again.
    offer_ = OfferManager::GetOfferById(OfferID);
    if (!offer_) {
        CoinAmount->SetText("");
        PriceTag->SetText("N/A");
        return;
    }
    PriceTag->SetText(PriceText(*offer_));
    FitPrice(*PriceTag);
    CoinAmount->SetText(ToText(offer_->Amount.Value()));
}

void PurchaseButton::Onclicked() {
    if (!offer_ || !InappHelper::Instance) return;
    // A copy, since the configuration may be read again before the store answers.
    const Offer bought = *offer_;
    InappHelper::Instance->BuyPackage(bought.Id.Value(), "buy_coin_ridgeleap",
                                      Bind(this, [this, bought](const PurchaseCallback& result) {
                                          // The callback holds its own copy of the offer, so this
                                          // pointer stays good for the whole call.
                                          OnPurchaseComplete(result.Succeeded(), &bought);
                                      }));
}

// The coins come with the reward popup; without the session manager, with a thank-you message.
void PurchaseButton::OnPurchaseComplete(bool purchased, const Offer* offerPurchased) {
    if (purchased && offerPurchased) {
        if (const Ref<CoinShop> shop = object.GetInParents<CoinShop>()) shop->Close();
        ZentavoGameSaveContainer& save = ZentavoSaveManager::GameSaveContainer();
        // Raised before the branch, so that the save below writes it together with the coins.
        save.PlayerValue += offerPurchased->DollarValue;
        const auto amount = static_cast<int>(offerPurchased->Amount.Value());
        if (GameManager::Instance) {
            GameManager::Instance->GiveCoinReward(amount);
        } else {
            save.CurrencyAmount += amount;
            ZentavoSaveManager::SaveToDisk();
            if (ZentavoCanvas::Instance) ZentavoCanvas::Instance->ShowMessagePopup("thanks_for_purchase");
        }
        AnalyticsManager::TrackResource(TransactionType::Credit, "coins",
                                        static_cast<float>(offerPurchased->Amount.Value()), "inapp",
                                        offerPurchased->Id.Value());
    }
    InitValues();
}

}  // namespace runner
