// What every in-world ad network and every ad board offers the hub: a provider hands boards out and takes them back, a
// board follows and faces its target and tells whether its network has filled it.
#pragma once

#include <string>

#include "base/math.h"
#include "base/ref.h"
#include "engine/scene/component.h"
#include "game/ads_ingame/boards/ad_canvas_types.h"

class AdCanvasHelper;
class BaseAdCanvasObject;
class Camera;
class Object;
class Renderer;
class Texture;

namespace platform {
class AdvertyPlacement;
}

// One network's boards. The hub registers it under its TypeAdCanvas.
class BaseAdCanvas : public Component {
public:
    AdCanvasType TypeAdCanvas = GadsMe;  // set by the template

    virtual void onAwake() = 0;
    virtual void onStart() = 0;
    virtual void onDestroyAd() = 0;
    virtual void onChangeCamera(Ref<Camera> newCamera) = 0;
    virtual void onShowCmpNative() = 0;
    virtual void onCMPOK(const std::string& iABTCv2String) = 0;
    virtual void onUpdate() = 0;
    // A board of that size at `pos`, or none when the network has none to give.
    virtual Ref<BaseAdCanvasObject> genAd(const std::string& placement, AdCanvasSize type, Vec3 pos, bool isDisableObj,
                                          Vec3 forward, Ref<Object> _target, int stateLookat, bool isFloowY) = 0;
    virtual void initClick(bool isClick) = 0;
    virtual void freeAd(BaseAdCanvasObject& ad) = 0;
    virtual void freeAll() = 0;
};

// One board face: the surface that shows the ad, and an optional one for the game's own picture behind it.
struct BaseAdInfo {
    Ref<Renderer> face;         // its local scale is the unit of SetSize
    Ref<Renderer> mesh;         // shows the ad; its parent carries a second renderer that is switched with it
    Ref<Renderer> defaultMesh;  // the game's own picture; may be empty
    Vec3 defaultScale{1};
    Vec3 meshScale{1};
    Ref<platform::AdvertyPlacement> targetAdPlacement;
    bool isLoadDefault = false;
    bool isAdLoaded = false;

    // Takes the scales as the template set them up.
    void SetCache();
};

// One board: a framed sign on a stand with its origin at the foot. It turns its +z towards the target.
class BaseAdCanvasObject : public Component {
public:
    AdCanvasSize adType = Size6x5;  // set by the template
    bool disableObj = false;        // frame and stand hidden
    std::string placement;
    Vec3 pos{0};
    Vec3 forward{0};
    Ref<Object> target;
    int stateLoockat = kLookAtNever;
    float lastVisible = 0;

    BaseAdCanvas* adCanvasHelper() const { return adCanvasHelper_.Get(); }

    virtual void initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf);
    virtual void setPlacement(const std::string& placement) { this->placement = placement; }
    virtual void onchangeCamera(Ref<Camera> /*cam*/) {}
    virtual void initClick(bool /*isClick*/) {}
    // `rotation` in degrees; `scale` the wanted size of a face.
    virtual void SetSize(Vec3 rotation, Vec3 scale) = 0;
    virtual void SetDefault() = 0;
    virtual void SetObBoardEnable(bool isEnable) = 0;
    virtual void onUpdate() = 0;
    virtual bool isLoaded() = 0;
    virtual void enableMesh() = 0;
    virtual void setFollowY(bool isfl, float yTaget) = 0;
    virtual void setStatusObj(bool isDisable) = 0;

private:
    Ref<BaseAdCanvas> adCanvasHelper_;
};
