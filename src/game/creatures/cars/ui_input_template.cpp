/*
 * Builds the car controls over the HUD, all hidden at first: the button to get in, and a box with
 * steering and pedals that is shown and hidden as one. The widgets are handed to KRVControl by
 * name, while UIInput gets the pedals and steering as a list of press areas.
 */
#include "engine/kits/driving/press_area.h"
#include "game/creatures/cars/ui_input.h"
#include "game/screens/hud/round_button.h"
#include "game/screens/widgets/holders.h"

UIInput& UIInput::AddTo(Object& hud) {
    Object& root = ui::Box(hud, "CarControls").Fill();
    auto& input = root.Add<UIInput>();
    auto& buttons = root.Add<KRVControl>();
    buttons.carControl = input.carInput = ui::Box(root, "Driving").Fill().Hidden();
    buttons.joinCarBtn = input.joinCarBtn = RoundButton(root, "JoinCar", "car", {276, 312}, 100, "round_gold").Hidden();

    // The push is x for steering and y for driving. The list fills in the order of the calls
    // below: left, right, drive, brake.
    const auto pushing = [&](Vec2 push, ui::Built<ui::ButtonWidget> button) {
        button->silent = true;
        input.moveBtn.push_back(button->object.Add<PressArea>(push));
        return button;
    };
    const auto steering = [&](const char* name, const char* icon, float x) {
        return RoundButton(input.carInput, name, icon, {}, 124).Pin(ui::BottomLeft, x, 112);
    };
    buttons.moveLeftBtn = pushing({-1, 0}, steering("SteerLeft", "chevron_left", 96));
    buttons.moveRightBtn = pushing({1, 0}, steering("SteerRight", "chevron_right", 240));
    buttons.moveBtn =
        pushing({0, 1}, RoundButton(input.carInput, "Drive", "chevron_up", {100, 152}, 140, "round_green"));
    buttons.brakeBtn =
        pushing({0, -1}, RoundButton(input.carInput, "Brake", "chevron_down", {244, 88}, 112, "round_red"));
    return input;
}
