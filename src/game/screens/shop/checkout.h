// The three ways to pay: through the store, in gold or gems, and by watching ads.
#pragma once

#include <string>
#include <string_view>

#include "base/bind.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/village/catalogue/catalogue_entry.h"

// The labels of a buy button, of which it shows those that suit the way to pay.
class PriceTag : public Component {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> buyButton;
    Ref<ui::Image> tradeIcon, adsIcon;
    Ref<ui::Text> priceText, adsPriceText;
    Ref<ui::Text> iapPriceNoSaleText;  // what the store charges
    Ref<ui::Text> iapPriceText;        // the crossed-out price; optional

    void Show(const Ware& ware, std::string adsText);
};

namespace checkout {

// The source under which the shop's dealings are logged.
inline constexpr const char* kShop = "shop";

// Runs `grant` when the purchase succeeds, if the owner is still there.
void BuyFromStore(const Owner& owner, std::string_view skuId, std::string_view where, Action grant);

// Grants, and then takes the price. False, with nothing changed, when the player has too little.
bool Trade(const Ware& ware, const Action& grant);

// Buys a ware that is sold in the store or for currency. A player who has too little is sent to the money page.
void Buy(const Owner& owner, const Ware& ware, Action grant);

// Something that is bought once and kept. Its price may be several ads, which are counted over any number of visits.
struct Keepsake {
    Ware ware;
    std::string adPlacement;
    std::string adCountKey;

    static Keepsake Skin(const Ware& ware, int id);  // outfit pieces too
    static Keepsake Mount(const Ware& ware, int id);

    void ShowOn(PriceTag& tag) const;
    void Buy(PriceTag& tag, Action unlock) const;
};

}  // namespace checkout
