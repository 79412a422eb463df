/*
 * Shows a list of rewards and, if asked to, a button that improves it for an ad. Both popups keep
 * their own copy of the list, because the ad's callback needs it after the call that passed it in.
 */
#include "game/village/rewards/ui_reward.h"

#include "engine/ui/widgets/button.h"
#include "game/screens/screen_actions.h"
#include "game/screens/widgets/reward_cells.h"
#include "game/screens/widgets/ui_extention.h"
#include "game/village/rewards/item_manager.h"

namespace {

constexpr const char* kPlacement = "gift_popup";
constexpr Vec2 kClaimTextUnderButton{0, -390}, kClaimTextAlone{0, -300};

}  // namespace

void UIReward::ShowGift(bool isShowX2, std::vector<ItemInfo> giftData) {
    curGiftData = std::move(giftData);
    rewardList->Initialized(curGiftData);
    x2Button->object.SetActive(isShowX2);
    // GrantAgain switches the button off, so each new gift has to switch it on again.
    x2Button->SetInteractable(true);
    textClam->SetOffset(isShowX2 ? kClaimTextUnderButton : kClaimTextAlone);
}

void UIReward::OnX2Click() {
    WatchAdFor(
        this, kPlacement, [this] { GrantAgain(); }, GameRes::GetLevel());
}

void UIReward::GrantAgain() {
    // Not doubled, as this comes on top of the first grant: 500 gold and another 500 make 1000.
    rewardList->Initialized(ItemManager::Instance->AddItem(/*isX2=*/false, curGiftData));
    x2Button->SetInteractable(false);
}

void UIReceiveGift::Initialized(bool isShowX2, std::vector<ItemInfo> giftData) {
    curGiftData = std::move(giftData);
    UIExtention::SetText(nameItem, "Reward");
    listItem->Initialized(curGiftData);
    x2Button->object.SetActive(isShowX2);
}

void UIReceiveGift::OnX2Click() {
    WatchAdFor(
        this, kPlacement, [this] { DoubleList(); }, GameRes::GetLevel());
}

void UIReceiveGift::DoubleList() {
    for (ItemInfo& entry : curGiftData) entry.itemAmount *= 2;
    listItem->Initialized(curGiftData);
    // The amounts were doubled in place, so another click would double them again.
    x2Button->object.SetActive(false);
}
