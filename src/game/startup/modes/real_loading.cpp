#include "game/startup/modes/real_loading.h"

#include <array>

#include "engine/render/display.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/prepare_pictures.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/readouts.h"
#include "game/screens/directory_const.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/session/startup_ads.h"
#include "game/startup/settings/stored_setting.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr StoredInt kNextTip{"key_curr_txt_tip"};
constexpr std::array kTips{
    "Tips: You can ride and fly a dragon if you already own it ",
    "Tips: Complete daily quests to receive many attractive rewards",
    "Tips: Pets' eggs will hatch within 24 hours",
    "Tips: Flying skill will be unlocked at level",
    "Tips: Level up to unlock new buildings",
};
constexpr int kTipCount = kTips.size();
constexpr int kUnfinishedTip = 3;

constexpr int kRaisedPopupDepth = 100;
constexpr int kPopupDepth = 50;
// The bar runs by itself up to the first, and then with the load up to the second.
constexpr float kFreeFill = 0.5f;
constexpr float kWaitingFill = 0.9f;

// The longest that the panel waits for a mode's pictures.
constexpr float kPictureSeconds = 1;

constexpr int kRunnerAntiAliasing = 2;  // samples a pixel

constexpr const char* kBannerCall = "WaitShowBanner";
constexpr float kSecondBannerSeconds = 3;

// The pictures that the screens of the mode before still hold, but that have not been drawn for a while once the next
// is on screen, leave the graphics card.
constexpr const char* kLetGoCall = "LetGoOfPictures";
constexpr float kSecondsBeforeLettingGo = 3;
constexpr float kUnshownSeconds = 2;

// By GameType. The block world's root is a template of the scene.
constexpr std::array kModeResources{"", DirectoryConst::pyrelorn, DirectoryConst::brawlix, DirectoryConst::brackwyn};

bool BlockWorldIsReady() {
    return VantrelEnvironment::instance && VantrelEnvironment::instance->initialized && BlockWorld::initialized;
}

}  // namespace

std::string RealLoading::NextTip() {
    int tip = kNextTip();
    if (tip < 0 || tip >= kTipCount) tip = 0;
    if (tip == kUnfinishedTip) ++tip;
    kNextTip.Set((tip + 1) % kTipCount);
    return kTips[tip];
}

void RealLoading::LoadGame(GameType gameType, bool activePanel) {
    if (std::exchange(isLoading_, true)) return;
    if (activePanel) {
        lbTip->SetText(NextTip());
        PopupManager::Instance().SetCameraDepth(kRaisedPopupDepth);
    }
    type = gameType;
    object.SetActive(activePanel);
    bar->SetValue(0);
    startup_ads::HideBanner();
    if (type == GameType::Mortarvale) BlockWorld::initialized = false;
    loadSceneRoutine_.Stop();
    // The panel may be inactive, so it cannot run the routine itself.
    loadSceneRoutine_ = ApplicationManager::Instance->Start(Load());
}

Routine RealLoading::Load() {
    co_await EndOfFrame();
    try {
        co_await (type == GameType::Mortarvale ? LoadBlockWorld() : LoadResourceMode());
    } catch (...) {
        // A mode that is missing or broken must not leave the player behind the panel.
        UnloadGame();
        Hide();
        ApplicationManager::Instance->OnShowWelcome();
        throw;
    }
    SetUpQuality();
    if (ApplicationManager::isGameYorvent()) ApplicationManager::Instance->ShowFull("open_game");
    Hide();
    // What loading needed for a while is free again.
    Frame::GiveBackFreedMemory();
    LetGoOfPicturesLeftBehind();
}

Routine RealLoading::LoadResourceMode() {
    const Loading<Template> request = Resources::TemplateLater(kModeResources.at(static_cast<int>(type)));
    co_await request;
    MakeRoot(request.Result());
    // What the mode shows, on its first screen and later in its play, decodes while the panel is up.
    if (cacheObject) PreparePictures(*cacheObject, Inactive::Include);
    co_await WaitForPictures();
    bar->SetValue(1);
    co_await EndOfFrame();
}

void RealLoading::PrepareShownPictures() const {
    for (const Ref<Object>& root : Scene::Roots()) {
        if (root.Get() != &object) PreparePictures(*root, Inactive::Skip);
    }
}

