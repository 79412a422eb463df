// The on-screen stick. It jumps to where the finger lands in its area, and goes back to its place when that lifts.
#pragma once

#include <string>

#include "engine/ui/kit/built.h"
#include "engine/ui/pointer.h"

class GameJoystick : public Component, public ui::PressHandler, public ui::DragHandler {
public:
    // Set by the template. The three objects are children of the area.
    float radius = 50;  // how far the knob can go
    Ref<ui::Element> rect;
    Ref<Object> bottom;
    Ref<Object> top;
    Ref<Object> position;     // where base and knob rest
    bool showsAtRest = true;  // else base and knob are drawn only while a finger holds the stick
    float alphaAtRest = 1;    // of base and knob while no finger holds the stick

    float angle = 0;  // of the knob: 0 is right and 90 up
    Event<ui::PointerEvent&> FingerDown, FingerMove, FingerUp;

    // At most 1 long, as of the last physics step.
    Vec2 axis() const { return axis_; }
    bool IsDrag() const { return dragging_; }
    // Does nothing while a finger holds it.
    void Reset();

private:
    void AtEnable() override { Reset(); }
    void AtDisable() override;
    void EachFrame() override;
    void EachPhysicsStep() override;

    float DragThreshold() const override { return 0; }
    void OnPointerDown(ui::PointerEvent& pointer) override;
    void OnDrag(ui::PointerEvent& pointer) override;
    void OnPointerUp(ui::PointerEvent& pointer) override;

    void LetGo();
    void Show(bool shown);
    void Fade(float alpha);
    Vec2 Deflection() const;

    Vec2 axis_;
    bool dragging_ = false;
};

struct JoystickOptions {
    Vec2 rest{160, 150};  // from the area's bottom left corner
    float size = 168;     // of the base
    bool visible = true;  // false for a stick that is only a way to feel drags
    // False for a stick over a picture that it would hide, such as the map: it shows where the finger lands.
    bool showsAtRest = true;
    float alphaAtRest = 1;  // below 1 for a stick that lets what lies under it show through while nobody holds it
};

// An invisible area that fills its parent, with a stick on it: `Joystick(hud,
// "Joystick").At(ui::BottomLeft).Size(420)`.
ui::Built<GameJoystick> Joystick(ui::Parent parent, std::string name, const JoystickOptions& options = {});
