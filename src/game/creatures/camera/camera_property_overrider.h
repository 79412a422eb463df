// Fits the camera beside it to the screen's safe area.
#pragma once

#include "base/geometry.h"
#include "engine/scene/component.h"

class CameraPropertyOverrider : public Component {
public:
    bool isSafeAreaCamera = true;
    bool useFullSize = true;  // start from the whole screen, not from the camera's viewport

    // As shares of the screen.
    Rect RectSize() const;
    Rect SafeSize() const;
    void UpdateCameraProperty();

private:
    Rect BaseRect() const { return useFullSize ? Rect{{0, 0}, {1, 1}} : RectSize(); }
};
