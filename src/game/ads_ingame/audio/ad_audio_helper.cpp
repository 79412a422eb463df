/*
 * Runs the audio ad providers behind one shared instance and decides when an ad may play.
 * AtCreation claims the instance and wakes the providers, AtStart sets up the rotation, and
 * EachFrame updates them. A request passes mayShow, then getAd picks the next ready provider in
 * turn. Providers report back through onShowAd and onCloseAd, which restart the spacing, and
 * consent results are passed on to them.
 */
#include "game/ads_ingame/audio/ad_audio_helper.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "game/ads/game_ads_helper_bridge.h"
#include "game/ads_ingame/audio/base_ad_audio.h"
#include "game/ads_ingame/provider_rotation.h"
#include "game/startup/util/sdk_util.h"

namespace {

// The count of interstitials must exceed these: 0 asks for at least one seen, and 3 for at least
// four. The setting cf_adaudio_cofull replaces both.
constexpr int kCofullForAnchor = 0, kCofullForOffsets = 3;
constexpr int kDefaultSpacingSeconds = 90;
constexpr int kLongestIgnoredConsent = 5;

int InterstitialsSeen() { return Settings::GetInt("count_full_4_point"); }
bool AudioAdsEnabled() { return Settings::GetInt("cf_adaudio_enable", 1) == 1; }

}  // namespace

void AdAudioHelper::AtCreation() {
    if (Instance) {
        // A second copy destroys its object and returns before it wakes providers or subscribes to
        // consent. The same test in AtStart and EachFrame keeps it from running there.
        if (Instance.Get() != this) object.Destroy();
        return;
    }
    Instance = this;
    FileProviders();
    forEachProvider([](BaseAdAudio& provider) { provider.onAwake(); });
    GameAdsHelperBridge::CBRequestGDPR.Add(this, &AdAudioHelper::onShowCmp);
    object.SurviveSceneLoads();
}

void AdAudioHelper::AtStart() {
    if (Instance.Get() != this) return;
    const std::string list = Settings::GetText("cf_list_adaudio", "0,1,0");
    CfCountShowAudioMob = Settings::GetInt("cf_count_show_aodiomob", 3);
    // The rotation and CfCountShowAudioMob are set before onStart, so providers start with both in
    // place.
    initListAdAu(list);
    forEachProvider([](BaseAdAudio& provider) { provider.onStart(); });
}

void AdAudioHelper::EachFrame() {
    if (Instance.Get() != this) return;
    forEachProvider([](BaseAdAudio& provider) { provider.onUpdate(); });
}

// ---- Rotation

void AdAudioHelper::initListAdAu(const std::string& datalist) {
    Log::Info("diror: adau AdAudioHelper initListAdAu=" + datalist);
    ListTypeAdUse.clear();
    // With the feature off the rotation stays empty, and getAd then returns null without asking a
    // provider.
    if (!AudioAdsEnabled()) return;
    SetRotation(datalist);
    if (idxShow >= static_cast<int>(ListTypeAdUse.size())) idxShow = 0;
}

BaseAdAudio* AdAudioHelper::getAd() {
    // Tries each slot at most once, and moves idxShow on before the check, so the next request
    // starts after the provider chosen. With slots 0, 1, 0 and type 0 not ready, type 1 is
    // returned and the next search begins at the third slot. A type listed twice gets two turns.
    for (size_t tries = 0; tries < ListTypeAdUse.size(); ++tries) {
        if (idxShow >= static_cast<int>(ListTypeAdUse.size())) idxShow = 0;
        const int type = ListTypeAdUse[idxShow];
        idxShow = (idxShow + 1) % static_cast<int>(ListTypeAdUse.size());
        const auto found = listAdUse.find(type);
        if (found != listAdUse.end() && found->second && found->second->isShow()) return found->second.Get();
    }
    return nullptr;
}

bool AdAudioHelper::isOverTimeShow() const {
    // The default of 90 seconds gives 90000 milliseconds. The product is taken in 64 bits, so that
    // a large setting cannot overflow an int.
    const int64_t spacing = int64_t{Settings::GetInt("cf_adaudio_deltatime", kDefaultSpacingSeconds)} * 1000;
    return SdkUtil::CurrentTimeMilis() - tShowAd >= spacing;
}

void AdAudioHelper::onShowAd(BaseAdAudio& /*ad*/) { tShowAd = SdkUtil::CurrentTimeMilis(); }
// Stamping the close as well makes the spacing run from the end of an ad: one shown at 0 and
// closed after 30 seconds holds back the next until 120.
void AdAudioHelper::onCloseAd(BaseAdAudio& /*ad*/) { tShowAd = SdkUtil::CurrentTimeMilis(); }

// ---- Requests

bool AdAudioHelper::mayShow(int cofullDefault) {
    const int cofull = Settings::GetInt("cf_adaudio_cofull", cofullDefault);
    Log::Info(Format("diror: adau AdAudioHelper show cofuu={0}, cf={1}", InterstitialsSeen(), cofull));
    if (!Instance) return false;
    const bool overTime = Instance->isOverTimeShow();
    if (overTime && InterstitialsSeen() > cofull && AudioAdsEnabled()) return true;
    Log::Info(Format("diror: adau AdAudioHelper show cf time={0}", overTime ? "True" : "False"));
    return false;
}

void AdAudioHelper::show(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) {
    if (!mayShow(kCofullForAnchor)) return;
    // Nothing plays if no provider in the rotation is ready. The references can be moved because a
    // single provider receives them, whereas updatePos passes its own to several.
    if (BaseAdAudio* provider = Instance->getAd()) provider->show(std::move(cv), std::move(rectTf));
}

void AdAudioHelper::show(int xOffset, int yOffset, int size) {
    if (!mayShow(kCofullForOffsets)) return;
    if (BaseAdAudio* provider = Instance->getAd()) provider->show(xOffset, yOffset, size);
}

void AdAudioHelper::hide() {
    // Goes to every provider, since onShowAd notes only the time and not which one is playing.
    if (Instance) Instance->forEachProvider([](BaseAdAudio& provider) { provider.hideAds(); });
}

void AdAudioHelper::updatePos(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) {
    if (Instance) Instance->forEachProvider([&](BaseAdAudio& provider) { provider.updatePos(cv, rectTf); });
}

void AdAudioHelper::close() {
    if (Instance) Instance->forEachProvider([](BaseAdAudio& provider) { provider.close(); });
}

// ---- Consent

void AdAudioHelper::onShowCmp(int state, const std::string& text) {
    // A text of five characters or fewer is dropped, and neither stored nor passed on.
    if (state == GameAdsHelperBridge::kConsentResult && CharacterCount(text) > kLongestIgnoredConsent) {
        onCMPOK(text);
    } else if (state == GameAdsHelperBridge::kConsentFormHandled) {
        onShowCmpNative();
    }
}

void AdAudioHelper::onShowCmpNative() {
    forEachProvider([](BaseAdAudio& provider) { provider.onShowCmpNative(); });
}

void AdAudioHelper::onCMPOK(const std::string& text) {
    // Stored before the providers are told, so one that reads the setting in onCMPOK finds the new
    // text.
    Settings::SetText("mem_iab_tcv2", text);
    forEachProvider([&](BaseAdAudio& provider) { provider.onCMPOK(text); });
}
