/*
 * Switches the shop between its five pages. SetupUI binds the tabs and opens the current page;
 * from then on taps and outside callers go through OnChangePage, which shows one page, fills its
 * list and marks its tab.
 */
#include "game/screens/shop/ui_shop.h"

#include "engine/ui/ui.h"
#include "game/screens/shop/outfits/ui_inventory.h"
#include "game/screens/shop/shop_pages.h"

void UIShop::SetupUI() {
    BasePopup::SetupUI();
    for (size_t index = 0; index < shopPage.size(); ++index) {
        // The position of a tab is its ShopPage value, so the tabs must stand in the order of the
        // enum.
        shopPage[index]->clicked.Add(this, [this, index] { OnChangePage(static_cast<ShopPage>(index)); });
    }
    OnChangePage(currentPage_);
}

void UIShop::OnChangePage(ShopPage page) {
    shopPackage->object.SetActive(page == ShopPage::Package);
    shopMoney->object.SetActive(page == ShopPage::Money);
    outfit->object.SetActive(page == ShopPage::Skin);
    shopPet->object.SetActive(page == ShopPage::Pet);
    shopRider->object.SetActive(page == ShopPage::Rider);

    switch (page) {
        case ShopPage::Package: shopPackage->Initialized(shopData.packageShopData); break;
        case ShopPage::Money: shopMoney->Initialized(shopData.itemShopData); break;
        case ShopPage::Skin: break;  // it fills itself
        case ShopPage::Pet: shopPet->Initialized(shopData.petShopData); break;
        case ShopPage::Rider: shopRider->Initialized(MountsData::Packaged().mountsInfos); break;
    }
    // Needed for callers that change the page without a tap.
    shopPage[static_cast<int>(page)]->Select();
    currentPage_ = page;
}
