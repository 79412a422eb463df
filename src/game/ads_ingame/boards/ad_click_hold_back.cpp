/*
 * Blocks app-open ads from a tap until one of two waits ends. The tap starts the long wait; if the
 * app pauses first, stateClick drops to 0, which makes that wait end without effect, and the
 * return starts the short one.
 */
#include "game/ads_ingame/boards/ad_click_hold_back.h"

#include "engine/storage/settings.h"
#include "game/services/fir_helper.h"
#include "game/startup/device/game_helper.h"

namespace {

constexpr int kAllClickBits = 255;

void AllowAppOpenAds(bool allowed) {
    if (!GameHelper::Instance) return;
    GameHelper::setAllowShowOpenAd(allowed);
    GameHelper::Instance->isAlowShowOpen = allowed;
}

}  // namespace

void AdClickHoldBack::onClick(std::string_view event, int bit) {
    FIRhelper::logEvent(event);
    // For bit 16, a setting of 255 holds ads back and 15 does not; the tap is reported either way.
    if ((Settings::GetInt("cf_adcanvas_click", kAllClickBits) & bit) == 0 || !GameHelper::Instance) return;
    clicking = true;
    stateClick = 1;
    AllowAppOpenAds(false);
    Start(waitResetFlagShowOpenAds());
}

Routine AdClickHoldBack::waitResetFlagShowOpenAds() {
    co_await RealSeconds(kHoldSeconds);
    if (stateClick != 1) co_return;
    stateClick = 0;
    clicking = false;
    AllowAppOpenAds(true);
}

void AdClickHoldBack::AtPause(bool paused) {
    if (paused) {
        // `clicking` stays true, as it tells the return that a tap came before the pause.
        if (stateClick == 1 && clicking) stateClick = 0;
    } else if (clicking) {
        clicking = false;
        stateClick = 0;
        Start(waitResetFlagShowOpenAdsAfterOpenLink());
    }
}

Routine AdClickHoldBack::waitResetFlagShowOpenAdsAfterOpenLink() {
    co_await RealSeconds(kAfterReturnSeconds);
    AllowAppOpenAds(true);
}
