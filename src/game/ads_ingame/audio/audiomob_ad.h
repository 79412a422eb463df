// Audio ads of the Audiomob network, with a banner that the player may skip. The banner lies on a canvas of the
// provider's own, laid out like the screen's anchor. Its ads do not space audio ads apart; a run allows a few.
#pragma once

#include "game/ads_ingame/audio/base_ad_audio.h"
#include "platform/audio_ads.h"

class AudiomobAd : public BaseAdAudio {
public:
    static inline int CountShow = 0;  // ads started in this run

    bool adRequested = false;
    Ref<ui::Canvas> cvCurrAd;                // set by the template
    Ref<ui::Element> mediumRectangleBanner;  // set by the template
    // Set by the template to an object of the provider's own: hiding the ads switches it off for good.
    Ref<Object> eventSys;

    void onAwake() override { typeAdAudio = Audiomob; }
    void onStart() override;
    void onShowCmpNative() override {}
    void onCMPOK(const std::string& /*iABTCv2String*/) override {}
    void onUpdate() override {}
    void show(int xOffset, int yOffset, int size) override;
    void show(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) override;
    void updatePos(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) override;
    void hideAds() override;
    void close() override {}
    bool isShow() override;

private:
    void AtDestruction() override;

    void align(const ui::Element& anchor);
    void copyScaler(const ui::Canvas& gameCanvas);
    void request();
    void OnAdPlaybackStatusChanged(int sequence, platform::AudiomobStatus status);
    void OnAdFailed(const std::string& adUnitId, platform::AudiomobFailure reason);
    void pauseAudioGame();
    void resumeAudioGame();
};
