// Two networks whose boards this game never shows: their requests always answer none, so the hub's rotation moves
// on past them. The immersive one still keeps its ad-unit id groups and follows taps on its boards.
#pragma once

#include <string>
#include <vector>

#include "game/ads_ingame/boards/ad_board.h"
#include "game/ads_ingame/boards/pooled_ad_canvas.h"

class AdClickHoldBack;

using GoogleInfo = BaseAdInfo;
using BidstackInfo = BaseAdInfo;

// A board that refuses every request: the pools are only seeded.
class RefusingAdCanvas : public PooledAdCanvas {
public:
    Ref<BaseAdCanvasObject> genAd(const std::string&, AdCanvasSize, Vec3, bool, Vec3, Ref<Object>, int, bool) override {
        return {};
    }
    void onUpdate() override {}
};

class GoogleObject : public AdBoard<GoogleInfo> {
public:
    void initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) override;
    bool isLoaded() override { return isAdLoaded; }
    void showAds() { ShowFaces(); }
    void hideAds() { HideFaces(); }

    // For an immersive-ad client.
    void OnAdLoaded();
    void OnAdLoadFail();
    void OnAdImplession();
    void OnAdClick();
};

struct GooglePlacementId {
    std::vector<std::string> ids;
    int idxCurr = 0;
};

class GoogleHelper : public RefusingAdCanvas {
public:
    static inline Ref<GoogleHelper> Instance;

    std::vector<GooglePlacementId> listIds;
    Ref<AdClickHoldBack> holdBack;  // set by the template

    void onAwake() override;
    void onStart() override;
    void onShowCmpNative() override;
    void onCMPOK(const std::string& iABTCv2String) override;
    // Groups joined by "#", each of ids joined by ";".
    void initListIds(const std::string& slist);
    void onclickGoogle();

private:
    void AtDestruction() override;
};

class BidstackObject : public AdBoard<BidstackInfo> {
public:
    void initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) override;
    void showAds() { ShowFaces(); }
    void hideAds() { HideFaces(); }
};

class BidstackHelper : public RefusingAdCanvas {
public:
    void onAwake() override { seedPools("cvbt_default"); }
    void onShowCmpNative() override;
    void onCMPOK(const std::string& iABTCv2String) override;
};
