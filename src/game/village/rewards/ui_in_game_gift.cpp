/*
 * Shows the steps of the online gift and pays out the one that is due. Initialized must run first,
 * as it stores the step that ShowReward later pays; both buttons lead there, the double one after
 * an ad.
 */
#include "game/village/rewards/ui_in_game_gift.h"

#include "base/text.h"
#include "engine/ui/ui.h"
#include "game/screens/screen_actions.h"
#include "game/village/rewards/in_game_gift.h"
#include "game/village/rewards/item_manager.h"

namespace {

constexpr const char* kPlacement = "online_gift";
constexpr Color kReady{1, 1, 1, 1}, kNotReady{0.7f, 0.7f, 0.7f, 1};

}  // namespace

void UIInGameGift::Initialized(bool enableClose, int onlineGiftPreGet, std::string_view cf) {
    preGetIndex_ = onlineGiftPreGet;
    backBtn->object.SetActive(enableClose);
    const bool isDue = InGameGift::IsOnlineGiftOk();
    for (int index = 0; const OnlineRewardInfo& step : rewardInfo) {
        // With step 2 due, steps 0 and 1 are shaded, 2 is highlighted and the rest are dimmed.
        // While nothing is due, no step is highlighted.
        const bool isReady = isDue && index == preGetIndex_;
        step.shadowObj->SetActive(index < preGetIndex_);
        step.BgObj->SetSprite(theme::GetSprite(isReady ? "cell_selected" : "cell"));
        step.BgObj->SetColor(isReady ? kReady : kNotReady);
        // Whole minutes, rounded down: 90 seconds would read as 1.
        step.timeTxt->SetText(Concat(InGameGift::StepSeconds(cf, index) / 60, " minutes"));
        ++index;
    }
    getGift->SetInteractable(isDue);
    getX2Gift->SetInteractable(isDue);
}

void UIInGameGift::OnGetGift() {
    if (!InGameGift::IsOnlineGiftOk()) return;
    ShowReward(false);
    ShowPacedInterstitial(kPlacement, kAnyAdLevel);
}

void UIInGameGift::OnGetX2Gift() {
    if (InGameGift::IsOnlineGiftOk()) WatchAdFor(this, kPlacement, [this] { ShowReward(true); });
}

void UIInGameGift::ShowReward(bool isX2) {
    ItemManager::Instance->ShowReward(rewardInfo.at(preGetIndex_).reward, isX2, /*isShowX2=*/false,
                                      Bind(this, [this] { Hide(); }));
    // This moves the gift on, but `preGetIndex_` keeps the paid step until Initialized runs again.
    InGameGift::OnNextGift();
}
