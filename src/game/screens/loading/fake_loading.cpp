#include "game/screens/loading/fake_loading.h"

#include "engine/render/display.h"
#include "engine/scene/time.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/readouts.h"
#include "game/ads/ads_helper.h"
#include "game/screens/menu/own_worlds.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/screens/screen_actions.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/modes/real_loading.h"
#include "game/startup/session/sdk_manager.h"
#include "game/village/quests/daily_manager.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

// While the first world loads, the bar creeps from the one fill to the other.
constexpr float kHandOverFill = 0.5f;
constexpr float kWaitingFill = 0.9f;
constexpr float kCreepPerSecond = 0.3f;

// Left of the title, half way up. The offsets are shares of the screen's width and height from its middle; on a
// screen without a notch the banner's centre lies 150 dp from the left edge.
void ShowRectangleBanner() {
    constexpr float kLeftDp = 300;
    constexpr float kHeightDp = 250;
    const float pixelsPerDp = Display::Dpi() / 160;
    const float left = Display::SafeArea().min.x;
    AdsHelper::Instance->showBannerRect({.placement = "loading",
                                         .dxCenter = (left + kLeftDp) * pixelsPerDp / Display::Width() * 0.5f - 0.5f,
                                         .dyVertical = pixelsPerDp * -kHeightDp * 0.5f / Display::Height() + 0.5f});
}

bool WorldIsReady() {
    return VantrelEnvironment::instance && VantrelEnvironment::instance->initialized && BlockWorld::initialized;
}

bool LoadWasGivenUp() { return !ApplicationManager::Instance->IsLoading() && !ApplicationManager::ModeRoot(); }

}  // namespace

void FakeLoading::AtStart() {
    begin_ = Time::RealNow();
    lbTip->SetText(RealLoading::NextTip());
    ShowRectangleBanner();
}

void FakeLoading::EachFrame() {
    switch (stage_) {
        case Stage::Waiting: return FollowClock();
        case Stage::MenuShown: return EnterFirstWorld();
        case Stage::LoadingWorld: return FollowWorld();
        case Stage::Done: return;
    }
}

void FakeLoading::FollowClock() {
    const float fill = static_cast<float>(Time::RealNow() - begin_) / kWaitSeconds;
    Bar->SetValue(fill);
    if (kFirstEnter() == 0 && fill >= kHandOverFill) {
        stage_ = Stage::MenuShown;
        ScreenManager::ShowScreen<UIWellcome>();
    } else if (fill >= 1) {
        OpenMenu();
    }
}

void FakeLoading::EnterFirstWorld() {
    stage_ = Stage::LoadingWorld;
    UIWellcome::Instance->Hide();
    own_worlds::ResetPlayState();
    own_worlds::ChooseDefault();
    ApplicationManager::Instance->OnLoadGame(GameType::Mortarvale, /*activePanel=*/false);
    kFirstEnter.Set(2);
    // The first day is played in the world without a look at the menu, and is a login day all the same. The menu
    // announces it when it first shows.
    DailyManager::CheckNewDay();
}

void FakeLoading::FollowWorld() {
    if (Bar->Value() < kWaitingFill) Bar->SetValue(Bar->Value() + Time::Delta() * kCreepPerSecond);
    if (WorldIsReady()) {
        Bar->SetValue(1);
        Finish();
        ShowTopBanner("bn_default");
    } else if (LoadWasGivenUp()) {
        // Whoever gave up has shown the menu.
        Finish();
    }
}

void FakeLoading::OpenMenu() {
    SDKManager::Instance->onSplashFinishLoding(false);
    Finish();
    ApplicationManager::Instance->OnShowWelcome();
    ApplicationManager::CheckFullDisk();
}

void FakeLoading::Finish() {
    stage_ = Stage::Done;
    AdsHelper::Instance->hideBannerRect();
    object.Destroy();
}
