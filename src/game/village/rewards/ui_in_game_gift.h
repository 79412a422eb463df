// The five gifts for time spent in the world. The one that is due is claimed plainly, or doubled for an ad.
#pragma once

#include <string_view>
#include <vector>

#include "game/screens/item_info.h"
#include "game/startup/pages/base_popup.h"

class UIInGameGift : public SingletonPopup<UIInGameGift> {
public:
    struct OnlineRewardInfo {
        std::vector<ItemInfo> reward;
        Ref<ui::Image> BgObj;
        Ref<ui::Text> timeTxt;
        Ref<Object> shadowObj;  // over a claimed one
    };

    // Set by the template.
    std::vector<OnlineRewardInfo> rewardInfo;
    Ref<ui::ButtonWidget> getGift, getX2Gift;

    // `cf` is as InGameGift::config.
    void Initialized(bool enableClose, int onlineGiftPreGet, std::string_view cf);
    void OnGetGift();
    void OnGetX2Gift();

private:
    void ShowReward(bool isX2);

    int preGetIndex_ = 0;
};
