/*
 * Plays Audiomob's skippable banner ads on request. A show lays the banner out like the screen's
 * anchor and asks the plugin for an ad; `adRequested` then holds back further requests until a
 * playback status or a failure clears it. Ads that start are counted in `CountShow`, which
 * `isShow` compares with the manager's limit. The plugin's events are subscribed in `onStart` and
 * dropped on destruction.
 */
#include "game/ads_ingame/audio/audiomob_ad.h"

#include "base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "game/ads_ingame/audio/ad_audio_helper.h"

namespace {

// Null when the plugin is not installed, so callers check the result before using it.
platform::Audiomob* Plugin() { return platform::Audiomob::IsInstalled() ? &platform::Audiomob::Get() : nullptr; }

}  // namespace

void AudiomobAd::onStart() {
    if (platform::Audiomob* plugin = Plugin()) {
        plugin->playbackStatusChanged.Add(this, &AudiomobAd::OnAdPlaybackStatusChanged);
        plugin->adFailed.Add(this, &AudiomobAd::OnAdFailed);
    }
    CountShow = 0;
}

// The plugin is global and keeps its handlers, so they are removed here; otherwise an event could
// reach a destroyed object.
void AudiomobAd::AtDestruction() {
    if (platform::Audiomob* plugin = Plugin()) {
        plugin->playbackStatusChanged.Remove(this);
        plugin->adFailed.Remove(this);
    }
}

bool AudiomobAd::isShow() {
    // Without a manager the limit is 3, which is also the manager's default. With 3, counts of 0,
    // 1 and 2 still allow an ad.
    const int most = AdAudioHelper::Instance ? AdAudioHelper::Instance->CfCountShowAudioMob : 3;
    return CountShow < most;
}

void AudiomobAd::show(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) {
    Log::Info("diror: adau AudiomobAd show1");
    canvas = std::move(cv);
    rect = std::move(rectTf);
    // The new pair is stored even when one of them is null, but then nothing is laid out or
    // requested.
    if (!canvas || !rect) return;
    object.SetActive(true);
    align(*rect);
    copyScaler(*canvas);
    request();
}

void AudiomobAd::show(int /*xOffset*/, int /*yOffset*/, int /*size*/) {
    Log::Info("diror: adau AudiomobAd show2");
    object.SetActive(true);
    // The offsets are ignored here: the banner goes to the anchor of the latest anchored request,
    // if there was one.
    if (rect) align(*rect);
    request();
}

void AudiomobAd::updatePos(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) {
    if (!cv || !rectTf) return;
    canvas = cv;
    align(*rectTf);
    copyScaler(*cv);
}

void AudiomobAd::align(const ui::Element& anchor) {
    if (!mediumRectangleBanner) return;
    ui::Element& banner = *mediumRectangleBanner;
    banner.SetAnchors(anchor.AnchorMin(), anchor.AnchorMax());
    banner.SetPivot(anchor.Pivot());
    banner.SetOffsets(anchor.OffsetMin(), anchor.OffsetMax());
    banner.SetOffset(anchor.Offset());
    banner.SetExtraSize(anchor.ExtraSize());
}

void AudiomobAd::copyScaler(const ui::Canvas& gameCanvas) {
    if (!cvCurrAd) return;
    cvCurrAd->SetReferenceSize(gameCanvas.ReferenceSize());
    cvCurrAd->SetMatch(gameCanvas.Match());
}

void AudiomobAd::request() {
    platform::Audiomob* plugin = Plugin();
    // A repeated show while a request is pending only moves the banner.
    if (adRequested || !plugin) return;
    adRequested = true;
    plugin->PlayAd(platform::Audiomob::kSkippableRectangle);
}

void AudiomobAd::hideAds() {
    if (eventSys) eventSys->SetActive(false);
}

void AudiomobAd::OnAdPlaybackStatusChanged(int /*sequence*/, platform::AudiomobStatus status) {
    using platform::AudiomobStatus;
    switch (status) {
        case AudiomobStatus::Started:
            adRequested = false;
            // Counted at the start and not at the request, so a request that fails uses up none of
            // the allowance.
            ++CountShow;
            pauseAudioGame();
            break;
        case AudiomobStatus::Skipped:
        case AudiomobStatus::Stopped:
        case AudiomobStatus::Canceled:
        case AudiomobStatus::Finished:
            adRequested = false;
            resumeAudioGame();
            break;
        default: break;
    }
    Log::Info(std::string("diror: adau AudiomobAd OnAdPlaybackStatusChanged=") + platform::NameOf(status));
}

void AudiomobAd::OnAdFailed(const std::string& /*adUnitId*/, platform::AudiomobFailure reason) {
    adRequested = false;
    Log::Info(std::string("diror: adau AudiomobAd OnAdFailed=") + platform::NameOf(reason));
}

void AudiomobAd::pauseAudioGame() { Log::Info("diror: adau AudiomobAd pauseAudioGame"); }
void AudiomobAd::resumeAudioGame() { Log::Info("diror: adau AudiomobAd resumeAudioGame"); }
