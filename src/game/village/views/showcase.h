// For templates: the frame of a popup that shows something in the world off.
#pragma once

#include "engine/ui/ui.h"

class BasePopup;
class Camera;

struct Showcase {
    Ref<ui::Text> title;
    ui::Built<ui::LineLayout> footer;  // a row on a card at the bottom
};

// It keeps taps from the world, and brings the popup's close button.
Showcase BuildShowcase(BasePopup& popup);
// A burst before the camera, whenever the object that this gives is activated.
Object& AddConfetti(Camera& camera);
