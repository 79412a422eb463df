/*
 * Shows and hides Gadsme boards as their placements report content, and turns pointer presses into
 * ad taps. Each board subscribes to its faces' events once, and those events then set the loaded
 * flags that decide whether the board is up. The helper reads the pointer in onUpdate before it
 * updates its boards: a press stores the placement under it, and the release passes the tap on if
 * it was short and still. Calls to the SDK itself are made only when it is installed.
 */
#include "game/ads_ingame/boards/gadsme_helper.h"

#include <cmath>

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/settings.h"
#include "engine/ui/pointer.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/ads_ingame/boards/ad_click_hold_back.h"
#include "game/services/downloads/image_loader.h"
#include "game/startup/util/sdk_util.h"

namespace {

constexpr int kClickHoldsBackBit = 1;
constexpr int kShortestStoredConsent = 11;
constexpr float kVideoLift = 0.22f, kWideDrop = -0.68f;

Ref<Texture> HubTexture() {
    return AdCanvasHelper::Instance ? AdCanvasHelper::Instance->textureDefault : Ref<Texture>();
}

// Whether an interface object under the pointer takes the press from the boards.
bool InterfaceTakes(Vec2 point) {
    // The list is a single text, and an object is ignored when its name occurs in it: with
    // "TouchArea,UIInGame(Clone)", an object named "TouchArea" lets the press through. Without a
    // hub the text is empty.
    const std::string ignored = AdCanvasHelper::Instance ? AdCanvasHelper::Instance->nameUiObIgnore : "";
    for (const Ref<Object>& hit : ui::Raycast(point)) {
        if (hit && !Contains(ignored, hit->name)) return true;
    }
    return false;
}

}  // namespace

// ---- Board

void GadsmeObject::initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) {
    BaseAdCanvasObject::initAds(adhelper, placement, ttdf);
    // initAds can run again on the same board, so the subscriptions sit behind this one-time step;
    // adding them twice would handle each event twice.
    if (BuildDicAdsOnce()) {
        subscribeFaces();
        hideAds();
    }
    // The fallback cleared here returns with the hub's picture as soon as showAds runs, which may
    // be at the end of this same call.
    if (ttdf) {
        for (GadsmeInfo& face : listAdInfo) {
            if (!face.placement) continue;
            face.placement->fallbackTexture = nullptr;
            face.placement->showFallbackWhileLoading = false;
        }
    }
    isAdLoaded = AnyFaceLoaded() || BoardsShowAtOnce();
    isAdLoaded ? showAds() : hideAds();
}

void GadsmeObject::subscribeFaces() {
    for (GadsmeInfo& face : listAdInfo) {
        if (!face.placement) continue;
        platform::GadsmePlacement& placement = *face.placement;
        placement.contentLoaded.Add(this, &GadsmeObject::onContentLoadedEvent);
        placement.contentFailed.Add(this, &GadsmeObject::onContentFailedEvent);
        placement.renderChanged.Add(this, &GadsmeObject::onRenderChangeEvent);
        placement.enableChanged.Add(this, &GadsmeObject::onEnableChangeEvent);
        placement.interacted.Add(this, &GadsmeObject::onInteractEvent);
    }
}

void GadsmeObject::showAds() {
    ShowFaces();
    for (GadsmeInfo& face : listAdInfo) {
        if (face.placement) face.placement->fallbackTexture = HubTexture();
    }
}

void GadsmeObject::onContentLoadedEvent(platform::GadsmePlacement& ad) {
    isAdLoaded = true;
    // The flag is kept per face because the board's own flag is worked out again from all faces
    // when one fails.
    if (GadsmeInfo* face = FaceOf(ad.object)) face->isAdLoaded = true;
    showAds();
}

void GadsmeObject::onContentFailedEvent(platform::GadsmePlacement& /*ad*/) {
    // One failed face does not take the board down while another has an ad: with two faces and one
    // loaded, the flag stays true. The failed face's own flag is not touched, so an ad it received
    // earlier still counts.
    isAdLoaded = AnyFaceLoaded();
    if (isAdLoaded) showAds();
}

