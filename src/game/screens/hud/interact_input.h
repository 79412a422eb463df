// The HUD's panel while the player talks to somebody in the city.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

class InteractInput : public Component {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> kissBtn, hugBtn, claspBtn, closeBtn;

    static InteractInput& AddTo(Object& hud);

private:
    void AtStart() override;
};
