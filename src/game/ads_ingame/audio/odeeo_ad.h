// Audio ads of the Odeeo network, with a small round icon on the screen's anchor. They report their start and close,
// which spaces audio ads apart.
#pragma once

#include <string>

#include "game/ads_ingame/audio/base_ad_audio.h"
#include "platform/audio_ads.h"

class OdeeoAd : public BaseAdAudio {
public:
    enum ShowState { kNone = 0, kWaiting = 1, kShowing = 2 };

    bool isInit = false;
    bool isCreateAd = false;
    int stateShowAd = kNone;
    bool isAdOk = false;           // an ad came while no show waited
    std::string memiABTCv2String;  // consent, kept until the network has started

    void onAwake() override { typeAdAudio = Odeeo; }
    void onStart() override { initAd(); }
    void onShowCmpNative() override {}
    void onCMPOK(const std::string& iABTCv2String) override;
    void onUpdate() override {}
    void show(int xOffset, int yOffset, int size) override;
    void show(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) override;
    void updatePos(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) override;
    void hideAds() override;
    void close() override;

    void initAd();

private:
    void AtPause(bool paused) override;

    std::string placementId() const;
    void linkIcon();
    // The shared part of both shows, after the icon has been placed; `create` names the log line of a first show.
    void showOrWait(const char* createLine, bool linkToAnchor, int xOffset, int yOffset);
    void subscribePlacement();

    void OnInitializationSuccess();
    void OnInitializationFailed(int code, const std::string& message);
    void AdOnAvailabilityChanged(bool isAvailable, const std::string& data);
    void AdOnShow();
    void AdOnShowFailed(const std::string& placement, const std::string& reason, const std::string& description);
    void AdOnClose(const std::string& reason);
    void AdOnClick();
    void AdOnImpression(const platform::OdeeoImpression& data);
};