void GadsmeObject::onRenderChangeEvent(platform::GadsmePlacement& /*ad*/, bool /*ischange*/) {
    SdkUtil::logd("adcv Gadsme render changed");
}

void GadsmeObject::onEnableChangeEvent(platform::GadsmePlacement& /*ad*/, bool /*ischange*/) {
    SdkUtil::logd("adcv Gadsme enable changed");
}

void GadsmeObject::onInteractEvent(platform::GadsmePlacement& /*ad*/) { SdkUtil::logd("adcv Gadsme interacted"); }

void GadsmeObject::setTextDefault() {
    constexpr int kPictureSide = 100;
    if (!AdCanvasHelper::Instance || !adCanvasHelper()) return;
    for (GadsmeInfo& face : listAdInfo) {
        // The first face that lacks a picture starts one request for the whole board, and the
        // return below ends the loop so that further faces do not ask again.
        if (face.isLoadDefault) continue;
        AdCanvasHelper::Instance->getTTDefault(
            *adCanvasHelper(), adType, Bind(this, [this](TTAdCanvas& item, Ref<Texture>) {
                obTTDefault = item;
                markLoadedDefaults();
                const size_t wanted = obTTDefault.urlImgs.size();
                // Fetching starts at index 1, so the count below relies on the item already
                // holding its first texture: with three addresses, that one and two fetched make
                // three and start the animation. Textures are stored in the order they arrive,
                // which may differ from the order of the addresses.
                for (size_t index = 1; index < wanted; ++index) {
                    ImageLoader::loadImageTexture(obTTDefault.urlImgs[index], kPictureSide, kPictureSide,
                                                  Bind(this, [this, wanted](Ref<Texture> texture) {
                                                      obTTDefault.textures.push_back(texture);
                                                      if (obTTDefault.textures.size() >= wanted) Start(AniDefault());
                                                  }));
                }
            }));
        return;
    }
}

// A face counts as showing the game's own picture once its surface has a picture at all.
void GadsmeObject::markLoadedDefaults() {
    for (GadsmeInfo& face : listAdInfo) {
        const Ref<MeshRenderer> surface = face.mesh.As<MeshRenderer>();
        if (surface && !surface->materials.empty() && surface->SharedMaterial().texture) face.isLoadDefault = true;
    }
}

Routine GadsmeObject::AniDefault() {
    while (!obTTDefault.textures.empty()) {
        // The loop condition also keeps this remainder from dividing by zero. With three pictures,
        // starting from 0, the index runs 1, 2, 0, with 0.1 seconds after 1 and 2 and 3.5 seconds
        // after 0.
        idxAniDf = (idxAniDf + 1) % static_cast<int>(obTTDefault.textures.size());
        markLoadedDefaults();
        co_await Seconds(idxAniDf == 0 ? kTurnPauseSeconds : kFrameSeconds);
    }
}

void GadsmeObject::SetObBoardEnable(bool isEnable) {
    AdBoard::SetObBoardEnable(isEnable);
    if (isEnable) {
        // Each position is worked out from the stored pos and not from where the object stands, so
        // repeated calls do not add up. At a height of 10, a disabled video board stands at 10.22
        // and a disabled 960x540 board at 9.32; other sizes stay where they are.
        object.SetPosition(pos);
    } else if (adType == Size4x3Video) {
        object.SetPosition(pos + Vec3(0, kVideoLift, 0));
    } else if (adType == Size960x540) {
        object.SetPosition(pos + Vec3(0, kWideDrop, 0));
    }
}

// ---- Network

void GadsmeHelper::onAwake() {
    seedPools("cvgm_default");
    listMem4Check.clear();
}

