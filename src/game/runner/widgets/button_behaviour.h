// Chooses a button's feedback, and fades its caption while it is switched off. The dip, the click and the grey look
// themselves are the kit's.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace runner {

class ButtonBehaviour : public Component {
public:
    bool PlayClickSound = true;
    bool AnimatedPressed = true;
    bool AllowAlphaText = true;
    bool AllowGreying = true;
    Ref<ui::ButtonWidget> TargetBtn;  // by default, the button beside it
    Ref<ui::Text> ButtonText;

    bool Interactable() const;
    void SetInteractable(bool interactable);

private:
    void AtStart() override;
    ui::ButtonWidget& Target() const;
};

}  // namespace runner
