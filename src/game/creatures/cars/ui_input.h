// The HUD's steering and pedals, and the button that gets the player into a car and out again.
#pragma once

#include "engine/kits/driving/driving_controls.h"
#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

class UIInput : public DrivingControls {
public:
    // Set by the template.
    Ref<ui::ButtonWidget> joinCarBtn;
    Ref<Object> carInput;

    // Over the whole HUD, with everything hidden.
    static UIInput& AddTo(Object& hud);

    void SetCarInput(bool shown) { carInput->SetActive(shown); }
    void SetJoinCarInput(bool shown);

private:
    void AtStart() override;
    bool HoldsKeysBack() const override;
};
