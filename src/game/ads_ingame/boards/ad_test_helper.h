// The test network: its boards paint the game's own picture on their faces and count as filled at once, so that
// placing boards can be seen and tried without any ad network.
#pragma once

#include "game/ads_ingame/boards/ad_board.h"
#include "game/ads_ingame/boards/pooled_ad_canvas.h"

using AdTestInfo = BaseAdInfo;  // of its fields, only the surface

class AdTestObject : public AdBoard<AdTestInfo> {
public:
    void initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) override;
    void showAds() { ShowFaces(); }
    void hideAds() { HideFaces(); }
    bool isLoaded() override { return isAdLoaded = true; }

    void SetSize(Vec3 /*rotation*/, Vec3 /*scale*/) override {}
    void SetDefault() override {}
    void SetObBoardEnable(bool /*isEnable*/) override {}
};

class AdTestHelper : public PooledAdCanvas {
public:
    void onAwake() override { seedPools("cvtest_default"); }
};
