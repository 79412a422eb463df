// What the interface shows at this moment, for scripts and tests. The lists are in the order of drawing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"

class Object;

namespace ui {

struct Sighting {
    Ref<Object> object;
    std::string text;  // without tags; of a control, all texts that show on it, joined by spaces
    Rect place;        // the part that shows, in pixels
    // Where a finger reaches it, or the control that a text lies on. Empty when something covers it.
    std::optional<Vec2> tapPoint;
    bool interactable = true;
};

// Texts that are not empty, faded out, masked away or off the screen.
std::vector<Sighting> VisibleTexts();
// Objects with an enabled press or drag handler.
std::vector<Sighting> Tappables();
// The places of those of them whose control answers a press, as Tappables gives them. It looks for no finger's point
// and no text, which try the pointer over the whole interface, so it costs little enough to ask each frame.
std::vector<Rect> PressablePlaces();

}  // namespace ui
