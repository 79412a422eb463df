/*
 * Ties pooled boards to the Adverty SDK. onAwake launches the SDK and then seeds the pools;
 * initAds subscribes a board to the placements on its faces, and the first activation marks it
 * filled and shows it. Until then its surfaces stay switched on but out of sight. The SDK's frame
 * loop and viewability sit on the current camera, so each change of camera has to pass through
 * onChangeCamera. Clicks need both this helper's flag and the hub's.
 */
#include "game/ads_ingame/boards/adverty_helper.h"

#include <utility>

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/storage/settings.h"
#include "game/ads/config/ad_ids_config.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/util/sdk_util.h"

namespace {

// Changes only the local x, so the height and depth set in the template survive hiding and
// showing.
void MoveSurfaceTo(const BaseAdInfo& face, float x) {
    if (!face.mesh) return;
    Object& surface = face.mesh->object;
    Vec3 place = surface.LocalPosition();
    place.x = x;
    surface.SetLocalPosition(place);
}

}  // namespace

// ---- Board

void AdvertyObject::initAds(BaseAdCanvas& adhelper, const std::string& placement, Ref<Texture> ttdf) {
    BaseAdCanvasObject::initAds(adhelper, placement, ttdf);
    if (BuildDicAdsOnce()) hideAds();
    isAdLoaded = false;
    for (BaseAdInfo& face : listAdInfo) {
        // A reused board whose face still carries its flag counts as filled and shows without
        // waiting for a new activation.
        if (face.isAdLoaded) isAdLoaded = true;
        if (!face.mesh) continue;
        face.targetAdPlacement = face.mesh->object.Get<platform::AdvertyPlacement>();
        // A face without a placement component gets no subscriptions, so no event can fill it.
        if (!face.targetAdPlacement) continue;
        platform::AdvertyPlacement& target = *face.targetAdPlacement;
        // A reused board subscribes again, so end the earlier subscriptions first.
        target.registered.Remove(this);
        target.registrationFailed.Remove(this);
        target.activated.Remove(this);
        target.registered.Add(this, &AdvertyObject::OnAdPlacementRegistered);
        target.registrationFailed.Add(this, &AdvertyObject::OnAdPlacementRegistrationFailed);
        target.activated.Add(this, &AdvertyObject::OnAdPlacementActivated);
    }
    isAdLoaded = isAdLoaded || BoardsShowAtOnce();
    isAdLoaded ? showAds() : hideAds();
}

void AdvertyObject::showAds() {
    ShowFaces();
    // Takes back the move made by hideAds. The surface goes to x 0 and not to a remembered place,
    // so templates have to keep their surfaces at 0.
    for (BaseAdInfo& face : listAdInfo) MoveSurfaceTo(face, 0);
}

void AdvertyObject::hideAds() {
    for (BaseAdInfo& face : listAdInfo) {
        // The network goes on with a surface that is switched on, so it is only moved out of sight.
        if (face.mesh) {
            // The renderer switched off here is the one on the surface's parent; the surface's own
            // is left alone.
            if (const Ref<Object> parent = face.mesh->object.Parent()) SetRendererOn(parent->Get<Renderer>(), false);
        }
        MoveSurfaceTo(face, kAsideX);
        SetRendererOn(face.defaultMesh, false);
    }
    for (const Ref<Object>& part : listObBoard) {
        if (part) part->SetActive(false);
    }
}

void AdvertyObject::initClick(bool isClick) {
    for (BaseAdInfo& face : listAdInfo) {
        if (!face.mesh) continue;
        // Surfaces without a clickable component are passed over, so a board may mix both kinds.
        if (const Ref<platform::AdvertyClickable> clickable = face.mesh->object.Get<platform::AdvertyClickable>()) {
            clickable->SetEnabled(isClick);
        }
    }
}

void AdvertyObject::OnAdPlacementRegistered(platform::AdvertyPlacement&) { SdkUtil::logd("adcv Adverty registered"); }

void AdvertyObject::OnAdPlacementRegistrationFailed(platform::AdvertyPlacement&) {
    SdkUtil::logd("adcv Adverty registration failed");
}

void AdvertyObject::OnAdPlacementActivated(platform::AdvertyPlacement& placement) {
    SdkUtil::logd("adcv Adverty activated");
    UnitActivated(placement.object);
}

// One activated face is enough to show the board, but only that face gets its own flag. If no face
// matches the object, the board is still marked and shown.
void AdvertyObject::UnitActivated(Object& ad) {
    isAdLoaded = true;
    if (BaseAdInfo* face = FaceOf(ad)) face->isAdLoaded = true;
    showAds();
}

void AdvertyObject::AdDelivered(Object&) { SdkUtil::logd("adcv Adverty delivered"); }
void AdvertyObject::UnitActivationFailed(Object&) { SdkUtil::logd("adcv Adverty activation failed"); }
void AdvertyObject::UnitDeactivated(Object&) { SdkUtil::logd("adcv Adverty deactivated"); }
void AdvertyObject::UnitViewed(Object&) { SdkUtil::logd("adcv Adverty viewed"); }
void AdvertyObject::AdCompleted(Object&) { SdkUtil::logd("adcv Adverty completed"); }

