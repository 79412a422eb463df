/*
 * Gives buttons feedback by polling their pressed state each frame and acting only when it
 * changes. The dip tweens the target between its resting scale and ScaleOnClick, while the click
 * sound hangs on the button's clicked signal, joined at start. Captions jump between two offsets
 * without a tween.
 */
#include "game/runner/widgets/button_widgets.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/element.h"
#include "engine/ui/widgets/button.h"
#include "game/runner/sound/sound_manager.h"

namespace runner {

// ---- Effects

bool ButtonFXScript::Resolve() {
    if (!Button) Button = object.Get<ui::ButtonWidget>();
    if (!TargetGO && Button) TargetGO = &Button->object;
    return Button && TargetGO;
}

void ButtonFXScript::AtStart() {
    if (!Resolve()) return;
    initialScale_ = TargetGO->LocalScale();
    Button->clicked.Add(this, &ButtonFXScript::PlayClick);
}

// The button reports its presses to nobody else, so they are watched for here.
void ButtonFXScript::EachFrame() {
    if (!Resolve()) return;
    const bool pressed = Button->IsPressed();
    if (pressed == wasPressed_) return;
    // Recorded before the checks below, so a change seen while the button is off is used up and
    // starts no tween later.
    wasPressed_ = pressed;
    if (Effect != VisualEffect::ScaleDown || !Button->IsInteractable()) return;
    // Ends a dip still running, so that a quick release does not leave two tweens pulling at one
    // scale.
    dip_.Kill();
    dip_ = TweenScale(*TargetGO, pressed ? ScaleOnClick : initialScale_, kDipSeconds).WithEase(Ease::OutQuad);
}

void ButtonFXScript::PlayClick() {
    if (!Resolve() || !Button->IsInteractable()) return;
    if (SoundPathEffect.empty()) SoundPathEffect = kDefaultClick;
    SoundManager::instance().PlaySound(SoundPathEffect, 1, 1, 0);
}

// ---- Moving captions

void AnimButtonTexts::AtCreation() {
    if (!TargetButton) TargetButton = object.Get<ui::ButtonWidget>();
}

bool AnimButtonTexts::CanMove() const { return TargetButton && TargetButton->IsInteractable() && TextToAnimate; }

void AnimButtonTexts::AtEnable() {
    if (!CanMove()) return;
    // A caption disabled while held starts again from rest.
    isHolding_ = false;
    TextToAnimate->SetOffset(OriginPoz);
}

void AnimButtonTexts::EachFrame() {
    if (!CanMove()) return;
    const bool holding = TargetButton->IsPressed();
    if (holding == isHolding_) return;
    isHolding_ = holding;
    TextToAnimate->SetOffset(holding ? AnimPoz : OriginPoz);
}

void SingleTouch::AtStart() { Input::SetMultiTouch(false); }

}  // namespace runner
