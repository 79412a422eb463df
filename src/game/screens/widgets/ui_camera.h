// Keeps the camera on its object switched on only while its popup is the topmost, or lies under the tutorial's hand.
// Outside any popup, the camera is on while none is open.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

class BasePopup;
class Camera;

class UICamera : public Component {
public:
    // A popup has been shown or hidden.
    static inline Event<> uiChange;

    void Rebuild();

private:
    void AtStart() override;

    Ref<Camera> uiCam_;
    Ref<BasePopup> root_;
};
