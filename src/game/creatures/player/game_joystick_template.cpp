/*
 * Builds the stick's touch area with an empty rest marker, a base and a knob, all pinned to one
 * point, and hands them to a GameJoystick.
 */
#include "engine/ui/ui.h"
#include "game/creatures/player/game_joystick.h"

ui::Built<GameJoystick> Joystick(ui::Parent parent, std::string name, const JoystickOptions& options) {
    Object& area = ui::TouchArea(parent, std::move(name));
    auto atRest = [&](auto part) -> Object& { return part.Pin(ui::BottomLeft, options.rest.x, options.rest.y); };
    Object& rest = atRest(ui::Box(area, "Rest").Size(0));
    Object& base = atRest(ui::Icon(area, "Base", "joystick", options.size));
    Object& knob = atRest(ui::Icon(area, "Knob", "joystick_knob", options.size * 0.46f));
    base.SetActive(options.visible);
    knob.SetActive(options.visible);

    auto& stick = area.Add<GameJoystick>();
    // At size 168 the knob is about 77 wide and travels about 60, so at full pull it juts some 15
    // past the base's edge.
    stick.radius = options.size * 0.36f;
    stick.rect = ui::Element::Of(area);
    stick.bottom = base;
    stick.top = knob;
    stick.position = rest;
    stick.showsAtRest = options.showsAtRest;
    stick.alphaAtRest = options.alphaAtRest;
    return ui::Built(stick);
}
