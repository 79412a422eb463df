// What the HUD's buttons do.

#include "engine/ui/widgets/button.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/figure/player_mounts.h"
#include "game/creatures/player/game_joystick.h"
#include "game/creatures/player/player.h"
#include "game/screens/hud/interact_input.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/prefs_utils.h"
#include "game/screens/screen_actions.h"
#include "game/screens/shop/ui_shop.h"
#include "game/sharing/profile/ui_profile.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/game_res.h"
#include "game/village/building_screens/ui_building.h"
#include "game/village/map/ui_minimap.h"
#include "game/village/quests/ui_quest.h"
#include "game/world/block_world.h"
#include "game/world/editing/input_controllor.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

// Looked up at each call, so the click handlers below hold no controller of their own. It
// dereferences Instance unchecked: one must exist whenever a handler runs.
PlayerController& Controller() { return *PlayerController::Instance; }

}  // namespace

void UIInGame::WireMovementButtons() {
    flyBtn->clicked.Add(this, &UIInGame::OnFlyClick);
    rideBtn->clicked.Add(this, &UIInGame::OnRideClick);
    jumpBtn->clicked.Add(this, [] { Controller().Jump(); });
    // Only Run turns into Walk. A press in another state, Fly included, goes to Run.
    runBtn->clicked.Add(
        this, [] { Controller().SetState(Controller().State() == MoveState::Run ? MoveState::Walk : MoveState::Run); });
    cameraBtn->clicked.Add(this,
                           [] { PersonCamera::Instance->SetFirstPerson(!PersonCamera::Instance->FirstPerson()); });
    villageBtn->clicked.Add(this, [this] {
        Player::Instance->OnGotoFlagPoint(/*isShowTransition=*/true);
        ActiveBackToVillageButton(false);
    });
}

void UIInGame::WireHeldButtons() {
    flyUpBtn->down.Add(this, [this](ui::PointerEvent&) {
        flyDir_ = 1;
        SetJoinCarInput(false);
    });
    flyDownBtn->down.Add(this, [this](ui::PointerEvent&) { flyDir_ = -1; });
    // Both buttons write the one flyDir_: the latest press sets the direction, and letting go of
    // either sets it back to 0.
    for (const Ref<ui::PointerEvents>& button : {flyUpBtn, flyDownBtn}) {
        button->up.Add(this, [this](ui::PointerEvent&) { flyDir_ = 0; });
    }

    // The same finger also goes to InputControllor, on the press and on the release. Keep the two
    // handlers paired, or one side sees a press without its end.
    attackBtn->FingerDown.Add(this, [](ui::PointerEvent& finger) {
        Controller().ActionAttack();
        InputControllor::Instance->OnPointerDown(finger, /*isCurrent=*/false);
    });
    attackBtn->FingerUp.Add(this, [](ui::PointerEvent& finger) {
        Controller().FreeAttackAction();
        InputControllor::Instance->OnPointerUp(finger);
    });
}

void UIInGame::WireScreenButtons() {
    buildBtn->clicked.Add(this, [] {
        // The flag is set before the popup is shown, so code that runs while UIBuilding opens
        // already reads true.
        PrefsUtils::isClickBuilding.Set(true);
        PopupManager::ShowPopup<UIBuilding>();
        ApplicationManager::Instance->ShowFullIfDelay("building");
    });
    mapBtn->clicked.Add(this, [] {
        ScreenManager::ShowScreen<UIMinimap>();
        ShowPacedInterstitial("mini_map");
    });
    achievementBtn->clicked.Add(this, [] {
        PopupManager::ShowPopup<UIQuest>();
        ApplicationManager::Instance->ShowFullIfDelay("achievement");
    });
    profileBtn->clicked.Add(this, [] {
        PopupManager::ShowPopup<UIProfile>();
        ShowPacedInterstitial("profile");
    });
    outfitBtn->clicked.Add(this, [] { PopupManager::ShowPopup<UIShop>().OnChangePage(ShopPage::Skin); });
}

void UIInGame::OnFlyClick() {
    // While visiting, the first press offers an ad instead of flying. The unlock callback sets
    // mayFly_ before it calls OnFlyClick again; in the other order the second call would land in
    // this branch and ask for another ad.
    if (BlockWorld::IsVisiting() && !mayFly_) {
        const auto unlock = [this] {
            mayFly_ = true;
            OnFlyClick();
        };
        return WatchAdFor(this, "", unlock, GameRes::GetLevel(Level_type::Normal));
    }
    if (Controller().State() == MoveState::Fly) {
        Controller().SetState(MoveState::Walk);
    } else {
        Controller().SetState(MoveState::Fly);
        Controller().Fly();
    }
    SetupFlyButtonState();
}

// Here mayFly_ can turn true but not false. Outside a visit, false || true gives true and the lock
// is hidden; on a visit with no ad watched, false || false keeps the lock on show.
void UIInGame::SetupFlyButtonState() {
    mayFly_ = mayFly_ || !BlockWorld::IsVisiting();
    obLockWhenVisit->SetActive(!mayFly_);
}

// The ride flag flips only if one of the two mount ids is set. OnMounts runs either way, with its
// popup allowed, and the mark is read from the flag last, so it shows the state after both steps.
void UIInGame::OnRideClick() {
    const bool hasMount =
        PlayerMounts::currentFlyId() != PlayerMounts::kNone || PlayerMounts::currentRideId() != PlayerMounts::kNone;
    if (hasMount) PlayerController::SetRide(!PlayerController::isRide());
    Controller().OnMounts(/*isShowPopup=*/true);
    ShowRideMark();
}

void UIInGame::ShowRideMark() { rideMark->SetActive(PlayerController::isRide()); }

// The order matters: the screenshot needs the world, so it comes before UnloadGame. The welcome
// page is asked for before the popups and screens are released, and the base class's own closing
// comes last.
void UIInGame::OnCloseClick() {
    VantrelEnvironment::instance->TakeScreenShot();
    ShowPacedInterstitial("load_welcome");
    ApplicationManager::Instance->UnloadGame();
    ApplicationManager::Instance->OnShowWelcome();
    PopupManager::Instance().Release();
    ScreenManager::Instance().Release();
    BaseScreen::OnCloseClick();
}

// Tells the caller whether the close was used up here. With the interaction panel open, its own
// close button is pressed and the result is true; with no panel, or an inactive one, nothing
// happens and the result is false.
bool UIInGame::CloseWithinFirst() {
    if (!interactInput || !interactInput->object.IsActive()) return false;
    const Ref<ui::ButtonWidget>& bye = interactInput->closeBtn;
    PressCloseButton(bye);
    return true;
}
