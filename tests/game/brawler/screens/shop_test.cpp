/*
 * Drives the shop popup the way a player would, by clicking buy, ad and item buttons, then reads
 * the result from the stored preferences, the item boxes and the preview figure. The fixture
 * builds the item catalogue and the popup afresh for a test, and Open shows the popup and runs a
 * frame before handing it over. Choices that the popup should find on opening are stored before
 * Open. Ads run through the ad fixture's network 3, whose events the test reports by hand, so
 * rewards arrive exactly when the test says so.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "game/ads/ad_manager_fixture.h"
#include "game/brawler/fighter/animation_character.h"
#include "game/brawler/fighter/character_weapon.h"
#include "game/brawler/fighter/pet_controller.h"
#include "game/brawler/items/catalogue_template.h"
#include "game/brawler/items/hat_manager.h"
#include "game/brawler/items/pet_manager.h"
#include "game/brawler/items/skin_texture_manager.h"
#include "game/brawler/items/weapon_manager.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/shop/demo_character.h"
#include "game/brawler/screens/shop/popup_shop.h"
#include "game/brawler/screens/shop/popup_shop_template.h"

namespace brawlix {
namespace {

class ShopTest : public AdManagerTest {
protected:
    void SetUp() override {
        // Stored before Start runs, so that whatever reads this setting during the start already
        // finds it.
        Settings::SetText("cf_step_gift", "cir:3#re:0");
        Start();
        FillAll();
        // Catalogue and canvas hang from one root, with the catalogue added first, so a single
        // Instantiate brings up the items together with the shop that lists them.
        Template("Brawler", [](Object& root) {
            AddCatalogue(root);
            Object& canvas = root.AddChild("Canvas");
            ui::MakeCanvas(canvas, {.size = {960, 540}});
            AddPopupShop(canvas, root);
        }).Instantiate();
        Step();
    }

    PopupShop& Open() {
        // The popup may still be inactive, and a search of active objects alone would then find
        // nothing to dereference. The frame stepped after activation lets the popup fill its lists
        // before a test reads them.
        PopupShop& shop = *Scene::FindComponent<PopupShop>(Inactive::Include);
        shop.object.SetActive(true);
        Step();
        return shop;
    }
    // Goes through PopupShop::Instance, so call it only after Open has brought the popup up.
    static DemoCharacter& Preview() { return *PopupShop::Instance->previewPlayer; }
    // The index is the place in the tab's list, which the tests also use as the index into
    // ArrSkins and ArrHats. A wrong index throws in at() instead of reading past the end.
    static BuyBox& Entry(const ScrollViewBase& view, int index) { return *view.listBuyBox.at(index); }
};

TEST_F(ShopTest, TheFirstOpeningShowsTheSkinsAndDressesThePreviewInTheSelection) {
    // The hat is both chosen and unlocked before the popup opens. The preview must wear it at
    // once, although the shop opens on the skins and the hat tab is not touched.
    PrefsBrawlix::SetCurrIdxHat(3);
    Settings::SetInt("StateUnLockItem_hat_3", 1);
    PopupShop& shop = Open();
    EXPECT_EQ(shop.currTab, T_SKIN);
    EXPECT_TRUE(shop.svSkin->object.IsActive());
    EXPECT_FALSE(shop.svWeapon->object.IsActive());
    EXPECT_EQ(shop.svSkin->listBuyBox.size(), 8u);
    EXPECT_EQ(shop.svWeapon->listBuyBox.size(), 8u);
    EXPECT_EQ(shop.svPet->listBuyBox.size(), 4u);
    EXPECT_TRUE(shop.btnSelectShopPet->object.IsActive());

    // This test stores no choice of skin, so entry 0 has to come out as the selected one by
    // default.
    EXPECT_TRUE(Entry(*shop.svSkin, 0).isItemSelected());
    EXPECT_EQ(shop.svSkin->currBuyBoxSelected.Get(), &Entry(*shop.svSkin, 0));
    EXPECT_FALSE(Entry(*shop.svSkin, 1).panelSelect->object.IsActiveSelf());
    // The label reads watched ads over needed ads: one ad unlocks this skin and none has been
    // watched yet.
    EXPECT_EQ(Entry(*shop.svSkin, 1).panelBuy->txtTimeWatchAds->GetText(), "0/1");
    EXPECT_EQ(Preview().renderChar->SharedMaterial().texture, SkinTextureManager::Instance()->ArrSkins[0]->textureSkin);
    EXPECT_EQ(Preview().currHatItem, HatManager::Instance()->ArrHats[3]);
    // No weapon was chosen, so the preview's hand stays empty and the weapon tab has no selected
    // box, unlike the skin tab with its default.
    EXPECT_FALSE(Preview().currWeaponItem);
    EXPECT_FALSE(shop.svWeapon->currBuyBoxSelected);
}

TEST_F(ShopTest, BuyingTakesThePriceOrNothing) {
    PopupShop& shop = Open();
    shop.SelectTab(T_HAT);
    BuyBox& hat = Entry(*shop.svHat, 4);
    const int price = hat.itemPurchase->priceGold;

    // The purse starts empty, as the check of price - 1 below confirms. One coin short is the
    // nearest failing amount: the click must neither unlock the hat nor take a part of the gold.
    PrefsBrawlix::AddGold(price - 1);
    hat.panelBuy->btnBuy->Click();
    EXPECT_FALSE(hat.itemPurchase->checkUnlock());
    EXPECT_EQ(PrefsBrawlix::Gold(), price - 1);

    // Now the gold equals the price exactly, which must be enough, and paying leaves 0.
    PrefsBrawlix::AddGold(1);
    hat.panelBuy->btnBuy->Click();
    EXPECT_EQ(PrefsBrawlix::Gold(), 0);
    EXPECT_EQ(shop.txtGold->GetText(), "0");
    // Buying also selects. The stored index, the box, the tab's current selection, the preview and
    // the background colour have to agree, or the shop would show one hat and save another.
    EXPECT_EQ(PrefsBrawlix::CurrIdxHat(), 4);
    EXPECT_TRUE(hat.isItemSelected());
    EXPECT_EQ(shop.svHat->currBuyBoxSelected.Get(), &hat);
    EXPECT_EQ(Preview().currHatItem, hat.itemPurchase);
    EXPECT_EQ(hat.bgBox->GetColor(), hat.colorSelected);

    // A weapon bought stays current, shows that it is owned, and fights the next match.
    shop.SelectTab(T_WEAPON);
    BuyBox& weapon = Entry(*shop.svWeapon, 0);
    // The hat used up the gold, so this sum pays for the weapon with nothing to spare.
    PrefsBrawlix::AddGold(weapon.itemPurchase->priceGold);
    weapon.panelBuy->btnBuy->Click();
    EXPECT_TRUE(weapon.panelSelect->btnSelected->object.IsActiveSelf());
    EXPECT_EQ(weapon.panelSelect->btnSelected->label->GetText(), "Owned");
    EXPECT_EQ(shop.svWeapon->currBuyBoxSelected.Get(), &weapon);
    EXPECT_EQ(WeaponManager::Instance()->getRandomWeaponUnlock(Type_Job::Captain), weapon.itemPurchase);
}

TEST_F(ShopTest, PricesThatTheGoldDoesNotReachAreGreyedInEveryTab) {
    // Affordability is read from the buy button's sprite: the theme's Confirm sprite means the
    // price is within reach, and another sprite counts as greyed.
    const auto affordable = [](const BuyBox& box) {
        return box.panelBuy->btnBuy->image->GetSprite() == theme::GetSprite(theme::Confirm.sprite);
    };
    // Added before opening, so the boxes are first drawn with 60 gold. A price of 60 sits right on
    // the limit and must count as affordable, while 70 must not.
    PrefsBrawlix::AddGold(60);
    PopupShop& shop = Open();
    BuyBox& cheapHat = Entry(*shop.svHat, 0);
    BuyBox& skinAtSixty = Entry(*shop.svSkin, 4);
    BuyBox& weaponAtSeventy = Entry(*shop.svWeapon, 3);
    // The prices come from the catalogue. If they change there, the test stops here instead of
    // comparing the greying with the wrong amounts.
    ASSERT_EQ(skinAtSixty.itemPurchase->priceGold, 60);
    ASSERT_EQ(weaponAtSeventy.itemPurchase->priceGold, 70);
    EXPECT_TRUE(affordable(skinAtSixty));
    EXPECT_FALSE(affordable(weaponAtSeventy));

    // What a purchase in one tab leaves too dear in the others greys at once.
    shop.SelectTab(T_HAT);
    // The exact price of the hat does not matter: whatever it takes from the 60 leaves too little
    // for the skin at 60. A price of 10, for example, would leave 50.
    cheapHat.panelBuy->btnBuy->Click();
    EXPECT_FALSE(affordable(skinAtSixty));
    // The greyed button can still be clicked, so the purchase itself has to refuse as well; the
    // sprite alone does not protect the price.
    skinAtSixty.panelBuy->btnBuy->Click();
    EXPECT_FALSE(skinAtSixty.itemPurchase->checkUnlock());
}

// The shelf's panel draws a rim of 4 round its face and a shadow of 8 below it; a list that scrolled over them would
// cut its cards off in the air under the shelf.
TEST_F(ShopTest, EveryListScrollsInsideTheShelfsRimAndAboveItsShadow) {
    PopupShop& shop = Open();
    const ui::Element& shelf = *shop.object.FindChild("Lists/Shelf")->Get<ui::Element>();
    // The margin of 12 is the rim of 4 plus the shadow of 8 below it, while the other three sides
    // lose just the rim.
    const Rect face = ui::Margins(4, 12, 4, 4).Inside(shelf.LocalRect());
    const std::pair<TYPE_ITEM, const ScrollViewBase*> tabs[] = {
        {T_SKIN, &*shop.svSkin}, {T_WEAPON, &*shop.svWeapon}, {T_HAT, &*shop.svHat}, {T_PET, &*shop.svPet}};
    for (const auto& [tab, view] : tabs) {
        // The tab is selected and a frame stepped first, so that the list is showing and laid out
        // when its rectangle is read.
        shop.SelectTab(tab);
        Step();
        const Rect list = view->object.Get<ui::Element>()->ScreenRect();
        // Two opposite corners are enough for an upright rectangle. They are taken to the screen
        // and back into the shelf's own space, so both sides are compared in the same units
        // whatever the canvas scale is.
        for (const Vec2& corner : {list.min, list.min + list.size}) {
            const Vec2 onShelf = shelf.ScreenToLocal(corner).value();
            // The 0.01 absorbs rounding from the two conversions, so a list that exactly touches
            // the rim still passes.
            EXPECT_GE(onShelf.x, face.min.x - 0.01f) << view->object.name;
            EXPECT_GE(onShelf.y, face.min.y - 0.01f) << view->object.name;
            EXPECT_LE(onShelf.x, face.min.x + face.size.x + 0.01f) << view->object.name;
            EXPECT_LE(onShelf.y, face.min.y + face.size.y + 0.01f) << view->object.name;
        }
    }
}

TEST_F(ShopTest, ThePreviewsPanelHugsItsPictureOnWideAndSquareScreens) {
    PopupShop& shop = Open();
    const ui::Element& picture = *shop.object.FindChild("Preview/Picture")->Get<ui::Element>();
    // The windows are about 1.78, 1.33 and 2.22 times as wide as they are high, so the layout is
    // tried on both sides of the common wide shape.
    for (const Int2& window : {Int2(1280, 720), Int2(1024, 768), Int2(1600, 720)}) {
        SCOPED_TRACE(window.x);
        Display::SetWindowSize(window);
        Step();
        // The picture is 400 by 560: a panel of another shape shows bare bands beside the figure.
        const Vec2 inside = picture.LocalRect().size;
        // Height over width must stay 560 / 400 = 1.4. Comparing the ratio and not the size lets
        // the panel scale with the window.
        EXPECT_NEAR(inside.y / inside.x, 560.0f / 400.0f, 0.01f);
    }
}

TEST_F(ShopTest, ASkinOfThreeAdsCountsEachWatchedAdAndUnlocksAtTheThird) {
    PopupShop& shop = Open();
    BuyBox& skin = Entry(*shop.svSkin, 6);
    ASSERT_EQ(skin.itemPurchase->timesWatchAdsToUnlock, 3);
    // Each pass plays one full ad in the order show, reward, close, and the label must then have
    // moved on by one.
    for (const char* counted : {"1/3", "2/3"}) {
        skin.panelBuy->btnWatchAds->Click();
        Net(3).Report(AD_SHOW);
        Net(3).Report(AD_REWARD_OK);
        Net(3).Report(AD_CLOSE);
        EXPECT_EQ(skin.panelBuy->txtTimeWatchAds->GetText(), counted);
        // Time moves on between ads, so the next click does not follow directly on the last ad.
        Skip(60);
    }
    // An ad closed early counts nothing.
    skin.panelBuy->btnWatchAds->Click();
    // The close comes without a reward before it, so the count has to stay at 2/3.
    Net(3).Report(AD_CLOSE);
    EXPECT_EQ(skin.panelBuy->txtTimeWatchAds->GetText(), "2/3");
    Skip(60);

    skin.panelBuy->btnWatchAds->Click();
    // The third reward unlocks the skin by itself: the checks run before a close is reported. It
    // also selects the skin, and entry 0 has to give up its selection because a tab has one at a
    // time.
    Net(3).Report(AD_REWARD_OK);
    EXPECT_TRUE(skin.itemPurchase->checkUnlock());
    EXPECT_TRUE(skin.isItemSelected());
    EXPECT_FALSE(Entry(*shop.svSkin, 0).isItemSelected());
    EXPECT_EQ(Preview().renderChar->SharedMaterial().texture, SkinTextureManager::Instance()->ArrSkins[6]->textureSkin);
}

TEST_F(ShopTest, ATappedWeaponSwingsAfterASecondThenEveryFourUntilTheTabChanges) {
    PopupShop& shop = Open();
    shop.SelectTab(T_WEAPON);
    BuyBox& first = Entry(*shop.svWeapon, 0);
    BuyBox& second = Entry(*shop.svWeapon, 1);
    first.btnBuyBox->Click();
    const BaseItemChild& firstWeapon = *first.itemPurchase;
    EXPECT_EQ(firstWeapon.getTotalFreeItem(), 0) << "one model in the hand, one on the back";
    // Half a second of the first tap's wait runs off here. If the second tap did not restart the
    // wait, the swing would come 0.5 s after it, within the 0.9 s that must stay quiet below.
    Play(0.5);
    second.btnBuyBox->Click();
    EXPECT_EQ(Preview().currWeaponItem, second.itemPurchase);
    EXPECT_EQ(firstWeapon.getTotalFreeItem(), 1) << "both models back in their pool";
    EXPECT_EQ(first.bgBox->GetColor(), first.colorUnSelect);
    EXPECT_EQ(second.bgBox->GetColor(), second.colorSelected);

    // Whatever state other than NoSwing the animator is in at index 1 counts as a swing, so the
    // check does not depend on the weapon's own swing state.
    const auto swinging = [] { return !Preview().mAnimCtrl->animatorChar->CurrentState(1).Is("NoSwing"); };
    Play(0.9);
    EXPECT_FALSE(swinging());
    Play(0.2);
    EXPECT_TRUE(swinging()) << "a second after the tap";
    // Counted from the second tap, the checks fall at 0.9, 1.1, 2.6 and 5.1 s. The swings are due
    // at 1 s and at 1 + 4 = 5 s, so each check lies clearly on one side.
    Play(1.5);
    EXPECT_FALSE(swinging());
    Play(2.5);
    EXPECT_TRUE(swinging()) << "four seconds later";

    shop.SelectTab(T_HAT);
    // Leaving the tab must cancel the repeating Attack call but keep the weapon in the preview's
    // hand.
    EXPECT_FALSE(Preview().IsCallPending("Attack"));
    EXPECT_EQ(Preview().currWeaponItem, second.itemPurchase);
}

TEST_F(ShopTest, TheBomberOnThePreviewHoldsOneBombThroughEverySwing) {
    PopupShop& shop = Open();
    shop.SelectTab(T_WEAPON);
    BuyBox& bomber = Entry(*shop.svWeapon, 6);
    // The hand has to be empty beforehand, or the three children counted below could not be put
    // down to the tap.
    ASSERT_EQ(Preview().mWeaponCtrl->getHandBomb().ChildCount(), 0);
    bomber.btnBuyBox->Click();
    ASSERT_EQ(Preview().currWeaponItem->typeWeapon, Type_Job::Bomberman);

    Object& hand = Preview().mWeaponCtrl->getHandBomb();
    const auto held = [&hand] {
        return std::ranges::count_if(hand.ChildView(), [](const Object* bomb) { return bomb->IsActiveSelf(); });
    };
    // Three bombs hang from the hand but just one is active, so the child count and the held count
    // differ on purpose.
    EXPECT_EQ(hand.ChildCount(), 3);
    EXPECT_EQ(held(), 1);
    Play(1.1);
    EXPECT_TRUE(Preview().mAnimCtrl->animatorChar->CurrentState(1).Is("BOMBER"));
    // This ends 3.1 s after the tap: past the throw at 1 s and before the next one at 5 s, when a
    // fresh bomb must be in the hand.
    Play(2);
    EXPECT_EQ(held(), 1) << "re-armed, and still in the hand";
    // A bomb that returns from a throw has to be set back to the hand's origin, or it would float
    // beside the fingers.
    EXPECT_EQ(hand.ChildView().front()->LocalPosition(), Vec3{});

    // Another weapon takes the bombs back to their pool.
    Entry(*shop.svWeapon, 0).btnBuyBox->Click();
    EXPECT_EQ(hand.ChildCount(), 0);
}

TEST_F(ShopTest, ThePreviewShowsTheSelectedPetAgainAfterTheMatchTookItsPetBack) {
    Settings::SetInt("StateUnLockItem_pet_1", 1);
    PrefsBrawlix::SetCurrIdxPet(1);
    PopupShop& shop = Open();
    PetItem& selected = *PetManager::Instance()->ArrPets[1];
    ASSERT_EQ(Preview().currPetItem.Get(), &selected);
    shop.Hide();

    // Clearing a map hands back every pet; a fighter then takes the one that the preview had.
    PetManager::Instance()->freeAllPet();
    // The pool now lends the fighter the very pet that the preview showed before. On reopening,
    // the preview has to notice that it no longer owns that pet and obtain another of the same
    // item.
    PetController& fighters = selected.getFreePet("Default");
    Open();
    EXPECT_EQ(Preview().currPetItem.Get(), &selected);
    EXPECT_TRUE(fighters.object.IsActiveSelf());

    shop.SelectTab(T_PET);
    // Previewing another pet hands back the preview's own, and leaves the fighter's alone.
    Entry(*shop.svPet, 2).btnBuyBox->Click();
    EXPECT_TRUE(fighters.object.IsActiveSelf());
    // Two pets of this item now exist, one with the fighter and one returned by the preview, so
    // exactly one is free.
    EXPECT_EQ(selected.getTotalFreeItem(), 1);
}

}  // namespace
}  // namespace brawlix