Routine RealLoading::WaitForPictures() {
    for (float waited = 0; !Texture::AllPrepared() && waited < kPictureSeconds; waited += Time::UnscaledDelta()) {
        co_await NextFrame();
    }
}

Routine RealLoading::LoadBlockWorld() {
    MakeRoot(Template::Load(blockWorldRoot));
    // The world's screens are shown by their start hooks in the next frame, and draw behind the panel at its end. Asked
    // for in between, they decode while the world builds its first chunks.
    co_await NextFrame();
    PrepareShownPictures();
    while (true) {
        if (bar->Value() > kFreeFill && bar->Value() < kWaitingFill) {
            for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
            bar->SetValue(bar->Value() + Time::Delta() * kWaitingFill);
        }
        if (BlockWorldIsReady()) break;
        co_await NextFrame();
    }
    // What the world and its interface show first decodes while the panel is up.
    PrepareShownPictures();
    co_await WaitForPictures();
    bar->SetValue(1);
    co_await EndOfFrame();
    co_await Seconds(0.1f);
    co_await EndOfFrame();
}

// The root is known before its creation hooks run, so that they can ask for ApplicationManager::ModeRoot.
void RealLoading::MakeRoot(const Template& mode) {
    const Template noted(mode.Name(), [this, mode](Object& root) {
        cacheObject = root;
        mode.ApplyTo(root);
    });
    noted.Instantiate();
}

void RealLoading::EachFrame() {
    const float limit = type == GameType::Mortarvale ? kFreeFill : kWaitingFill;
    if (bar->Value() <= limit) bar->SetValue(bar->Value() + Time::Delta());
}

void RealLoading::SetUpQuality() {
    const bool isBlockWorld = type == GameType::Mortarvale;
    const bool isRunner = type == GameType::Ridgeleap;
    Atmosphere::fog.on = isBlockWorld;
    const float ambient = isBlockWorld ? 0.65f : 0.7f;
    Atmosphere::ambient = {ambient, ambient, ambient};
    Display::SetOrientation(isRunner ? Orientation::Portrait : Orientation::Landscape);
    Display::SetAntiAliasing(isRunner ? kRunnerAntiAliasing : 0);
    Atmosphere::shadows.resolution = isBlockWorld || isRunner ? Shadows::Resolution::Low : Shadows::Resolution::High;
    if (isBlockWorld) {
        Atmosphere::shadows.on = false;
        return;
    }

    Atmosphere::sky = skybox.at(0);
    Atmosphere::shadows.distance = isRunner ? 20 : 35;
    if (isRunner) startup_ads::PreloadForMode();
    startup_ads::ShowBottomBanner(isRunner);
    if (!isRunner) return;
    // By then the screen has turned.
    CancelCalls(kBannerCall);
    After(kBannerCall, kSecondBannerSeconds, [this] { WaitShowBanner(); });
}

void RealLoading::WaitShowBanner() { startup_ads::ShowBottomBanner(false); }

void RealLoading::UnloadGame() {
    CancelCalls(kBannerCall);
    if (cacheObject) cacheObject->Destroy();
    cacheObject = nullptr;
    // The mode holds its assets until the frame is over.
    After(0, Resources::UnloadUnused);
    LetGoOfPicturesLeftBehind();
}

// The menu's pictures, let go while a mode plays, are asked for again on the way back
// (ApplicationManager::OnShowWelcome).
void RealLoading::LetGoOfPicturesLeftBehind() {
    CancelCalls(kLetGoCall);
    After(kLetGoCall, kSecondsBeforeLettingGo, [] {
        Texture::LetGoOfUnshown(kUnshownSeconds);
        Frame::GiveBackFreedMemory();
    });
}

void RealLoading::CancelLoading() {
    loadSceneRoutine_.Stop();
    Hide();
}

void RealLoading::Cover() {
    lbTip->SetText(NextTip());
    bar->SetValue(kWaitingFill);
    PopupManager::Instance().SetCameraDepth(kRaisedPopupDepth);
    object.SetActive(true);
}

void RealLoading::Hide() {
    isLoading_ = false;
    object.SetActive(false);
    PopupManager::Instance().SetCameraDepth(kPopupDepth);
}
