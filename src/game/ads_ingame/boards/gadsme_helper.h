// The boards of the Gadsme network. The game finds taps on them itself, with a ray from the pointer, and a tap opens
// the advertiser's page and holds back the next app-open ad.
#pragma once

#include <cstdint>
#include <vector>

#include "game/ads_ingame/boards/ad_board.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/ads_ingame/boards/pooled_ad_canvas.h"
#include "platform/board_ads.h"

class AdClickHoldBack;

struct GadsmeInfo : BaseAdInfo {
    Ref<platform::GadsmePlacement> placement;  // on the surface's object
};

enum GadsmePlacementType { P_300x250 = 0, P_300x50 = 1, P_V4x3 = 2, P_300x600 = 3, P_960x540 = 4 };

class GadsmeObject : public AdBoard<GadsmeInfo> {
public:
    static constexpr float kFrameSeconds = 0.1f, kTurnPauseSeconds = 3.5f;

    GadsmePlacementType placementType = P_300x250;
    TTAdCanvas obTTDefault;  // the game's own pictures that the faces would step through
    int idxAniDf = 0;

    void initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) override;
    void SetObBoardEnable(bool isEnable) override;
    void showAds();
    void hideAds() { HideFaces(); }

    void onContentLoadedEvent(platform::GadsmePlacement& ad);
    void onContentFailedEvent(platform::GadsmePlacement& ad);
    void onRenderChangeEvent(platform::GadsmePlacement& ad, bool ischange);
    void onEnableChangeEvent(platform::GadsmePlacement& ad, bool ischange);
    void onInteractEvent(platform::GadsmePlacement& ad);

    // Fetches the game's own pictures for the faces that have none; nothing calls it yet.
    void setTextDefault();

private:
    void subscribeFaces();
    void markLoadedDefaults();
    Routine AniDefault();
};

class GadsmeHelper : public PooledAdCanvas {
public:
    static constexpr float kMostClickDrift = 10;  // pixels, across and up
    static constexpr int64_t kLongestClickMs = 2000;

    std::vector<Vec3> listMem4Check;
    Vec2 posClick{0};
    Ref<platform::GadsmePlacement> placementClick;
    int64_t tClickDown = 0;
    Ref<AdClickHoldBack> holdBack;  // set by the template

    void onAwake() override;
    void onStart() override;
    void onChangeCamera(Ref<Camera> newCamera) override;
    void onCMPOK(const std::string& iABTCv2String) override;
    void onUpdate() override;
    void onclickGadsme();

protected:
    void onNewCopy(BaseAdCanvasObject& board) override;

private:
    // False when the press found no camera, which costs the boards this frame's update.
    bool followClicks();
    void pressed();
    void released();
};
