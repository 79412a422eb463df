// The popups that show the player what they have been given.
#pragma once

#include <vector>

#include "game/screens/item_info.h"
#include "game/startup/pages/base_popup.h"

class UIListItem;

// Follows every grant of ItemManager::ShowReward, and may offer the same once more for an ad.
class UIReward : public SingletonPopup<UIReward> {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> x2Button;
    Ref<ui::Element> textClam;
    Ref<UIListItem> rewardList;

    std::vector<ItemInfo> curGiftData;

    void ShowGift(bool isShowX2, std::vector<ItemInfo> giftData);
    void OnX2Click();

private:
    void GrantAgain();
};

// Grants nothing: an ad only doubles the amounts in its list.
class UIReceiveGift : public SingletonPopup<UIReceiveGift> {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> x2Button;
    Ref<ui::Text> nameItem;
    Ref<UIListItem> listItem;

    std::vector<ItemInfo> curGiftData;

    void Initialized(bool isShowX2, std::vector<ItemInfo> giftData);
    void OnX2Click();

private:
    void DoubleList();
};
