// The popups that open when the player has run out of a block. Buying sets the count; it does not add to it.
#pragma once

#include <memory>

#include "game/startup/pages/popup_manager.h"

class Item;

namespace UIExtensions {
class UIItemContainer;
}

// Sells a few of a model block, which never refills, for gems or an ad.
class UIBuyBlock : public SingletonPopup<UIBuyBlock> {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> buyBtn, buyX5Btn, freeBtn;
    Ref<UIExtensions::UIItemContainer> picture;

    struct Offer {
        int gems;
        int count;
        const char* event;
    };
    static constexpr Offer kFew{20, 5, "buy_new_item"};
    static constexpr Offer kMany{50, 15, "buy_new_item_x5"};

    void SetItem(std::shared_ptr<Item> item);

    void OnClickBuy() { Buy(kFew); }
    void OnClickBuyX5() { Buy(kMany); }
    void OnClickFree();

private:
    void SetupUI() override;
    void Buy(const Offer& offer);
    void Deliver(const Offer& offer, bool isPaid);

    std::shared_ptr<Item> item_;
};

// Counts down to a block's free refill, and offers it at once for gold or an ad.
class UIRefillBlock : public SingletonPopup<UIRefillBlock> {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> buyButton, adsFreeButton;
    Ref<ui::Text> cost;  // its text is the price in gold
    Ref<ui::Text> rest;
    Ref<UIExtensions::UIItemContainer> picture;

    // Ignores whatever is not a BlockItem.
    void SetItem(std::shared_ptr<Item> item);

    void Fill();
    void FillAds();

private:
    void SetupUI() override;
    void AtEnable() override;
    void EachFrame() override;
    void Restore(bool isPaid);

    std::shared_ptr<Item> item_;
};
