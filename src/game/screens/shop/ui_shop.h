// The shop: five pages behind a row of tabs. It reopens on the page that it last showed.
//
//     PopupManager::ShowPopup<UIShop>().OnChangePage(ShopPage::Rider);
#pragma once

#include <vector>

#include "game/screens/shop/ui_shop_data.h"
#include "game/startup/pages/popup_manager.h"

class ShopMoney;
class ShopPackage;
class ShopPet;
class ShopRider;
class UIInventory;

enum class ShopPage { Package, Money, Skin, Pet, Rider };

class UIShop : public SingletonPopup<UIShop> {
public:
    // Set by the template.
    UIShopData shopData;
    std::vector<Ref<ui::TabWidget>> shopPage;  // by ShopPage
    Ref<ShopPackage> shopPackage;
    Ref<ShopMoney> shopMoney;
    Ref<UIInventory> outfit;
    Ref<ShopPet> shopPet;
    Ref<ShopRider> shopRider;

    // Shows the page, and fills it afresh.
    void OnChangePage(ShopPage page);
    ShopPage currentPage() const { return currentPage_; }

private:
    void SetupUI() override;

    ShopPage currentPage_ = ShopPage::Money;
};
