// Popups that sell one store product each. A failed purchase leaves them open.
#pragma once

#include <cstdint>
#include <vector>

#include "game/screens/shop/ui_shop_data.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/stored_setting.h"

// A timed pack of the HUD. Show it, then call Initialized.
class InappPopup : public BasePopup {
public:
    // Set by the template.
    bool isSale = false;     // the old price is that of the product's twin
    Ref<ui::Text> timeText;  // optional
    Ref<ui::Text> txtPrice, txtOldPrice;
    Ref<ui::ButtonWidget> buyButton;
    UIShopData::PackageShopData package;

    void Initialized();
    void OnClickBuy();
    void OnBuySuccess(const std::vector<ItemInfo>& rewards);

private:
    void SetupUI() override;
    void EachFrame() override;
};

// The popup manager tells its popups apart by their types.
class PromoPanel : public InappPopup {};
class CharacterPack : public InappPopup {};
class AnimalPack : public InappPopup {};
class EggPack : public InappPopup {};
class SpecialSellPanel : public InappPopup {};

// The main menu's welcome offer, which can be bought once.
class UIFistInapp : public SingletonPopup<UIFistInapp> {
public:
    static constexpr int64_t activeTime = 72 * 60 * 60 * 1000;
    static constexpr int kGems = 400;
    static constexpr const char* kAnimals[] = {"animal-xiong", "animal-yazi", "animal-ma"};
    static constexpr StoredInt soldOut{"SpecialSellSoldOut", 0, StoredIn::Pref};
    // What the offer holds, as its popup shows it and the reward popup after the purchase.
    static std::vector<ItemInfo> Contents();

    // Set by the template.
    Ref<ui::Text> timeLeft;  // its parent is hidden when the time is up
    Ref<ui::Text> lbBuy;
    std::string skuId;
    Ref<ui::ButtonWidget> buyButton;

    // When the offer ends, in Unix milliseconds. The first call starts its time.
    static int64_t startTime();
    void BuySpecial();

private:
    void SetupUI() override;
    void EachFrame() override;
};

// The purchase service removes the ads; this adds the gems.
class UIRemoveAds : public SingletonPopup<UIRemoveAds> {
public:
    static constexpr int kGems = 100;

    // Set by the template.
    Ref<ui::ButtonWidget> buyButton;
    Ref<ui::Text> price;

    void BuyClick();

private:
    void SetupUI() override;
    void OnShowFinish() override;
};
