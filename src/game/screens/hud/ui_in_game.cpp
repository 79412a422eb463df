// What the HUD shows. Its buttons are in ui_in_game_buttons.cpp.

#include "game/screens/hud/ui_in_game.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/group.h"
#include "engine/ui/widgets/button.h"
#include "game/ads/ads_helper.h"
#include "game/ads_ingame/audio/ad_audio_helper.h"
#include "game/creatures/cars/ui_input.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/player/game_joystick.h"
#include "game/creatures/player/player.h"
#include "game/screens/hud/interact_input.h"
#include "game/screens/hud/ui_tool_bar.h"
#include "game/screens/hud/ui_top_bar.h"
#include "game/screens/hud/ui_tutorial.h"
#include "game/screens/screen_actions.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/pages/screen_manager.h"
#include "game/village/buildings/building_manager.h"
#include "game/village/buildings/building_state_display.h"
#include "game/village/houses/ui_buy_house.h"
#include "game/village/quests/quest_manager.h"
#include "game/village/quests/ui_quest_krv.h"
#include "game/village/rewards/in_game_gift.h"
#include "game/world/block_world.h"

namespace {

constexpr float kAudioAdSeconds = 120;
// The top bar moves left by so much when there is no back button.
constexpr float kBackButtonRoom = 125;

void SetShown(std::initializer_list<Ref<Component>> parts, bool shown) {
    for (const Ref<Component>& part : parts) part->object.SetActive(shown);
}

bool IsMode(StateGame mode) { return BlockWorld::GameMode == mode; }

}  // namespace

void UIInGame::SetupUI() {
    BaseScreen::SetupUI();
    WireMovementButtons();
    WireHeldButtons();
    WireScreenButtons();
    SwitchControl(ControlState::Default);
    // That has brought back buttons which the mode may not have.
    GameModeChange();
    SetNotification();
    ShowRideMark();
    SetupFlyButtonState();
    toolBar->Initialized();
}

void UIInGame::OnShowFinish() {
    PlayerController& player = *PlayerController::Instance;
    player.SetJoystick(joystick);
    // Removing first leaves one subscription, however often the screen is shown. The event tells
    // only of changes, so the present state is applied by hand below.
    player.OnStateChanged.Remove(this);
    player.OnStateChanged.Add(this, &UIInGame::ShowMoveState);
    ShowMoveState(player.State());
    GameModeChange();
    cityQuest->Initialized();
    BaseScreen::OnShowFinish();
    if (IsBuildingStateEnable()) {
        AdsHelper::Instance->hideBanner();
    } else {
        ShowTopBanner();
    }
}

void UIInGame::Hide() {
    // Leave to fly lasts only until the screen is hidden.
    mayFly_ = false;
    BaseScreen::Hide();
}

void UIInGame::AtEnable() { OfferAudioAd(); }

void UIInGame::AtDisable() {
    // Otherwise a fly button held at this moment would go on pushing once the HUD is back.
    flyDir_ = 0;
    AdAudioHelper::hide();
}

void UIInGame::EachFrame() {
    time4AdAu_ += Time::Delta() * Time::Scale();
    if (time4AdAu_ >= kAudioAdSeconds) {
        time4AdAu_ = 0;
        OfferAudioAd();
    }
    buildingState->UpdateHelper();
    // Keys are read before the push is applied, so a press counts in the same frame. With flyFocus
    // at (0, 5, 0), a flyDir_ of -1 pushes by (0, -5, 0); at 0 the player's delta is left alone.
    FollowKeys();
    if (flyDir_ != 0) PlayerController::Instance->delta = flyFocus * static_cast<float>(flyDir_);
}

// Space is the jump button on foot. In the air it is fly-up and Shift is fly-down, held as those are. All wait while a
// popup covers the buttons.
void UIInGame::FollowKeys() {
    if (PopupManager::HasPopup()) return;
    if (Input::KeyPressed(Key::Space)) jumpBtn->Click();
    // The fly-up button is in view only while flying, so it serves as the test for being in the
    // air.
    if (!flyUpBtn->object.IsActive()) return;
    for (auto [key, dir] : {std::pair{Key::Space, 1}, std::pair{Key::Shift, -1}}) {
        if (Input::KeyPressed(key)) {
            flyDir_ = dir;
            // Rising also withdraws the offer to get into a car.
            if (dir == 1) SetJoinCarInput(false);
        } else if (Input::KeyReleased(key) && flyDir_ == dir) {
            flyDir_ = 0;
        }
    }
}

void UIInGame::OfferAudioAd() { AdAudioHelper::show(ScreenManager::Instance().canvas, PosAdAu); }

// Swaps whole groups of controls. The game mode narrows the result: the build button needs Play,
// and Capture never shows the car's controls. The house panel is only hidden here, and
// SetHousePointBtn has to bring it back.
void UIInGame::SwitchControl(ControlState state) {
    control_ = state;
    const bool onFoot = state == ControlState::Default;
    SetShown({flyBtn, runBtn, jumpBtn, rideBtn, joystick, mapBtn, outfitBtn}, onFoot);
    SetShown({interactInput}, state == ControlState::NpcInteract);
    SetShown({buildBtn}, onFoot && IsMode(StateGame::Play));
    inputCar->SetCarInput(state == ControlState::Car && !IsMode(StateGame::Capture));
    ShowGun(onFoot);
    if (!onFoot) SetShown({uiBuyHouse}, false);
}