void GadsmeHelper::onStart() {
    onChangeCamera(AdCanvasHelper::Instance ? AdCanvasHelper::Instance->mainCam : Ref<Camera>());
    if (!platform::Gadsme::IsInstalled()) return;
    platform::Gadsme& sdk = platform::Gadsme::Get();
    sdk.Init();
    const std::string consent = Settings::GetText("mem_iab_tcv2");
    // A stored consent of ten characters or fewer counts as none and is not handed on.
    if (CharacterCount(consent) >= kShortestStoredConsent) sdk.SetConsent(consent);
    // followClicks finds the taps, so the SDK's own handling is switched off and one tap is not
    // handled twice.
    sdk.SetTouchHandling(false);
}

void GadsmeHelper::onChangeCamera(Ref<Camera> newCamera) {
    // The camera is copied here first, since the next line moves it away.
    mainCamera = newCamera;
    if (platform::Gadsme::IsInstalled()) platform::Gadsme::Get().SetMainCamera(std::move(newCamera));
}

void GadsmeHelper::onCMPOK(const std::string& iABTCv2String) {
    if (platform::Gadsme::IsInstalled()) platform::Gadsme::Get().SetConsent(iABTCv2String);
}

void GadsmeHelper::onNewCopy(BaseAdCanvasObject& board) {
    if (auto* gadsme = dynamic_cast<GadsmeObject*>(&board)) {
        for (GadsmeInfo& face : gadsme->listAdInfo) face.isLoadDefault = false;
    }
}

void GadsmeHelper::onUpdate() {
    if (!followClicks()) return;
    updateBoardsInUse();
}

bool GadsmeHelper::followClicks() {
    // listAdsUse holds an entry for each seeded size even when no board is out, so it is empty
    // only before seeding or after destruction.
    if (listAdsUse.empty() || !AdCanvasHelper::Instance || !AdCanvasHelper::Instance->isEnableClick) return true;
    if (Input::PointerPressed()) {
        // Each press starts afresh, so a placement left from an earlier press cannot be tapped by
        // this one's release.
        placementClick = nullptr;
        tClickDown = 0;
        posClick = Input::PointerPosition();
        const bool taken = InterfaceTakes(posClick);
        const Ref<Camera> camera = mainCamera ? mainCamera : Camera::Main();
        if (!camera) return false;
        if (!taken) pressed();
    }
    // This is tested after the press, so a press and release within the same frame still count as
    // a tap.
    if (Input::PointerReleased() && placementClick) released();
    return true;
}

void GadsmeHelper::pressed() {
    // followClicks has already made sure that one of these two cameras exists.
    const Ref<Camera> camera = mainCamera ? mainCamera : Camera::Main();
    const Ray ray = camera->ScreenRay(posClick);
    // The ray also meets the Default layer, so an ordinary object in front of a board takes the
    // hit. It then yields no placement, and the release does nothing.
    const auto hit = Physics::Raycast(ray, AdCanvasHelper::Instance->lenghtRayClick,
                                      LayerMask{Layer("Default"), Layer("AdCanvasLayer")});
    if (!hit || !hit->collider) return;
    placementClick = hit->collider->object.Get<platform::GadsmePlacement>();
    tClickDown = SdkUtil::CurrentTimeMilis();
}

void GadsmeHelper::released() {
    const Vec2 drift = Input::PointerPosition() - posClick;
    const bool still = std::abs(drift.x) <= kMostClickDrift && std::abs(drift.y) <= kMostClickDrift;
    const bool quick = SdkUtil::CurrentTimeMilis() - tClickDown <= kLongestClickMs;
    // The placement is cleared before the checks, so a rejected tap is forgotten as well. A press
    // at (100, 200) released at (108, 191) after 1500 ms drifts 8 and 9 pixels and counts; 11
    // pixels on either axis, or 2001 ms, does not.
    const Ref<platform::GadsmePlacement> placement = std::exchange(placementClick, nullptr);
    if (!still || !quick) return;
    placement->Interact();
    onclickGadsme();
}

void GadsmeHelper::onclickGadsme() {
    if (holdBack) holdBack->onClick("Gadsme_onclick", kClickHoldsBackBit);
}
