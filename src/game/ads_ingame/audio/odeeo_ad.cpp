/*
 * Runs one Odeeo icon placement through its life: initialise the network, create the ad, wait for
 * it to become available, show it. `stateShowAd` says what the screen wants and `isAdOk` whether
 * an ad is in hand; a show request and an availability event may come in either order, and
 * whichever comes second starts the ad. Nothing can be created before `isInit` is set by the
 * network's success callback. Start and close are passed on to `AdAudioHelper`.
 */
#include "game/ads_ingame/audio/odeeo_ad.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads_ingame/audio/ad_audio_helper.h"

namespace {

platform::Odeeo* Sdk() { return platform::Odeeo::IsInstalled() ? &platform::Odeeo::Get() : nullptr; }

}  // namespace

std::string OdeeoAd::placementId() const { return AdIdsConfig::OdeeoPlacementId(); }

void OdeeoAd::initAd() {
    // Runs at start and again from either `show` while the network is not ready, so a failed
    // initialisation is retried at the next request.
    isInit = false;
    isCreateAd = false;
    if (platform::Odeeo* sdk = Sdk()) {
        // Removing first keeps a retry from subscribing the same handlers twice, which would run
        // them twice for each result.
        sdk->initializationSucceeded.Remove(this);
        sdk->initializationFailed.Remove(this);
        sdk->initializationSucceeded.Add(this, &OdeeoAd::OnInitializationSuccess);
        sdk->initializationFailed.Add(this, &OdeeoAd::OnInitializationFailed);
        sdk->Initialize(AdIdsConfig::OdeeoAppkey());
    }
    Log::Info("diror: adau Odeeo init");
}

void OdeeoAd::OnInitializationSuccess() {
    Log::Info("diror: adau Odeeo OnInitializationSuccess");
    isInit = true;
    // Delivers consent that arrived before the network was ready and that `onCMPOK` had to keep.
    if (!memiABTCv2String.empty() && Sdk()) Sdk()->SetDoNotSell(memiABTCv2String);
}

void OdeeoAd::OnInitializationFailed(int code, const std::string& message) {
    Log::Info(Format("diror: adau Odeeo OnInitializationFailed={0}, msg={1}", code, message));
    isInit = false;
}

void OdeeoAd::onCMPOK(const std::string& iABTCv2String) {
    // Consent can arrive before or after initialisation. Early text waits in `memiABTCv2String`
    // for the success callback; later text goes straight to the network.
    if (isInit && Sdk()) {
        Sdk()->SetDoNotSell(iABTCv2String);
        memiABTCv2String.clear();
    } else {
        memiABTCv2String = iABTCv2String;
    }
}

void OdeeoAd::linkIcon() {
    if (Sdk()) {
        Sdk()->LinkIconToRect(placementId(), canvas, rect, platform::OdeeoIconPosition::Centered,
                              platform::OdeeoSizing::Flexible);
    }
}

void OdeeoAd::show(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) {
    Log::Info("diror: adau Odeeo show1");
    canvas = std::move(cv);
    rect = std::move(rectTf);
    // This request is not queued: it only starts initialisation, and a later `show` has to create
    // the ad. The anchor is stored already.
    if (!isInit) return initAd();
    if (!canvas || !rect) return;
    showOrWait("diror: adau Odeeo show create1", true, 0, 0);
}

void OdeeoAd::show(int xOffset, int yOffset, int /*size*/) {
    Log::Info("diror: adau Odeeo show2");
    if (!isInit) return initAd();
    showOrWait("diror: adau Odeeo show create2", false, xOffset, yOffset);
}

// The first call creates the ad and leaves it waiting. Later calls move the icon, then show at
// once if `isAdOk` is set, or wait again. Example: create gives `kWaiting`, an available ad gives
// `kShowing`, its close gives `kNone`; an ad that comes next sets `isAdOk`, and the following show
// plays it straight away.
void OdeeoAd::showOrWait(const char* createLine, bool linkToAnchor, int xOffset, int yOffset) {
    platform::Odeeo* sdk = Sdk();
    if (!sdk) return;
    const std::string id = placementId();
    const auto place = [&] {
        if (linkToAnchor) return linkIcon();
        sdk->SetIconPosition(id, platform::OdeeoIconPosition::Centered, xOffset, yOffset);
    };
    if (!isCreateAd) {
        isCreateAd = true;
        sdk->CreateAudioIconAd(id);
        place();
        sdk->SetProgressBarColor(id, Color(1, 1, 1, 1));
        sdk->SetActionButtonPosition(id, platform::OdeeoActionButtonPosition::TopLeft);
        // Set before subscribing, so that an availability event finds the request waiting and
        // shows the ad.
        stateShowAd = kWaiting;
        subscribePlacement();
        Log::Info(createLine);
    } else {
        place();
        if (isAdOk) {
            Log::Info("diror: adau Odeeo show show");
            stateShowAd = kShowing;
            sdk->ShowAd(id);
        } else {
            Log::Info("diror: adau Odeeo show wait");
            stateShowAd = kWaiting;
        }
    }
    object.SetActive(true);
}

