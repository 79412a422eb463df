/*
 * Turns a finger's pull into a direction for movement. A press brings base and knob under the
 * finger, a drag moves only the knob, and the physics step reads the gap between the two as the
 * axis. When the hold ends, Reset puts both back on the rest marker, which closes the gap.
 */
#include "game/creatures/player/game_joystick.h"

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"

void GameJoystick::Reset() {
    if (dragging_ || !position) return;
    if (!showsAtRest) Show(false);
    Fade(alphaAtRest);
    bottom->SetLocalPosition(position->LocalPosition());
    top->SetLocalPosition(position->LocalPosition());
    axis_ = {};
}

// No physics step will come to bring the axis back to rest.
void GameJoystick::AtDisable() {
    LetGo();
    // Needed besides LetGo, because Reset leaves early when there is no rest marker.
    axis_ = {};
}

void GameJoystick::EachFrame() {
    // Ends the hold even if no OnPointerUp has come.
    if (Input::TouchCount() == 0) dragging_ = false;
    Reset();
}

void GameJoystick::EachPhysicsStep() {
    // With a radius of 50, a knob 30 right and 40 up of the base gives (0.6, 0.8), a full push.
    axis_ = Deflection() / radius;
    Reset();
}

void GameJoystick::OnPointerDown(ui::PointerEvent& pointer) {
    Log::Info("OnBeginDrag");
    dragging_ = true;
    const Vec3 point(rect->ScreenToLocal(pointer.position).value_or(Vec2()), 0);
    bottom->SetLocalPosition(point);
    top->SetLocalPosition(point);
    if (!showsAtRest) Show(true);
    Fade(1);
    FingerDown.Raise(pointer);
}

void GameJoystick::OnDrag(ui::PointerEvent& pointer) {
    const Vec2 base = bottom->LocalPosition();
    // A point that cannot be converted counts as no pull and centres the knob.
    const Vec2 pull = ClampLength(rect->ScreenToLocal(pointer.position).value_or(base) - base, radius);
    top->SetLocalPosition({base + pull, 0});
    angle = std::atan2(pull.y, pull.x) * kRadiansToDegrees;
    FingerMove.Raise(pointer);
}

void GameJoystick::OnPointerUp(ui::PointerEvent& pointer) {
    LetGo();
    FingerUp.Raise(pointer);
}

void GameJoystick::LetGo() {
    dragging_ = false;
    Reset();
}

void GameJoystick::Show(bool shown) {
    bottom->SetActive(shown);
    top->SetActive(shown);
}

void GameJoystick::Fade(float alpha) {
    for (const Ref<Object>& part : {bottom, top}) {
        const Ref<ui::Graphic> look = part ? part->Get<ui::Graphic>() : nullptr;
        // Reset comes here every frame and physics step, so an alpha that already fits is not set
        // again.
        if (look && look->GetColor().a != alpha) look->SetAlpha(alpha);
    }
}

Vec2 GameJoystick::Deflection() const { return top->LocalPosition() - bottom->LocalPosition(); }
