// The manager of audio ads. A screen offers a place for an ad's picture now and then; an ad starts there only when
// enough interstitials have been seen in the game's lifetime, audio ads are on, and the last one is long enough ago.
//
//     AdAudioHelper::show(canvas, audioAdAnchor);  // every so often, while the screen shows
//     AdAudioHelper::hide();                       // when it goes
//
// The static operations do nothing while there is no manager. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/scene/component.h"
#include "game/ads_ingame/audio/base_ad_audio.h"
#include "game/ads_ingame/provider_rotation.h"

namespace ui {
class Canvas;
class Element;
}  // namespace ui

class AdAudioHelper : public Component, public ProviderRotation<BaseAdAudio, &BaseAdAudio::typeAdAudio> {
public:
    static inline Ref<AdAudioHelper> Instance;

    int idxShow = 0;
    int64_t tShowAd = 0;  // ms since 1970: the latest start or close that a provider reported
    int CfCountShowAudioMob = 3;

    // ---- What screens call

    static void show(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf);
    static void show(int xOffset, int yOffset, int size);
    static void hide();
    static void close();
    // For a screen whose anchor has moved: every provider's picture follows it, also one that is playing.
    static void updatePos(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf);

    // ---- What remote configuration and the providers call

    // Provider types joined by ",".
    void initListAdAu(const std::string& datalist);
    void onShowAd(BaseAdAudio& ad);
    void onCloseAd(BaseAdAudio& ad);
    void onShowCmp(int state, const std::string& text);

    // ---- The rest

    BaseAdAudio* getAd();
    bool isOverTimeShow() const;
    void onShowCmpNative();
    void onCMPOK(const std::string& text);

private:
    void AtCreation() override;
    void AtStart() override;
    void EachFrame() override;

    // Whether the gates let an ad start, for a request that needs more than `cofullDefault` interstitials by default.
    static bool mayShow(int cofullDefault);
};
