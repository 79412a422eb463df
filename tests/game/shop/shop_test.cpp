/*
 * Checks what the shop sells, how its pages show it and how rewards are granted. The first two
 * tests read only the packaged offers; the others open popups, tap through scripts or call methods
 * directly, then read back scene objects, settings and currencies. Purchases, promo state and
 * balances live in static or singleton objects, so within a test each step builds on what the
 * earlier ones left there.
 */
#include <set>

#include "engine/storage/settings.h"
#include "engine/ui/ui.h"
#include "game/ads/ad_manager_fixture.h"
#include "game/ads/manager/step_codes.h"
#include "game/screens/shop/offers/in_game_promo_manager.h"
#include "game/screens/shop/offers/offer_popups.h"
#include "game/screens/shop/offers/vip_popups.h"
#include "game/screens/shop/outfits/ui_inventory.h"
#include "game/screens/shop/shop_pages.h"
#include "game/screens/shop/shop_parts.h"
#include "game/screens/shop/ui_shop.h"
#include "game/screens/ui_notification.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/startup/util/sdk_util.h"
#include "game/village/rewards/item_manager.h"
#include "game/village/views/touch_to_rotate.h"
#include "support/game_test.h"

namespace {

class ShopTest : public GameTest {
protected:
    void SetUp() override { Run("include screens/menu.steps"); }

    // Half a second is played so that the page is built before a script taps on it. After a Hide,
    // call this again instead of using the old reference, as the closed-shop test does.
    UIShop& Open(ShopPage page) {
        UIShop& shop = PopupManager::ShowPopup<UIShop>();
        shop.OnChangePage(page);
        Play(0.5);
        return shop;
    }

