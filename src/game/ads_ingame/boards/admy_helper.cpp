/*
 * Shows or hides whole boards by their filled flag, lays out the frames of faces and passes taps
 * on to the hold-back. initAds shows a board only if it is already marked filled; otherwise it
 * stays hidden until AdMyNativeOb is enabled and calls setAdLoaded.
 */
#include "game/ads_ingame/boards/admy_helper.h"

#include "engine/ui/canvas.h"
#include "game/ads_ingame/boards/ad_click_hold_back.h"
#include "game/startup/util/sdk_util.h"

namespace {

constexpr int kAdMyClickBit = 16;
constexpr float kFrameDepth = 0.2f, kCornerInset = 0.125f;

// Null when the face has no object or no parent, or when the parent stands at the top.
Object* Grandparent(const AdMyInfo& face) {
    if (!face.faceOb) return nullptr;
    const Ref<Object> parent = face.faceOb->Parent();
    return parent ? parent->Parent().Get() : nullptr;
}

void Place(const Ref<Object>& piece, Vec3 position) {
    if (piece) piece->SetLocalPosition(position);
}

void Stretch(const Ref<Object>& piece, Vec3 scale) {
    if (piece) piece->SetLocalScale(scale);
}

}  // namespace

void AdMyObject::initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) {
    BaseAdCanvasObject::initAds(adhelper, placement, ttdf);
    SdkUtil::logd("adcv AdMy initAds " + object.name);
    if (BuildDicAdsOnce(&Grandparent)) hideAds();
    setPlacement(placement);
    isAdLoaded ? showAds() : hideAds();
}

void AdMyObject::onchangeCamera(Ref<Camera> cam) {
    if (!hasDicAds) return;
    for (AdMyInfo& face : listAdInfo) {
        if (face.cvAd) face.cvAd->SetCamera(cam);
    }
}

void AdMyObject::showAds() {
    SdkUtil::logd("adcv AdMy showAds " + object.name);
    setStatusObj(disableObj);
    for (AdMyInfo& face : listAdInfo) {
        if (face.faceOb) face.faceOb->SetActive(true);
    }
}

void AdMyObject::hideAds() {
    SdkUtil::logd("adcv AdMy hideAds " + object.name);
    for (AdMyInfo& face : listAdInfo) {
        if (face.faceOb) face.faceOb->SetActive(false);
    }
    for (const Ref<Object>& part : listObBoard) {
        if (part) part->SetActive(false);
    }
}

void AdMyObject::setAdLoaded() {
    isAdLoaded = true;
    // The mark may come before initAds has built the faces. Then only the flag is kept, and
    // initAds shows the board when it finds it set.
    if (hasDicAds) showAds();
}

void AdMyNativeOb::AtEnable() {
    if (adOb) adOb->setAdLoaded();
}

void AdMyFaceSize::setSize(Vec2 size) {
    sizeAd = size;
    const float w = size.x, h = size.y;
    Place(center, Vec3(0));
    Stretch(center, Vec3(2 * w - 1, 2 * h - 1, kFrameDepth));
    const float cx = w * 0.5f - kCornerInset, cy = h * 0.5f - kCornerInset;
    Place(connerTL, {cx, cy, 0});
    Place(connerTR, {-cx, cy, 0});
    Place(connerBL, {cx, -cy, 0});
    Place(connerBR, {-cx, -cy, 0});
    Place(top, {0, cy, 0});
    Place(buttom, {0, -cy, 0});
    Place(left, {cx, 0, 0});
    Place(right, {-cx, 0, 0});
    Stretch(top, {2 * w - 1, 1, kFrameDepth});
    Stretch(buttom, {2 * w - 1, 1, kFrameDepth});
    // The side pieces take their length on their own x axis, like the top: 3 for a height of 2.
    Stretch(left, {2 * h - 1, 1, kFrameDepth});
    Stretch(right, {2 * h - 1, 1, kFrameDepth});
}

void AdMyHelper::onAwake() {
    Instance = this;
    seedPools("cvgd_default");
}

void AdMyHelper::onShowCmpNative() { SdkUtil::logd("adcv AdMy onShowCmpNative"); }
void AdMyHelper::onCMPOK(const std::string&) { SdkUtil::logd("adcv AdMy onCMPOK"); }

void AdMyHelper::onclickAdMy() {
    // Without a hold-back component the tap is not reported either.
    if (holdBack) holdBack->onClick("AdMy_onclick", kAdMyClickBit);
}

void AdMyHelper::AtDestruction() {
    PooledAdCanvas::AtDestruction();
    // Cleared only by its holder, so that an older helper's end does not wipe a newer one's entry.
    if (Instance.Get() == this) Instance = nullptr;
}
