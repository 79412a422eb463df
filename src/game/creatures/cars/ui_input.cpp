#include "game/creatures/cars/ui_input.h"

#include "engine/ui/widgets/button.h"
#include "game/creatures/player/player_controller.h"

void UIInput::AtStart() {
    joinCarBtn->clicked.Add(this, [] { PlayerController::Instance->CarRobbery(); });
}

void UIInput::SetJoinCarInput(bool shown) { joinCarBtn->object.SetActive(shown); }
