/*
 * Sells the VIP subscription and pays out its rewards. The selling popup hides the banner while it
 * is up and settles it again in Hide. The reward popup works as a debt: Setup records it, and Hide
 * or AtQuit pays it once, whichever comes first. The product id, the mounts and the daily amounts
 * come from the vip namespace, which the templates read too, so what is shown and what is paid
 * stay in step.
 */
#include "game/screens/shop/offers/vip_popups.h"

#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/creatures/figure/player_mounts.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/screens/screen_actions.h"
#include "game/screens/shop/checkout.h"
#include "game/services/purchases/handle_sub.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "game/village/catalogue/mounts_data.h"

namespace {

// This id and the next are both in vip::kMounts, so RcvFirstReward has unlocked them by the time
// it puts them to use. Keep that true when the list changes.
constexpr int kFirstFlyingMount = 4;
constexpr int kFirstRidingMount = 14;

constexpr const char* kTerms =
    "Subscription Terms:\n7-day subscription of VIP MEMBERSHIP for only $9.99. After purchasing this subscription you "
    "will unlock the following features: no ads, 5 mounts, get 1000 golds, 20 gems, and 1 ticket per day. This is an "
    "Auto-Renew subscription. Payment will be charged to your account upon confirmation. The subscription will be "
    "renewed unless you turn it off 24 hours before the package expires. Your account will also be charged for the "
    "renewal. For more information, check the link below:";

// The panel of a building nearby takes the banner's place.
void RestoreBanner() {
    // The screen is checked first because UIInGame::Instance is only used while that screen
    // exists.
    if (ScreenManager::HasScreen<UIInGame>() && UIInGame::Instance->IsBuildingStateEnable()) {
        return AdsHelper::Instance->hideBanner();
    }
    AdsHelper::Instance->isShowBNAdsMob = false;
    ShowTopBanner("bn_default");
}

}  // namespace

bool UIVipWeek::IsOnSale() {
    return !HandleSub::Instance->hasSub(vip::kProduct) && HandleSub::Instance->isExpired(vip::kProduct);
}

void UIVipWeek::SetupUI() {
    btRestore->clicked.Add(this, &UIVipWeek::OnClickRestore);
    btLink->clicked.Add(this, &UIVipWeek::OnClickLink);
    btBuy->clicked.Add(this, &UIVipWeek::OnClickBuy);
    BasePopup::SetupUI();
}

void UIVipWeek::OnShowFinish() {
    ShowPrice();
    AdsHelper::Instance->hideBanner();
    lbdes->SetText(kTerms);
    BasePopup::OnShowFinish();
}

void UIVipWeek::EachFrame() {
    // The store may become ready only after the popup has opened, so the price is asked for again
    // until then. Once the flag is set this costs one test a frame.
    if (!isGetprice_ && InappHelper::Instance->IsInitialized()) ShowPrice();
}

void UIVipWeek::ShowPrice() {
    lbPrice->SetText(InappHelper::Instance->getPrice(vip::kProduct) + "/Week");
    isGetprice_ = InappHelper::Instance->IsInitialized();
}

void UIVipWeek::OnClickBuy() {
    checkout::BuyFromStore(this, vip::kProduct, "buy_sub", [this] {
        // Buying drops the pending first-open ad, so closing the popup no longer shows it to
        // somebody who has just paid to be rid of ads.
        isShowFirstAds = false;
        if (ScreenManager::HasScreen<UIWellcome>()) UIWellcome::Instance->Refresh();
        Hide();
    });
}

void UIVipWeek::OnClickRestore() { InappHelper::Instance->RestorePurchases(); }

// The privacy policy's page.
void UIVipWeek::OnClickLink() { InappHelper::onclickPolicy(); }

void UIVipWeek::Hide() {
    // Undoes the hideBanner call of OnShowFinish. It sits in Hide so that a purchase, which calls
    // Hide directly, brings the banner back as well.
    RestoreBanner();
    BasePopup::Hide();
}

void UIVipWeek::OnCloseClick() {
    // Reads the flag and clears it in one step, so a second close does not ask for the ad again.
    if (std::exchange(isShowFirstAds, false)) SDKManager::Instance->doShowFirst(true, true);
    BasePopup::OnCloseClick();
}

void UIPopupSubRcv::SetupUI() {
    // One handler serves both buttons, since isFirst_ and not the button decides what is paid.
    for (const auto& button : {btClaimMain, btClaimDaily}) button->clicked.Add(this, &UIPopupSubRcv::OnClickClaim);
    BasePopup::SetupUI();
}

void UIPopupSubRcv::Setup(bool isFirst) {
    isFirst_ = isFirst;
    // Without this, Grant pays nothing, because isOwed_ starts out false.
    isOwed_ = true;
    MainRcv->SetActive(isFirst);
    DailyRcv->SetActive(!isFirst);
}

void UIPopupSubRcv::Hide() {
    Grant();
    BasePopup::Hide();
}

void UIPopupSubRcv::Grant() {
    // The debt is cleared before it is paid, so a claim followed by AtQuit pays once: the second
    // call finds false and returns.
    if (!std::exchange(isOwed_, false)) return;
    isFirst_ ? RcvFirstReward(vip::kProduct) : RcvDailyReward(vip::kProduct);
}

void UIPopupSubRcv::RcvFirstReward(std::string_view skuId) {
    if (skuId != vip::kProduct) return;
    for (int id : vip::kMounts) MountsData::Packaged().GetMountsInfo(id)->SetUnlock(true);
    PlayerMounts::SetCurrentFlyId(kFirstFlyingMount);
    PlayerMounts::SetCurrentRideId(kFirstRidingMount);
    // The first day includes the daily reward, so Grant calls one of the two functions and never
    // both.
    RcvDailyReward(skuId);
}

void UIPopupSubRcv::RcvDailyReward(std::string_view skuId) {
    if (skuId != vip::kProduct) return;
    for (const auto& [currency, amount] : vip::kDailyRewards) GameRes::AddRes(currency, amount);
}
