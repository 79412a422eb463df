#include "game/runner/widgets/button_behaviour.h"

#include "engine/scene/object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace runner {

namespace {

constexpr float kDisabledTextAlpha = 0.5f;

}  // namespace

ui::ButtonWidget& ButtonBehaviour::Target() const { return TargetBtn ? *TargetBtn : *object.Get<ui::ButtonWidget>(); }

void ButtonBehaviour::AtStart() {
    ui::ButtonWidget& button = Target();
    button.silent = !PlayClickSound;
    button.dips = AnimatedPressed;
    button.greysOut = AllowGreying;
}

bool ButtonBehaviour::Interactable() const { return Target().IsInteractable(); }

void ButtonBehaviour::SetInteractable(bool interactable) {
    ui::ButtonWidget& button = Target();
    if (button.IsInteractable() == interactable) return;
    button.greysOut = AllowGreying;
    button.SetInteractable(interactable);
    if (AllowAlphaText && ButtonText) ButtonText->SetAlpha(interactable ? 1 : kDisabledTextAlpha);
}

}  // namespace runner
