// The boards of the Adverty network. The network finds taps on its faces itself, through a clickable part on each
// surface that follows the hub's click setting; a hidden face is moved aside rather than switched off.
#pragma once

#include "game/ads_ingame/boards/ad_board.h"
#include "game/ads_ingame/boards/pooled_ad_canvas.h"
#include "platform/board_ads.h"

class AdvertyObject : public AdBoard<BaseAdInfo> {
public:
    static constexpr float kAsideX = -10000;

    void initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) override;
    void initClick(bool isClick) override;
    void showAds();
    void hideAds();

    void OnAdPlacementRegistered(platform::AdvertyPlacement& placement);
    void OnAdPlacementRegistrationFailed(platform::AdvertyPlacement& placement);
    void OnAdPlacementActivated(platform::AdvertyPlacement& placement);
    void UnitActivated(Object& ad);
    void AdDelivered(Object& ad);
    void UnitActivationFailed(Object& ad);
    void UnitDeactivated(Object& ad);
    void UnitViewed(Object& ad);
    void AdCompleted(Object& ad);

protected:
    bool defaultMeshOnReset() const override { return UsesMyDefault(); }
};

class AdvertyHelper : public PooledAdCanvas {
public:
    bool Adverty_click = false;

    void onAwake() override;
    void onStart() override;
    void onDestroyAd() override;
    void onChangeCamera(Ref<Camera> newCamera) override;
    void onShowCmpNative() override;
    void onCMPOK(const std::string& iABTCv2String) override;
    Ref<BaseAdCanvasObject> genAd(const std::string& placement, AdCanvasSize type, Vec3 pos, bool isDisableObj,
                                  Vec3 forward, Ref<Object> _target, int stateLookat, bool isFloowY) override;
    void initClick(bool isClick) override;
    void initSdk();

    // What the network reports.
    void OnAdPaid(float price);
    void OnBrowserOpened();
    void OnBrowserClosed();

protected:
    void onNewCopy(BaseAdCanvasObject& board) override;

private:
    bool clicksOn() const;

    bool toldNoCamera_ = false;
};
