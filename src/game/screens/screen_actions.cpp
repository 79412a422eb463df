/*
 * Wraps the ad service, the shop popup and countdown formatting in short calls for the screens.
 * The ad calls go through AdsHelper, which must exist by then.
 */
#include "game/screens/screen_actions.h"

#include "base/text.h"
#include "engine/scene/time.h"
#include "game/ads/ads_helper.h"
#include "game/screens/shop/ui_shop.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/settings/game_res.h"

void WatchAdFor(const Owner& owner, const std::string& placement, Action onReward, int level) {
    AdsHelper::Instance->showGift(placement, level, [owner, onReward = std::move(onReward)](AD_State state) {
        // The ad ends some time after the call, so the owner is checked here, before a callback
        // that may use it.
        if (state == AD_REWARD_OK && owner.IsAlive()) onReward();
    });
}

void ShowPacedInterstitial(const std::string& placement) {
    ShowPacedInterstitial(placement, GameRes::GetLevel(Level_type::Normal));
}

void ShowPacedInterstitial(const std::string& placement, int level) {
    // The time moves only when showFull reports true, so a failed offer leaves the pacing as it
    // was.
    if (AdsHelper::Instance->showFull(placement, level)) {
        ApplicationManager::Instance->preShowAdsTime = Time::Now();
    }
}

void ShowTopBanner(std::string placement) {
    AdsHelper::Instance->showBanner({.placement = std::move(placement), .location = AD_BANNER_POS::TOP});
}

void OpenMoneyPage(bool overlay) {
    // The shop must be open before its page can be turned, as the next line uses its instance.
    if (!PopupManager::HasPopup<UIShop>()) PopupManager::ShowPopup<UIShop>({}, {}, overlay);
    UIShop::Instance->OnChangePage(ShopPage::Money);
}

std::string CountdownText(int64_t milliseconds) {
    // Whole units, rounded down: 190800000 ms is 53 hours, giving 2 days and 53 % 24 = 5 hours.
    // The parts aren't padded, so 249 seconds reads "4:9".
    const int64_t seconds = milliseconds / 1000, minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
    if (days > 0) return Format("{0}d:{1}h", days, hours % 24);
    if (hours > 0) return Format("{0}h:{1}m:", hours, minutes % 60);
    return Format("{0}:{1}", minutes, seconds % 60);
}
