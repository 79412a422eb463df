/*
 * Turns the ad manager's stream of states into two simpler promises: a rewarded ad whose reward is
 * followed by an end, and an interstitial that lets the game go on once. Both keep their flags in
 * shared pointers, because the callbacks can run after the requesting function has returned.
 */
#include "game/brawler/screens/popups/brawler_ads.h"

#include <memory>
#include <utility>

#include "game/ads/ads_helper.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/popups/match_calls.h"

namespace brawlix {

bool IsShowOrFail(AD_State state) { return state == AD_SHOW || state == AD_SHOW_FAIL || state == AD_SHOW_FAIL2; }

bool IsOver(AD_State state) {
    return state == AD_SHOW_FAIL || state == AD_CLOSE || state == AD_SHOW_FAIL2 || state == AD_CLOSE2;
}

bool RequestRewarded(Component& owner, const std::string& placement, std::function<void(AD_State)> onState) {
    if (!AdsHelper::Instance) return false;
    auto rewarded = std::make_shared<bool>(false);
    auto ended = std::make_shared<bool>(false);
    const GiftResult result = AdsHelper::Instance->showGift(
        placement, kAnyAdLevel,
        Bind(&owner,
             [onState, rewarded, ended](AD_State state) {
                 if (state == AD_REWARD_OK) *rewarded = true;
                 if (IsOver(state)) *ended = true;
                 // The sound is switched before the caller hears the state, so it is already back
                 // on when the caller reacts to the end.
                 if (state == AD_SHOW) match::SoundInAds(false);
                 if (IsOver(state)) match::SoundInAds(true);
                 onState(state);
             }),
        {.isShowWait = false, .isHideBtClose = false, .isAllowShow2 = true, .isautoClosentfullwhenClick = true});
    if (result != kGiftShown) return false;
    // A reward without an end by now was paid inside the call, so the close is supplied here. An
    // ad still playing has not paid yet and passes by.
    if (*rewarded && !*ended) onState(AD_CLOSE);
    return true;
}

void ShowInterstitialThen(Component& owner, Action next) {
    auto done = std::make_shared<bool>(false);
    const auto once = [done, next] {
        if (!std::exchange(*done, true)) next();
    };
    const FullOptions options{.typeShowImg = 0,
                              .typeShowOnPlaying = 0,
                              .isWaitAd = false,
                              .isHideBtClose = false,
                              .ischecknumover = true,
                              .isCheckDeltaTime = true,
                              .isAllowShow2 = true};
    const auto onAd = Bind(&owner, [once](AD_State state) {
        if (IsShowOrFail(state) || state == AD_SHOW2) once();
    });
    const bool shown =
        AdsHelper::Instance && AdsHelper::Instance->showFull("lose", PrefsBrawlix::LevelGame(), onAd, options);
    // Covers a missing manager and a refused ad. If a failure state has already run `next`, the
    // shared flag drops this second call.
    if (!shown) once();
}

}  // namespace brawlix
