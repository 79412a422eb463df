// Native ads, which AdMob alone serves, and the rule for app-open ads, which the device shows.

#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/ads/ads_helper.h"
#include "game/ads/manager/step_codes.h"
#include "game/ads/native/ads_native_object.h"
#include "game/startup/settings/game_res.h"

// With no AdMob adapter the call does nothing: the object keeps its state and the callback is
// dropped.
void AdsHelper::showNative(Name name, const Ref<AdsNativeObject>& obAds, bool isRefresh, bool stillShowWhenRmAd,
                           AdCallBack cb, int dfShow) {
    const std::string placement = WithPlacementPrefix("nt_", name);
    // A default of 0 or more creates the missing rule, so dfShow 0 bans a placement that the
    // configuration does not name, while a configured rule wins over the default. With a negative
    // default and no rule the pointer is null, which counts as not banned.
    const auto isBanned = [&] {
        const AdCfPlacement* rule = getCfAdsPlacement(placement, dfShow);
        return rule && rule->flagShow == 0;
    };
    if (refusesAll_ || (isRemoveAds() && !stillShowWhenRmAd) || isBanned()) {
        if (obAds) obAds->object.SetActive(false);
    } else if (adsAdmobMy) {
        adsAdmobMy->showNative(placement, obAds, isRefresh, std::move(cb));
    }
}

void AdsHelper::loadNative(Name placement, bool stillShowWhenRmAd) {
    if (refusesAll_ || (isRemoveAds() && !stillShowWhenRmAd)) return;
    if (adsAdmobMy) adsAdmobMy->loadNative(WithPlacementPrefix("nt_", placement), {}, {});
}

void AdsHelper::loadNative4NextShow(Name placement, bool stillShowWhenRmAd) {
    // The suffix gives the ad for the next show a placement of its own, apart from the one that is
    // loaded under the plain name.
    loadNative(placement + "_more", stillShowWhenRmAd);
}

void AdsHelper::freeNative(const Ref<AdsNativeObject>& ad) {
    if (adsAdmobMy) adsAdmobMy->freeNative(ad);
}

int AdsHelper::isShowOpenAds(bool isShowFirst) {
    if (Instance && Instance->refusesAll_) return 0;
    const int firstLaunch = Settings::GetInt("cf_open_ad_showat", -1);
    // The default of -1 keeps open ads off until the setting exists. With a setting of 2, a play
    // count of 1 gives 0 and a count of 2 goes on to the level check.
    if (firstLaunch < 1 || Settings::GetInt("mem_gl_count_play") < firstLaunch) return 0;
    if (GameRes::LevelCommon() < Settings::GetInt("cf_open_ad_level_show", 3)) return 0;
    // On the first open the stored number itself is returned, with negatives raised to 0, so the
    // result is not limited to 0 and 1.
    return isShowFirst ? std::max(Settings::GetInt("cf_open_ad_show_firstopen"), 0) : 1;
}

bool AdsHelper::showOpenAds() { return adsToponMe && adsToponMe->showSplashAds(); }
