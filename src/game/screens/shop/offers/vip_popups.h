// The weekly VIP membership: the popup that sells it, and the one that hands out its rewards.
#pragma once

#include <string_view>
#include <utility>

#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/game_res.h"

namespace vip {

inline constexpr const char* kProduct = "subweek";
inline constexpr int kMounts[] = {15, 7, 20, 14, 4};
// The terms that UIVipWeek shows promise these.
inline constexpr std::pair<RES_type, int> kDailyRewards[] = {
    {RES_type::GOLD, 1000}, {RES_type::CRYSTAL, 20}, {RES_type::SPIN_TICKET, 1}};

}  // namespace vip

class UIVipWeek : public SingletonPopup<UIVipWeek> {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> btRestore, btLink, btBuy;
    Ref<ui::Text> lbPrice, lbdes;
    bool isShowFirstAds = false;  // closing it shows the first-open ad, once

    // While the player has no record of the subscription.
    static bool IsOnSale();

    void OnClickBuy();
    void OnClickRestore();
    void OnClickLink();
    void Hide() override;
    void OnCloseClick() override;

private:
    void SetupUI() override;
    void OnShowFinish() override;
    void EachFrame() override;
    void ShowPrice();

    bool isGetprice_ = false;  // the label has the store's own price
};

// The day's reward is already counted as paid when this opens, so it is granted however the popup ends.
class UIPopupSubRcv : public SingletonPopup<UIPopupSubRcv> {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> btClaimMain, btClaimDaily;
    Ref<Object> MainRcv, DailyRcv;

    // Call it right after showing the popup.
    void Setup(bool isFirst);
    void OnClickClaim() { Hide(); }
    void Hide() override;

    // Other products than the VIP week grant nothing.
    static void RcvFirstReward(std::string_view skuId);
    static void RcvDailyReward(std::string_view skuId);

private:
    void SetupUI() override;
    void AtQuit() override { Grant(); }
    void Grant();

    bool isFirst_ = false;
    bool isOwed_ = false;
};
