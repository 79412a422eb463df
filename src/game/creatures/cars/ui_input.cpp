#include "game/creatures/cars/ui_input.h"

#include "engine/ui/pointer.h"
#include "engine/ui/widgets/button.h"
#include "game/creatures/player/player_controller.h"
#include "game/startup/pages/popup_manager.h"

namespace {

// The get-in button answers the finger as it lands. A car that passes by leaves its reach a moment later, and the
// button with it, so that a tap at the last moment would lift from no button.
class ActsOnPress : public Component, public ui::PressHandler {
    void OnPointerDown(ui::PointerEvent&) override {
        const Ref<ui::ButtonWidget> button = object.Get<ui::ButtonWidget>();
        if (button && button->Answers() && PlayerController::Instance) PlayerController::Instance->CarRobbery();
    }
};

}  // namespace

void UIInput::AtStart() { joinCarBtn->object.Add<ActsOnPress>(); }

void UIInput::SetJoinCarInput(bool shown) { joinCarBtn->object.SetActive(shown); }

// Behind a popup the keys wait, as the pedals do under its backdrop.
bool UIInput::HoldsKeysBack() const { return PopupManager::HasPopup(); }