// ---- Network

void AdvertyHelper::onAwake() {
    // Launched before the pools are seeded, so that the SDK is running when boards with its
    // placements are made.
    initSdk();
    seedPools("cvav_default");
}

void AdvertyHelper::initSdk() {
    onChangeCamera(mainCamera);
    if (!platform::Adverty::IsInstalled()) return;
    platform::Adverty& sdk = platform::Adverty::Get();
    // The session's flag can only turn the sandbox on; when it is off, or there is no session
    // manager, the SDK's own setting decides.
    const bool sandbox = SDKManager::Instance && SDKManager::Instance->isAdCanvasSandbox ? true : sdk.SettingsSandbox();
    // This is the text that AdCanvasHelper::onCMPOK stored. It is read only at launch, so consent
    // given later in a run counts from the next launch.
    const std::string consent = Settings::GetText("mem_iab_tcv2");
    sdk.Launch({
        .apiKey = AdIdsConfig::AdvertyApiKey(),
        .sandbox = sandbox,
        .user = {.consentString = consent, .gppConsentString = consent, .gppSectionId = 0, .consented = true},
        .onAdPaid = Bind(this, &AdvertyHelper::OnAdPaid),
        .onBrowserOpened = Bind(this, &AdvertyHelper::OnBrowserOpened),
        .onBrowserClosed = Bind(this, &AdvertyHelper::OnBrowserClosed),
    });
}

void AdvertyHelper::onStart() {
    // The hub may have been given a camera before this start; with no hub or no camera there,
    // onChangeCamera falls back to the main one.
    onChangeCamera(AdCanvasHelper::Instance ? AdCanvasHelper::Instance->mainCam : Ref<Camera>());
}

void AdvertyHelper::onDestroyAd() {
    // The same condition as for the launch, so the SDK is not touched where it is not installed.
    if (platform::Adverty::IsInstalled()) platform::Adverty::Get().Stop();
}

void AdvertyHelper::onChangeCamera(Ref<Camera> newCamera) {
    mainCamera = newCamera ? newCamera : Camera::Main();
    if (!mainCamera) {
        // The menus draw without a camera, so there is none from the start until a mode hands over its own, and
        // none again after each mode. Once is enough to say so.
        if (!std::exchange(toldNoCamera_, true)) {
            Log::Error(
                "Adverty: no camera yet; the boards' frame loop and viewability wait for the camera of the first "
                "game mode");
        }
        return;
    }
    // GetOrAdd keeps a single component of each kind when the same camera is handed over again.
    mainCamera->object.GetOrAdd<platform::AdvertyCameraLoop>();
    mainCamera->object.GetOrAdd<platform::AdvertyViewability>();
}

void AdvertyHelper::onShowCmpNative() { SdkUtil::logd("adcv Adverty onShowCmpNative"); }
void AdvertyHelper::onCMPOK(const std::string&) { SdkUtil::logd("adcv Adverty onCMPOK"); }

// Asks the hub each time instead of keeping a copy, so a ban on clicks there wins even while
// Adverty_click is true.
bool AdvertyHelper::clicksOn() const {
    return Adverty_click && AdCanvasHelper::Instance && AdCanvasHelper::Instance->isEnableClick;
}

Ref<BaseAdCanvasObject> AdvertyHelper::genAd(const std::string& placement, AdCanvasSize type, Vec3 pos,
                                             bool isDisableObj, Vec3 forward, Ref<Object> _target, int stateLookat,
                                             bool isFloowY) {
    const Ref<BaseAdCanvasObject> board =
        PooledAdCanvas::genAd(placement, type, pos, isDisableObj, forward, std::move(_target), stateLookat, isFloowY);
    // A board from the pool may still have the click state of its last use, and initClick reaches
    // only boards in use, so the state is set at each hand-out.
    if (board) board->initClick(clicksOn());
    return board;
}

void AdvertyHelper::initClick(bool isClick) {
    // Set before clicksOn is asked, as that reads it. The hub likewise sets isEnableClick before
    // it calls the providers, so both values are current here.
    Adverty_click = isClick;
    if (listAdsUse.empty()) return;
    const bool on = clicksOn();
    forEachInUse([on](BaseAdCanvasObject& board) { board.initClick(on); });
}

void AdvertyHelper::onNewCopy(BaseAdCanvasObject& board) {
    if (auto* adverty = dynamic_cast<AdvertyObject*>(&board)) {
        // The faces of a new copy start with this flag false, whatever the copied board held. A
        // board of another class is left alone.
        for (BaseAdInfo& face : adverty->listAdInfo) face.isLoadDefault = false;
    }
}

// Called by the SDK through the bindings made at launch; this and the two browser events write a
// log line and change no state.
void AdvertyHelper::OnAdPaid(float /*price*/) { SdkUtil::logd("adcv Adverty paid"); }
void AdvertyHelper::OnBrowserOpened() { SdkUtil::logd("adcv Adverty browser opened"); }
void AdvertyHelper::OnBrowserClosed() { SdkUtil::logd("adcv Adverty browser closed"); }
