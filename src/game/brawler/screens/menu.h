// What the player sees before a fight: the top bar, the menu, and the popup that tells them their job.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace brawlix {

class WeaponItem;

// The gold, and the way out of the brawler. It stays up during the fight.
class TopBar : public Component {
public:
    Ref<ui::Text> txtCoin;

    void UpdateUI();
    void onClickBtnBack();
    // Keys have no counter here.
    void ShowGiftKey() {}
    void HideGiftKey() {}

private:
    void AtEnable() override { UpdateUI(); }
};

class LayoutMain : public Component {
public:
    Ref<ui::Text> txtLevel;
    Ref<Object> popupShop;

    void setLevelBonus();
    void onClickPlayGame();
    void onClickShopItem();

private:
    void AtEnable() override;
};

class PopupSelectJob : public Component {
public:
    Ref<ui::Text> txtTypeJob;
    Ref<ui::Image> iconWeapon;

    void Show(const WeaponItem& weapon);
    // Starts the fight, whose screen takes the popup's place.
    void Hide();
};

}  // namespace brawlix
