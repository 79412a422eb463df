// The base of the runner's popups: it notes that one is up, and hands it the back key.
#pragma once

#include "engine/scene/component.h"

namespace runner {

// Whoever overrides one of its hooks calls it too.
class BehaviourPopup : public Component {
public:
    // A flag, not a count: closing any popup clears it.
    static inline bool APopIsDisplayed = false;

    bool IsClosable = true;  // by the back key

    virtual void HandleAndroidBackButton() {}

protected:
    void AtEnable() override { APopIsDisplayed = true; }
    void AtDisable() override { APopIsDisplayed = false; }
    void EachFrame() override;
};

// In this frame.
bool BackKeyReleased();

}  // namespace runner
