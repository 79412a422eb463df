#include "game/startup/modes/application_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "engine/ui/prepare_pictures.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/screens/shop/offers/vip_popups.h"
#include "game/screens/ui_notification.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/modes/real_loading.h"
#include "game/startup/prompts/first_run.h"
#include "game/startup/session/startup_ads.h"
#include "game/startup/settings/stored_setting.h"
#include "game/startup/util/sdk_util.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr StoredInt kSecondsBetweenInterstitials{"wait_show_ads_popup", 180, StoredIn::Pref};
constexpr int kResolutionPercent = 85;
constexpr int kFramesPerSecond = 60;
constexpr int kLeastFreeMegabytes = 50;
// The longest that the way back to the menu waits for the menu's pictures.
constexpr float kMenuPictureSeconds = 0.5f;

// Helps to find out why a native ad takes no clicks.
void PhysicNativeAds() {
    const Ref<Camera> camera = ApplicationManager::GetCamera();
    if (!camera) return;
    Log::Info(Format("diror: native ads ray cam= {0},depth={1}", camera->object.name, camera->depth));
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenRay(Input::PointerPosition()));
    if (!hit) return;
    Object& target = hit->collider->object;
    Log::Info(Concat("diror: native ads ray hit=", target.name,
                     ",parent=", target.Parent() ? target.Parent()->name : "", ",parent=", target.Root().name));
}

}  // namespace

void ApplicationManager::AtCreation() {
    Instance = this;
    InappHelper::SubCallback.Add(this, &ApplicationManager::onSubDaily);
}

void ApplicationManager::AtStart() {
    SdkUtil::setScreenResolution(kResolutionPercent);
    preShowAdsTime = Time::Now();
    Frame::SetTargetRate(kFramesPerSecond);
    Settings::SetInt("FinishGuide", 1);
}

void ApplicationManager::EachFrame() {
    // A development key.
    if (Input::KeyPressed(Key::O) && VantrelEnvironment::instance) VantrelEnvironment::instance->SaveGameBinary(0, 0);
    if (Input::PointerPressed()) PhysicNativeAds();
}

void ApplicationManager::OnShowWelcome() {
    // The menu's pictures left the graphics card while a mode played. The loading panel covers the way back while the
    // workers decode them, so that the menu's first frame does not.
    if (UIWellcome::Instance) PreparePictures(UIWellcome::Instance->object, Inactive::Include);
    if (Texture::AllPrepared()) return ShowWelcome();
    realLoading->Cover();
    Start([](ApplicationManager* manager) -> Routine {
        for (float waited = 0; !Texture::AllPrepared() && waited < kMenuPictureSeconds;
             waited += Time::UnscaledDelta()) {
            co_await NextFrame();
        }
        // A mode that the player chose meanwhile keeps its panel.
        if (manager->IsLoading()) co_return;
        manager->realLoading->Hide();
        manager->ShowWelcome();
    }(this));
}

void ApplicationManager::ShowWelcome() {
    startup_ads::HideBanner();
    // First, so that the menu and the banner are fitted to the turned screen.
    Display::SetOrientation(Orientation::Landscape);
    if (SdkUtil::HasRoomForBanner()) startup_ads::ShowTopBanner();
    ScreenManager::ShowScreen<UIWellcome>();
    Atmosphere::fog.on = true;
}

void ApplicationManager::OnLoadGame(GameType gameType, bool activePanel) {
    realLoading->LoadGame(gameType, activePanel);
}

void ApplicationManager::UnloadGame(bool isCancel) {
    startup_ads::PreloadForMode();
    realLoading->UnloadGame();
    if (isCancel) realLoading->CancelLoading();
}

bool ApplicationManager::IsLoading() const { return realLoading->IsLoading(); }

Ref<Object> ApplicationManager::ModeRoot() { return Instance ? Instance->realLoading->cacheObject : nullptr; }

void ApplicationManager::ShowFull(std::string_view where, std::optional<int> adLevel) {
    // The village loads behind the first run's questions. The interstitial after their answer takes this one's place.
    if (QuestionWrapper::IsAsking()) return;
    if (startup_ads::ShowInterstitial(where, adLevel)) preShowAdsTime = Time::Now();
}

void ApplicationManager::ShowFullIfDelay(std::string_view where) {
    if (Time::Now() - preShowAdsTime > kSecondsBetweenInterstitials()) ShowFull(where);
}

void ApplicationManager::onSubDaily(std::string_view /*skuid*/, int dayrcv) {
    if (!PopupManager::HasPopup<UIPopupSubRcv>()) PopupManager::ShowPopup<UIPopupSubRcv>().Setup(dayrcv == 1);
}

bool ApplicationManager::CheckFullDisk() {
    if (GameHelper::getFreeDisk() >= kLeastFreeMegabytes) return false;
    PopupManager::ShowPopup<UINotification>().SetNotification(
        "Warning",
        "Your startup disk is almost full. To make more space available your startup disk, delete some files", "Yes",
        "", {}, {}, /*isClose=*/false);
    return true;
}

void ApplicationManager::TeleportTransition() { teleportTransition->SetActive(true); }

void ApplicationManager::FireTransition() { fireTransition->SetActive(true); }

Ref<Camera> ApplicationManager::GetCamera() {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    return cameras.empty() ? nullptr : cameras.back();
}

int ApplicationManager::TypeMap() { return Settings::GetInt("TypeMap"); }
