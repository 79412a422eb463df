// The block world's heads-up display: the controls for walking, flying, shooting and driving, the toolbar, the top bar
// and the buttons that lead to the village's other screens.
#pragma once

#include <string>
#include <vector>

#include "game/creatures/player/player_controller.h"
#include "game/startup/pages/screen_manager.h"
#include "game/village/houses/house_manager.h"

class BuildingStateDisplay;
class GameJoystick;
class InGameGift;
class InteractInput;
class UIBuyHouse;
class UIInput;
class UIQuestKRV;
class UIToolBar;
class UITopBar;

enum class ControlState { Default, Car, NpcInteract };

class UIInGame : public SingletonScreen<UIInGame> {
public:
    using MoveState = PlayerController::MoveState;

    // `Target` shows only in the state `Listener` or, when `Show` is false, only outside it.
    struct ShowParam {
        MoveState Listener;
        bool Show;
        Ref<Object> Target;
    };

    // Set by the template.
    Vec3 flyFocus;  // the push of each frame while fly-up is held
    Ref<BuildingStateDisplay> buildingState;
    Ref<GameJoystick> joystick;
    Ref<InteractInput> interactInput;
    Ref<UITopBar> topBar;
    Ref<UIToolBar> toolBar;
    Ref<UIBuyHouse> uiBuyHouse;
    Ref<UIInput> inputCar;
    Ref<UIQuestKRV> cityQuest;
    Ref<InGameGift> onlineGift;
    Ref<ui::ButtonWidget> flyBtn, runBtn, jumpBtn, rideBtn, cameraBtn;
    Ref<ui::ButtonWidget> buildBtn, mapBtn, achievementBtn, profileBtn, outfitBtn, villageBtn;
    Ref<ui::PointerEvents> flyUpBtn, flyDownBtn;
    Ref<GameJoystick> attackBtn;  // a drag that starts on it turns the view
    Ref<Object> obLockWhenVisit, rideMark;
    Ref<Object> likeAndShare;
    Ref<Object> notiDailyQuest, notiBuilding;
    Ref<ui::Group> canvasGroup;
    Ref<ui::Element> gunFirePoint;
    Ref<ui::Element> PosAdAu;
    std::vector<ShowParam> List;

    // ---- What is shown

    void SwitchControl(ControlState state);
    // Lays it out for BlockWorld::GameMode.
    void GameModeChange();
    // While the village's picture is framed, the balances, the city quest and the offers, which reach into its frame,
    // stand aside as well. Any mode but Capture brings them back.
    void KeepViewClear(bool clear);
    // Updates the red dots.
    void SetNotification();
    void Refresh() override;
    // 0 hides it, and 1 shows it.
    void SetVisible(int visible);
    void SetToolBarOverlay(bool state);
    void SetFirePoint(Vec2 screenPoint);

    // ---- For tutorials

    // Makes the controls deaf, or lets them hear again. They stay in view.
    void SetControlState(bool state);
    void SetFunctionButtonState(bool state);
    void SetBackState(bool state);
    void ShowBuildTutorial(std::string desc);

    // ---- For the player, as they move

    // The house is needed only to show the panel.
    void SetHousePointBtn(bool state, const HouseManager::MyHouse* house = nullptr);
    void SetJoinCarInput(bool state);
    void UpdateItemRed();
    void ActiveBackToVillageButton(bool active);
    bool BackToVillageIsActive() const;
    bool IsBuildingStateEnable() const;

    Ref<UIInput> GetInput() const { return inputCar; }
    Ref<ui::ButtonWidget> OutfitBtn() const { return outfitBtn; }

    void Hide() override;
    // Leaves the block world for the main menu.
    void OnCloseClick() override;
    // Escape says goodbye to the city character that the player is talking to.
    bool CloseWithinFirst() override;

private:
    void SetupUI() override;
    void OnShowFinish() override;
    void AtEnable() override;
    void EachFrame() override;
    void AtDisable() override;

    void WireMovementButtons();
    void WireHeldButtons();
    void WireScreenButtons();

    void OnFlyClick();
    void OnRideClick();
    void SetupFlyButtonState();
    void ShowRideMark();
    void ShowMoveState(MoveState state);
    bool IsOnFoot() const;
    void ShowGun(bool onFoot);
    void OfferAudioAd();
    void FollowKeys();

    ControlState control_ = ControlState::Default;
    bool mayFly_ = false;  // a visitor must watch an ad first
    int flyDir_ = 0;       // 1 is up, and -1 down
    float time4AdAu_ = 0;  // since the audio ad was last offered
};
