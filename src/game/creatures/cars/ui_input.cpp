#include "game/creatures/cars/ui_input.h"

#include "engine/input/input.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widgets/button.h"
#include "game/creatures/player/player_controller.h"
#include "game/startup/pages/popup_manager.h"

namespace {

constexpr float kLateTapSeconds = 0.4f;  // as long as a person takes to see the button go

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

// A person's tap that was on its way to the button as the car left reach would otherwise build or dig in the world
// where the button was.
void UIInput::SetJoinCarInput(bool shown) {
    Object& button = joinCarBtn->object;
    const Rect place = button.Get<ui::Element>()->ScreenRect();
    if (!shown && button.IsActive()) Input::IgnorePressesFor(kLateTapSeconds, place);
    // Back with the next car in reach, it takes the tap that was meant for it.
    if (shown && !button.IsActive()) Input::StopIgnoringPressesAt(place);
    button.SetActive(shown);
}

// Behind a popup the keys wait, as the pedals do under its backdrop.
bool UIInput::HoldsKeysBack() const { return PopupManager::HasPopup(); }
