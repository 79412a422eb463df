#include "game/creatures/cars/ui_input.h"

#include "engine/ui/widgets/button.h"
#include "game/creatures/player/player_controller.h"
#include "game/startup/pages/popup_manager.h"

void UIInput::AtStart() {
    joinCarBtn->clicked.Add(this, [] { PlayerController::Instance->CarRobbery(); });
}

void UIInput::SetJoinCarInput(bool shown) { joinCarBtn->object.SetActive(shown); }

// Behind a popup the keys wait, as the pedals do under its backdrop.
bool UIInput::HoldsKeysBack() const { return PopupManager::HasPopup(); }
