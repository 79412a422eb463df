// The brawler's shop: four tabs of entries, one for each record of a catalogue manager, beside a preview character that
// wears the current entry of each tab. A locked entry offers its price and an ad counter; an owned one, to select it.
#pragma once

#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/fwd.h"
#include "game/ads/ad_state.h"
#include "game/brawler/items/base_item_child.h"

class Camera;

namespace brawlix {

class BuyBox;
class DemoCharacter;
class ScrollViewBase;

// The price and the ad counter of a locked entry.
class ParentBtnBuy : public Component {
public:
    Ref<ui::Text> txtPrice, txtTimeWatchAds;
    Ref<ui::ButtonWidget> btnBuy, btnWatchAds;

    void setTextPrice(int price);
    void setTextWatchAds(int timesUnlockAds, int currTimesWatch);
    void InitBtn(Action cbBuy, Action cbWatchAds);
    // A price that the player's gold does not reach is greyed; a tap on it still buys nothing.
    void ShowAffordable(bool affordable);
};

// The select button of an owned entry, or the mark that it is in use.
class ParentBtnSelect : public Component {
public:
    Ref<ui::ButtonWidget> btnSelect, btnSelected;
    bool IsSelected = false;

    void InitBtn(Action cbSelect);
    void SetSelected(bool isSelected);
};

// One entry of a tab.
class BuyBox : public Component {
public:
    // Set by the template.
    Ref<ui::Image> bgBox, iconProduct;
    Ref<ui::Text> txtName;
    Ref<ui::ButtonWidget> btnBuyBox;
    Ref<ParentBtnSelect> panelSelect;
    Ref<ParentBtnBuy> panelBuy;
    Color colorUnSelect, colorSelected;

    Ref<ScrollViewBase> scrollViewParent;
    Ref<BaseItemChild> itemPurchase;

    void InitBuyBox(ScrollViewBase& parent, BaseItemChild& item);
    void ResetUI();
    void setItemSelected(bool isSelect);
    // Only the tint.
    void setSelectedBuyBox(bool isSelect);
    bool isItemSelected() const { return panelSelect->IsSelected; }
    // Against the gold that the player has now.
    void ShowPrice();

    void handleSelectBuyBox();
    void handleBuyItem();
    void handleWatchAds();
    void handleSelectItem();
    void onRewardSuccess();

private:
    void OnAd(AD_State state);
    // After a purchase or a selection: a weapon stays current in its tab, anything else moves the tab to the record
    // that is selected now.
    void ShowOwned();
};

// One tab: the entries of one kind of record.
class ScrollViewBase : public Component {
public:
    Ref<ui::GridLayout> parentBtnBox;  // set by the template
    Ref<BuyBox> currBuyBoxSelected;
    std::vector<Ref<BuyBox>> listBuyBox;
    bool IsInitView = false;

    virtual void InitView();
    virtual void OnEnableShop();
    // Shows the current entry's record on the preview.
    virtual void ChangePreviewPlayer();
    virtual void setCurrBuyBox(BuyBox& box);
    void ResetUIBox();
    void ShowPrices();

protected:
    // In the order of the tab.
    virtual std::vector<Ref<BaseItemChild>> Records() const = 0;
    virtual void Preview(BaseItemChild& record) = 0;
    // Weapons have no selection: none is current when the tab is built or opened.
    virtual bool FollowsSelection() const { return true; }

    Ref<BaseItemChild> currItem;  // what the preview shows of this tab
};

class ScrollViewSkin : public ScrollViewBase {
    std::vector<Ref<BaseItemChild>> Records() const override;
    void Preview(BaseItemChild& record) override;
};

class ScrollViewWeapon : public ScrollViewBase {
public:
    void OnEnableShop() override;

private:
    std::vector<Ref<BaseItemChild>> Records() const override;
    void Preview(BaseItemChild& record) override;
    bool FollowsSelection() const override { return false; }
};

class ScrollViewHat : public ScrollViewBase {
    std::vector<Ref<BaseItemChild>> Records() const override;
    void Preview(BaseItemChild& record) override;
};

class ScrollViewPet : public ScrollViewBase {
    std::vector<Ref<BaseItemChild>> Records() const override;
    void Preview(BaseItemChild& record) override;
};

class PopupShop : public Component {
public:
    static inline Ref<PopupShop> Instance;

    // Set by the template.
    Template templateBuyBox;
    Ref<ui::ButtonWidget> btnBack;
    Ref<ui::TabWidget> btnSelectShopSkin, btnSelectShopWeapon, btnSelectShopHat, btnSelectShopPet;
    Ref<ScrollViewWeapon> svWeapon;
    Ref<ScrollViewSkin> svSkin;
    Ref<ScrollViewHat> svHat;
    Ref<ScrollViewPet> svPet;
    Ref<DemoCharacter> previewPlayer;
    Ref<Camera> previewCamera;  // draws only while the shop is open
    Ref<ui::Text> txtGold;

    TYPE_ITEM currTab = T_NONE;
    bool IsVisiblePet = false;

    void SelectTab(TYPE_ITEM type);
    void Hide();
    void VisiblePet();
    void RefreshGold();

private:
    void AtCreation() override { Instance = this; }
    void AtEnable() override;
    void AtDisable() override;
    void AtStart() override;
};

}  // namespace brawlix
