// More feedback for the runner's buttons: a dip and a click sound of the sound manager's, a caption that moves while
// the button is held, and single-finger input.
#pragma once

#include <string>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace runner {

enum class VisualEffect { ScaleDown, None };

// On a button: dips its target while pressed, and plays a click when it is clicked.
class ButtonFXScript : public Component {
public:
    static constexpr float kDipSeconds = 0.05f;
    static constexpr auto kDefaultClick = "Sound/SoundFX/button_click";

    std::string SoundPathEffect = kDefaultClick;
    VisualEffect Effect = VisualEffect::ScaleDown;
    Vec3 ScaleOnClick{0.95f, 0.95f, 0};
    Ref<ui::ButtonWidget> Button;  // by default, the one beside it
    Ref<Object> TargetGO;          // by default, the button's own

    // What a click does besides the button's own action.
    void PlayClick();

private:
    void AtStart() override;
    void EachFrame() override;
    bool Resolve();

    Vec3 initialScale_{1};
    bool wasPressed_ = false;
    Tween dip_;
};

// Moves a button's caption to AnimPoz while the button is held, and back to OriginPoz.
class AnimButtonTexts : public Component {
public:
    Vec2 OriginPoz, AnimPoz;
    Ref<ui::Element> TextToAnimate;
    Ref<ui::ButtonWidget> TargetButton;  // by default, the one beside it

    bool IsHolding() const { return isHolding_; }

private:
    void AtCreation() override;
    void AtEnable() override;
    void EachFrame() override;
    bool CanMove() const;

    bool isHolding_ = false;
};

// Lets one finger at a time act.
class SingleTouch : public Component {
    void AtStart() override;
};

}  // namespace runner
