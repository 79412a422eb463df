// The runner's coin shop: one button for each coin pack of the configuration.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/runner_platform/overlay/behaviour_popup.h"

class FieldMapper;

namespace runner {

struct Offer;

// A receipt as a back end would keep it. Nothing in the runner makes one.
struct PurchaseModel {
    std::string TransactionId;
    std::string OfferId;
    float DollarValue = 0;
    std::string StoreReceipt;

    void MapFields(FieldMapper& field);
};

class PurchaseButton : public Component {
public:
    std::string OfferID;  // set by the template
    Ref<ui::Text> PriceTag, CoinAmount;

    // Shows the price without blanks, shrunk once to fit; "N/A" for an offer that the configuration lacks.
    void InitValues();
    void Onclicked();
    void OnPurchaseComplete(bool purchased, const Offer* offerPurchased);

private:
    void AtStart() override { InitValues(); }

    const Offer* offer_ = nullptr;
};

// The overlay that holds the buttons. It opens over any screen, shows the player's coins, and closes by the back
// key as the runner's other popups do.
class CoinShop : public BehaviourPopup {
public:
    Ref<ui::Text> Coins;

    void Open();
    void Close();
    void HandleAndroidBackButton() override { Close(); }

private:
    void AtEnable() override;
};

// Shrinks the label once so that its text fits its width, and never again while it is shrunk.
void FitPrice(ui::Text& label);
// The store's price, without its blanks.
std::string PriceText(const Offer& offer);

// The shop's overlay, hidden at first; it opens over any screen.
Object& BuildCoinShop(Object& parent);

}  // namespace runner
