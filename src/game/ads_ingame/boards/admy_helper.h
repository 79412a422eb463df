// Boards whose faces would show native ads of the game's own network. No request hands one out; a native-ad source
// may mark a board filled, and taps are followed as on the immersive boards.
#pragma once

#include "engine/ui/fwd.h"
#include "game/ads_ingame/boards/ad_board.h"
#include "game/ads_ingame/boards/immersive_helpers.h"

struct AdMyInfo : BaseAdInfo {
    Ref<Object> faceOb;    // holds the native-ad view of the face
    Ref<ui::Canvas> cvAd;  // what the view is drawn on
};

class AdMyObject : public AdBoard<AdMyInfo> {
public:
    void initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) override;
    void onchangeCamera(Ref<Camera> cam) override;
    bool isLoaded() override { return isAdLoaded; }
    void SetSize(Vec3, Vec3) override {}
    void SetDefault() override {}
    void SetObBoardEnable(bool) override {}
    void showAds();
    void hideAds();
    void setAdLoaded();
    bool hasFaces() const { return hasDicAds; }
};

// Marks its board filled when its object is switched on.
class AdMyNativeOb : public Component {
public:
    Ref<AdMyObject> adOb;  // set by the template

private:
    void AtEnable() override;
};

// Lays out the nine pieces of a face's frame round a face of `sizeAd`.
class AdMyFaceSize : public Component {
public:
    Vec2 sizeAd{1, 1};
    Ref<Object> center, connerTL, connerTR, connerBL, connerBR, top, buttom, left, right;

    void setSize(Vec2 size);

private:
    void AtStart() override { setSize(sizeAd); }
};

class AdMyHelper : public RefusingAdCanvas {
public:
    static inline Ref<AdMyHelper> Instance;

    Ref<AdClickHoldBack> holdBack;  // set by the template

    void onAwake() override;
    void onShowCmpNative() override;
    void onCMPOK(const std::string& iABTCv2String) override;
    void onclickAdMy();

private:
    void AtDestruction() override;
};