void UIInGame::GameModeChange() {
    const bool plays = IsMode(StateGame::Play), captures = IsMode(StateGame::Capture);
    SetShown({toolBar, buildBtn}, plays);
    SetShown({mapBtn, outfitBtn, achievementBtn, backBtn}, !captures);
    likeAndShare->SetActive(IsMode(StateGame::Visiting));
    profileBtn->SetEnabled(plays);
    // Every other mode ends here, with whatever the framing had hidden back in view. Capture goes
    // on to remove the car's controls and the gun, but leaves the balances and offers to
    // KeepViewClear.
    if (!captures) return KeepViewClear(false);
    inputCar->SetCarInput(false);
    ShowGun(false);
}

void UIInGame::KeepViewClear(bool clear) {
    SetShown({cityQuest, topBar}, !clear);
    onlineGift->object.Parent()->SetActive(!clear);  // the offers
    if (!clear) cityQuest->Initialized();            // which hides itself once the chain is done
}

void UIInGame::Refresh() {
    ShowGun(IsOnFoot());
    cityQuest->Initialized();
    BaseScreen::Refresh();
}

void UIInGame::ShowMoveState(MoveState state) {
    // Both sides must agree. For a target with Listener Fly and Show false, flying gives true ==
    // false and hides it, and any other state gives false == false and shows it.
    for (const ShowParam& param : List) param.Target->SetActive((state == param.Listener) == param.Show);
    // A button that is hidden under the finger never hears it lift.
    if (state != MoveState::Fly) flyDir_ = 0;
    ShowGun(IsOnFoot());
}

// Driving is read from the player and talking from control_, so the answer holds even if
// SwitchControl has not yet been told of the car.
bool UIInGame::IsOnFoot() const {
    return !PlayerController::Instance->isInCar && control_ != ControlState::NpcInteract;
}

// `onFoot` only permits the gun; the player must also have one, not be flying and not be in
// Capture. Callers can therefore repeat this after any change.
void UIInGame::ShowGun(bool onFoot) {
    PlayerController& player = *PlayerController::Instance;
    const bool shown =
        onFoot && PlayerEquip::HasGun() && !IsMode(StateGame::Capture) && player.State() != MoveState::Fly;
    // The drag must be ended before the button is hidden, since it would not hear the finger lift
    // and the attack would go on.
    if (!shown && attackBtn->IsDrag()) player.FreeAttackAction();
    SetShown({attackBtn, gunFirePoint}, shown);
}

void UIInGame::SetNotification() {
    notiDailyQuest->SetActive(QuestManager::Instance->HasQuestActive());
    // There may be no building manager, in which case the dot stays off.
    notiBuilding->SetActive(BuildingManager::Instance && BuildingManager::Instance->HasNewBuilding());
}

void UIInGame::SetVisible(int visible) {
    canvasGroup->SetAlpha(visible);
    // The toolbar is scaled to nothing, not switched off, so GameModeChange's choice of whether it
    // is active survives.
    toolBar->object.SetLocalScale(visible);
}

void UIInGame::SetToolBarOverlay(bool state) { toolBar->SetOverlay(state); }

void UIInGame::SetFirePoint(Vec2 screenPoint) { gunFirePoint->MoveToScreenPoint(screenPoint); }

void UIInGame::SetControlState(bool state) {
    // This changes only whether the controls respond, so buttons hidden by the mode or the move
    // state remain hidden.
    for (const Ref<Component>& control : std::initializer_list<Ref<Component>>{
             joystick, flyBtn, villageBtn, runBtn, jumpBtn, rideBtn, cameraBtn, mapBtn, outfitBtn, backBtn,
             achievementBtn, profileBtn, cityQuest->button, onlineGift->previewButton}) {
        control->SetEnabled(state);
    }
    topBar->SetControlState(state);
    toolBar->SetControlState(state);
}

void UIInGame::SetFunctionButtonState(bool state) {
    SetShown({villageBtn, cameraBtn, buildBtn, mapBtn, outfitBtn, achievementBtn, cityQuest}, state);
    if (state) cityQuest->Initialized();
}

void UIInGame::SetBackState(bool state) {
    SetShown({backBtn}, state);
    ui::Element& bar = topBar->element;
    // Sets the left offset outright, 0 with the button and -125 without, so repeated calls do not
    // add up. The right and vertical offsets are kept.
    bar.SetOffsets({state ? 0 : -kBackButtonRoom, bar.OffsetMin().y}, bar.OffsetMax());
}

void UIInGame::ShowBuildTutorial(std::string desc) {
    // The tutorial is handed this button as its target, so the button has to be in view first,
    // whatever the mode or control state had decided.
    SetShown({buildBtn}, true);
    PopupManager::ShowPopup<UITutorial>({}, {}, /*overlay=*/true)
        .Initialized(std::move(desc), buildBtn->object, /*isFlip=*/true);
}

void UIInGame::SetHousePointBtn(bool state, const HouseManager::MyHouse* house) {
    SetShown({uiBuyHouse}, state);
    // The panel is switched on before it is filled. Without a house it is shown but not filled
    // anew.
    if (state && house) uiBuyHouse->Initialized(*house);
}

void UIInGame::SetJoinCarInput(bool state) { inputCar->SetJoinCarInput(state); }

void UIInGame::UpdateItemRed() { toolBar->SetItemRed(Player::Instance->object.Position()); }

void UIInGame::ActiveBackToVillageButton(bool active) { SetShown({villageBtn}, active); }

// Asks for the button's own flag, the one that ActiveBackToVillageButton sets.
bool UIInGame::BackToVillageIsActive() const { return villageBtn->object.IsActiveSelf(); }

bool UIInGame::IsBuildingStateEnable() const { return buildingState->object.IsActive(); }
