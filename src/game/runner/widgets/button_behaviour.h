// A button's press feedback, its click and its look while it is switched off: on a press the target shrinks a little
// and springs back on release, and switching the button off greys its pictures and fades its caption.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "engine/ui/pointer.h"

class Material;

namespace runner {

class ButtonBehaviour : public Component, public ui::PressHandler {
public:
    bool PlayClickSound = true;
    bool AnimatedPressed = true;
    bool AllowAlphaText = true;
    bool AllowGreying = true;
    Ref<Material> DisabledMaterial;   // by default, the interface's grey
    Ref<ui::ButtonWidget> TargetBtn;  // by default, the button beside it
    Ref<Object> TargetGO;             // what shrinks on a press; by default, this object
    Ref<ui::Text> ButtonText;
    // Worked out at start from this object's own scale, whatever was set before.
    Vec3 ScaleOnClick{1, 1, 1};

    bool Interactable() const;
    void SetInteractable(bool interactable);

private:
    static constexpr float kClickShrink = 0.05f;
    static constexpr float kPressSeconds = 0.05f;

    void AtStart() override;
    void OnPointerDown(ui::PointerEvent&) override;
    void OnPointerUp(ui::PointerEvent&) override;

    void ResolveTargets();
    ui::ButtonWidget& Target() const;
    void ScaleTargetTo(Vec3 scale);
    void ShowPictures(bool interactable);

    Vec3 initialScale_{1, 1, 1};
    Tween pressing_;
};

}  // namespace runner
