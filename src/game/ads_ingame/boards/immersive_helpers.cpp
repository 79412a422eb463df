/*
 * Sets up the boards of two networks that are pooled but never handed out. The Google side keeps a
 * shared instance, splits its ad-unit ids into groups at start and passes clicks to the hold-back.
 * The Bidstack side works out its loaded flag during set-up and logs consent.
 */
#include "game/ads_ingame/boards/immersive_helpers.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/ads_ingame/boards/ad_click_hold_back.h"
#include "game/startup/util/sdk_util.h"

namespace {

constexpr int kGoogleClickBit = 16;

}  // namespace

// ---- Immersive boards

void GoogleObject::initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) {
    BaseAdCanvasObject::initAds(adhelper, placement, ttdf);
    if (BuildDicAdsOnce()) hideAds();
    isAdLoaded ? showAds() : hideAds();
}

void GoogleObject::OnAdLoaded() {
    SdkUtil::logd("adcv Google OnAdLoaded");
    showAds();
}

void GoogleObject::OnAdLoadFail() { SdkUtil::logd("adcv Google OnAdLoadFail"); }
void GoogleObject::OnAdImplession() { SdkUtil::logd("adcv Google OnAdImplession"); }
void GoogleObject::OnAdClick() { SdkUtil::logd("adcv Google OnAdClick"); }

void GoogleHelper::onAwake() {
    Instance = this;
    seedPools("cvgg_default");
}

// The stored list wins; the configured one serves when nothing is stored.
void GoogleHelper::onStart() { initListIds(Settings::GetText("mem_list_immirsive", AdIdsConfig::AdmobImmirsive())); }

void GoogleHelper::onShowCmpNative() { SdkUtil::logd("adcv Google onShowCmpNative"); }
void GoogleHelper::onCMPOK(const std::string&) { SdkUtil::logd("adcv Google onCMPOK"); }

void GoogleHelper::initListIds(const std::string& slist) {
    // Clearing first makes a second call replace the groups. "a;b#c" gives two groups, the first
    // with a and b, the second with c, each starting at index 0.
    listIds.clear();
    for (const std::string& group : Split(slist, '#')) listIds.push_back({.ids = Split(group, ';')});
}

void GoogleHelper::onclickGoogle() {
    if (holdBack) holdBack->onClick("Google_onclick", kGoogleClickBit);
}

void GoogleHelper::AtDestruction() {
    PooledAdCanvas::AtDestruction();
    // Only the current instance clears the pointer, so destroying an older helper does not wipe
    // out a newer one that has taken its place.
    if (Instance.Get() == this) Instance = nullptr;
}

// ---- Bidstack

void BidstackObject::initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) {
    BaseAdCanvasObject::initAds(adhelper, placement, ttdf);
    if (BuildDicAdsOnce()) hideAds();
    // The flag is down while the placement is set and is then worked out from the faces, so a
    // board that is set up again does not carry its old answer over.
    isAdLoaded = false;
    setPlacement(placement);
    isAdLoaded = AnyFaceLoaded() || BoardsShowAtOnce();
    isAdLoaded ? showAds() : hideAds();
}

void BidstackHelper::onShowCmpNative() { Log::Info("diror: adcv Bidstack onShowCmpiOS"); }
void BidstackHelper::onCMPOK(const std::string& iABTCv2String) {
    Log::Info("diror: adcv Bidstack onCMPOK=" + iABTCv2String);
}
