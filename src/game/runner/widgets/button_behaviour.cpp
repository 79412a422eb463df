#include "game/runner/widgets/button_behaviour.h"

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace runner {

namespace {

constexpr float kDisabledTextAlpha = 0.5f;

}  // namespace

ui::ButtonWidget& ButtonBehaviour::Target() const { return TargetBtn ? *TargetBtn : *object.Get<ui::ButtonWidget>(); }

void ButtonBehaviour::ResolveTargets() {
    if (!TargetBtn) TargetBtn = object.Get<ui::ButtonWidget>();
    if (!TargetGO) TargetGO = object;
    if (!DisabledMaterial) DisabledMaterial = ui::Graphic::GreyMaterial();
}

// The kit's own dip and grey give way to this behaviour's shrink and pictures.
void ButtonBehaviour::AtStart() {
    ResolveTargets();
    ui::ButtonWidget& button = Target();
    button.silent = !PlayClickSound;
    button.dips = false;
    button.greysOut = false;
    initialScale_ = TargetGO->LocalScale();
    ScaleOnClick = object.LocalScale() - Vec3(kClickShrink);
}

void ButtonBehaviour::OnPointerDown(ui::PointerEvent&) {
    if (!Target().Answers() || !AnimatedPressed) return;
    ScaleTargetTo(ScaleOnClick);
}

void ButtonBehaviour::OnPointerUp(ui::PointerEvent&) {
    if (!Target().Answers()) return;
    ScaleTargetTo(initialScale_);
}

void ButtonBehaviour::ScaleTargetTo(Vec3 scale) {
    pressing_.Kill();
    pressing_ = TweenScale(*TargetGO, scale, kPressSeconds).WithEase(Ease::OutQuad);
}

bool ButtonBehaviour::Interactable() const { return Target().IsInteractable(); }

void ButtonBehaviour::SetInteractable(bool interactable) {
    ResolveTargets();
    ui::ButtonWidget& button = Target();
    if (button.IsInteractable() == interactable) return;
    button.greysOut = false;
    button.SetInteractable(interactable);
    if (AllowGreying) {
        if (const Ref<ui::Image> image = TargetGO->Get<ui::Image>())
            image->SetMaterial(interactable ? nullptr : DisabledMaterial);
    }
    if (AllowAlphaText && ButtonText) ButtonText->SetAlpha(interactable ? 1 : kDisabledTextAlpha);
    ShowPictures(interactable);
}

// Every picture of the button, whether or not greying was allowed for the target. Pictures drawn by code, such as a
// timer's face, count as pictures; only text keeps its look.
void ButtonBehaviour::ShowPictures(bool interactable) {
    const Ref<Material> material = interactable ? nullptr : DisabledMaterial;
    for (const Ref<ui::Graphic>& picture : object.GetAllInChildren<ui::Graphic>(Inactive::Include)) {
        if (!dynamic_cast<const ui::Text*>(picture.Get())) picture->SetMaterial(material);
    }
}

}  // namespace runner