    static int Gold() { return GameRes::getRes(RES_type::GOLD); }
};

TEST_F(ShopTest, WhatTheStoreSellsHasAProductOfItsOwnAndATwin) {
    std::vector<Ware> wares;
    // The lists hold different offer types; inserting them here keeps just the Ware part of each,
    // so one loop can check them all.
    const auto add = [&](const auto& list) { wares.insert(wares.end(), list.begin(), list.end()); };
    const UIShopData data = UIShopData::Load();
    add(data.packageShopData);
    add(data.itemShopData);
    add(data.petShopData);
    add(data.promoPacks);
    add(EquipmentData::Packaged().allEquipments);
    add(MountsData::Packaged().mountsInfos);

    std::set<std::string> sold;
    for (const Ware& ware : wares) {
        if (ware.buyType != BuyType::Iap) continue;
        // insert reports false for an id that is already in the set, so two wares sharing one
        // product fail here.
        EXPECT_TRUE(sold.insert(ware.skuId).second) << ware.skuId;
        EXPECT_NE(InappHelper::Instance->getPrice(ware.skuId), "") << ware.skuId;
        EXPECT_NE(InappHelper::Instance->getPrice(ware.saleSkuId()), "") << ware.skuId;
    }
    // Sold from the menu's own popups; the VIP terms promise their price.
    for (const char* product : {"removeads", "first_offer"}) EXPECT_NE(InappHelper::Instance->getPrice(product), "");
    EXPECT_EQ(InappHelper::Instance->getPrice("subweek"), "$9.99");
}

TEST_F(ShopTest, OffersHoldOnlyWhatTheirWayOfGrantingCanGive) {
    const UIShopData data = UIShopData::Load();
    std::vector<UIShopData::BaseShopData> currencyOffers = data.packageShopData;
    currencyOffers.insert(currencyOffers.end(), data.itemShopData.begin(), data.itemShopData.end());
    for (const auto& offer : currencyOffers) {
        EXPECT_TRUE(offer.buyType != BuyType::Ads || offer.price == 1) << offer.skuId;
        // A named item is a particular thing, not an amount of a currency, and these two lists
        // must not contain one.
        for (const ItemInfo& item : offer.allItems) EXPECT_EQ(item.itemName, "") << offer.skuId;
    }
    for (const auto& pet : data.petShopData) EXPECT_NE(pet.buyType, BuyType::Ads) << pet.skuId;
    for (const auto& pack : data.promoPacks) {
        for (const ItemInfo& item : pack.allItems) EXPECT_NE(item.itemType, RES_type::SPIN_TICKET) << pack.skuId;
    }
}

TEST_F(ShopTest, AListKeepsSpareCardsAndHidesOffersInReview) {
    UIShop& shop = PopupManager::ShowPopup<UIShop>();
    Step(2);
    ASSERT_TRUE(shop.shopMoney->object.IsActiveSelf());
    const auto cards = shop.shopMoney->allItems;

    // Three offers remain for the existing cards, the second of them in review. Cards 0 and 2
    // show, card 1 is hidden, and the cards from 3 on stay in the list, inactive. The data has to
    // change before OnChangePage, which fills the cards again.
    shop.shopData.itemShopData.resize(3);
    shop.shopData.itemShopData[1].isInReview = true;
    shop.OnChangePage(ShopPage::Money);
    EXPECT_EQ(shop.shopMoney->allItems, cards);
    for (size_t index = 0; index < cards.size(); ++index) {
        EXPECT_EQ(cards[index]->object.IsActiveSelf(), index == 0 || index == 2) << index;
    }
}

TEST_F(ShopTest, AnAdThatIsNotWatchedCountsForNothing) {
    AdsHelper& ads = *AdsHelper::Instance;
    auto& network = ads.object.AddChild("Fake").Add<FakeAdapter>();
    network.isEnable = true;
    network.loaded = 1;
    // The fake takes this network's place, and the gift steps name no other network, so the tap
    // below can reach only the fake.
    ads.listAds[ad_network::kLevelPlay] = network;
    ads.currConfig->giftStepShowCircle = {ad_network::kLevelPlay};
    Open(ShopPage::Rider);

    // Both passes tap the same "0/3 Free", so the second one finds its button only if the
    // unwatched ad left the counter alone.
    for (const bool watched : {false, true}) {
        // Cleared so that the ASSERT after the tap proves that this pass asked for an ad, not the
        // one before.
        network.showCb = {};
        Run(R"(clock +60
               tap "0/3 Free")");
        ASSERT_TRUE(network.showCb);
        EXPECT_EQ(network.placement, "gift_get_rider");
        network.Report(AD_SHOW);
        if (watched) network.Report(AD_REWARD_OK);
        network.Report(AD_CLOSE);
        Play(1);
        EXPECT_EQ(Settings::GetInt("mounts_0_free_ads", 0), watched);
    }
}

TEST_F(ShopTest, ABagIsShownFromBehindWithinTheCurrentTurn) {
    UIInventory& page = *Open(ShopPage::Skin).outfit;
    // 540 is one full turn plus 180. The bag's view is at 20 degrees, so the page must settle at
    // 360 + 20 = 380 and not spin back to 20.
    page.toRotate->SetAngles({0, 540, 0});
    Run("tap @Bags");
    Play(0.5);
    EXPECT_FLOAT_EQ(page.toRotate->GetAngles(), 380);
}

TEST_F(ShopTest, APieceWonWhileTheShopWasClosedIsNoLongerForSale) {
    UIShop& shop = Open(ShopPage::Skin);
    Run(R"(tap @knight
           expect object knight/Lock)");
    shop.Hide();
    // The skin arrives while the shop is hidden, so the page has to read ownership again when it
    // opens.
    ItemManager::Instance->AddItem(nullptr, RES_type::SKIN, "50", 1);
    Open(ShopPage::Skin);
    Run(R"(expect no object knight/Lock
           expect no object OutfitPage/Buy)");
}

TEST_F(ShopTest, EachPackOpensByItsTypeAndClosesWhenItsTimeIsUp) {
    // With no pack running, this call opens nothing.
    InGamePromoManager::ShowPromoInGame();
    EXPECT_FALSE(PopupManager::HasPopup());

    int type = 0;
    // The order matters: a sku's position, 0 to 3, is the pack type set below.
    for (const char* sku : {"promo_pack", "character_pack", "animal_pack", "egg_pack"}) {
        InGamePromoManager::typePack.Set(type++);
        // 61.9 seconds leave 0.9 of slack, so after two frames the timer still rounds down to 61
        // seconds and reads "1:1". Moving the clock by 62 then passes the end.
        InGamePromoManager::SetInGamePromoEndTime(SdkUtil::CurrentTimeMilis() + 61'900);
        InGamePromoManager::InappClick();
        EXPECT_FALSE(PopupManager::HasPopup()) << "the first gift is still due";

        InGamePromoManager::ShowPromoInGame();
        Step(2);
        const Ref<InappPopup> popup = PopupManager::FindOpen<InappPopup>();
        EXPECT_EQ(popup->package.skuId, sku);
        EXPECT_EQ(popup->timeText->GetText(), "1:1");
        Run("clock +62");
        Step(2);
        EXPECT_FALSE(PopupManager::HasPopup());
    }
}

TEST_F(ShopTest, TheVipRewardIsGrantedExactlyOnceHoweverItsPopupEnds) {
    PopupManager::ShowPopup<UIPopupSubRcv>().Setup(false);
    Step(2);
    // Opening another popup closes the reward popup unclaimed, and the reward is granted all the
    // same.
    PopupManager::ShowPopup<UINotification>();
    EXPECT_EQ(Gold(), 1000);

    UIPopupSubRcv& popup = PopupManager::ShowPopup<UIPopupSubRcv>();
    popup.Setup(false);
    popup.OnClickClaim();
    popup.OnClickClaim();
    UIPopupSubRcv::RcvDailyReward("removeads");
    // Two claims and a direct call ask for the reward, yet gold rises only once, from 1000 to
    // 2000.
    EXPECT_EQ(Gold(), 2000);
    EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL), 40);
    EXPECT_EQ(GameRes::getRes(RES_type::SPIN_TICKET), 2);
}

}  // namespace