void OdeeoAd::subscribePlacement() {
    platform::OdeeoPlacementEvents* events = Sdk() ? Sdk()->PlacementCallbacks(placementId()) : nullptr;
    if (!events) return;
    events->availabilityChanged.Add(this, &OdeeoAd::AdOnAvailabilityChanged);
    events->show.Add(this, &OdeeoAd::AdOnShow);
    events->showFailed.Add(this, &OdeeoAd::AdOnShowFailed);
    events->close.Add(this, &OdeeoAd::AdOnClose);
    events->click.Add(this, &OdeeoAd::AdOnClick);
    events->impression.Add(this, &OdeeoAd::AdOnImpression);
}

void OdeeoAd::updatePos(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) {
    // There is nothing to move until an anchored show has stored a canvas and anchor and the icon
    // has been created.
    if (!canvas || !rect || !isInit || !isCreateAd) return;
    canvas = std::move(cv);
    rect = std::move(rectTf);
    linkIcon();
}

void OdeeoAd::hideAds() {
    object.SetActive(false);
    // The created ad stays in place. With the state at `kNone`, an ad that becomes available while
    // hidden is noted in `isAdOk` and not played.
    stateShowAd = kNone;
}

void OdeeoAd::close() {
    if (!isInit) return;
    if (Sdk()) Sdk()->RemoveAd(placementId());
    // Makes the next show create the ad anew, since the placement's ad has just been removed.
    isCreateAd = false;
}

void OdeeoAd::AtPause(bool paused) {
    if (Sdk()) Sdk()->OnApplicationPause(paused);
}

// ---- The placement's news

void OdeeoAd::AdOnAvailabilityChanged(bool isAvailable, const std::string& /*data*/) {
    Log::Info(Format("diror: adau Odeeo AdOnAvailabilityChanged isAvailable={0}", isAvailable ? "True" : "False"));
    if (!isAvailable) {
        isAdOk = false;
    } else if (stateShowAd == kWaiting) {
        Log::Info("diror: adau Odeeo AdOnAvailabilityChanged show");
        stateShowAd = kShowing;
        if (Sdk()) Sdk()->ShowAd(placementId());
        // The ad is used up by this show, so it must not count as one in hand.
        isAdOk = false;
    } else {
        Log::Info(
            Format("diror: adau Odeeo AdOnAvailabilityChanged change flag isok stateAdAvaiable={0}", stateShowAd));
        isAdOk = true;
    }
}

void OdeeoAd::AdOnShow() {
    Log::Info("diror: adau Odeeo AdOnShow");
    if (AdAudioHelper::Instance) AdAudioHelper::Instance->onShowAd(*this);
}

void OdeeoAd::AdOnShowFailed(const std::string& /*placement*/, const std::string& reason,
                             const std::string& description) {
    Log::Info(Format("diror: adau Odeeo AdOnShowFailed={0}, des={1}", reason, description));
}

void OdeeoAd::AdOnClose(const std::string& reason) {
    Log::Info("diror: adau Odeeo AdOnClose=" + reason);
    // Only a playing state is reset; a request that is already waiting for the next ad survives
    // the close.
    if (stateShowAd == kShowing) stateShowAd = kNone;
    if (AdAudioHelper::Instance) AdAudioHelper::Instance->onCloseAd(*this);
}

void OdeeoAd::AdOnClick() { Log::Info("diror: adau Odeeo AdOnClick"); }

void OdeeoAd::AdOnImpression(const platform::OdeeoImpression& data) {
    Log::Info(
        Format("diror: adau Odeeo AdOnImpression AdOnImpression callback ->\nSessionID: {0}\nPlacementType: {1}\n"
               "PlacementID: {2}\nCountry: {3}\nPayableAmount: {4}\nTransactionID: {5}\nCustomTag: {6}",
               data.sessionId, data.placementType, data.placementId, data.country, data.payableAmount,
               data.transactionId, data.customTag));
}
