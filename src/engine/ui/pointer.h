// Pointer events. They are delivered at the start of a frame, and agree with what Input says in that frame.
//
// A component receives them by also deriving from one of the handlers below. An event goes to the first object, from
// the graphic that was hit upwards, with an enabled handler of that kind. PointerEvents turns them into subscriptions.
#pragma once

#include <vector>

#include "engine/ui/element.h"

class Camera;

namespace ui {

// One finger. The record is live: there is one for each finger id, so a Ref to it follows the finger.
class PointerEvent : public Referable {
public:
    int id = 0;
    Vec2 position;  // pixels from the bottom left
    Vec2 delta;     // in this frame
    Vec2 pressPosition;
    bool isDown = false;
    bool isDragging = false;
    bool secondButton = false;  // the mouse's right button made the press

    Ref<Object> hit;          // what is under it now
    Ref<Object> pressHit;     // and what was when it landed
    Ref<Camera> pressCamera;  // of that thing's canvas
};

class PressHandler {
public:
    // A press of the mouse's right button reaches only the handlers that take it, and clicks nothing.
    virtual bool TakesSecondButton() const { return false; }
    virtual void OnPointerDown(PointerEvent&) {}
    // Wherever the finger lifts, or as soon as a drag handler on another object takes the finger over.
    virtual void OnPointerUp(PointerEvent&) {}
    // After OnPointerUp, when the finger lifted over the object that it pressed.
    virtual void OnPointerClick(PointerEvent&) {}
};

class DragHandler {
public:
    static constexpr float kUsualThreshold = 10;

    virtual bool TakesSecondButton() const { return false; }
    // How many pixels the finger must move before the drag begins.
    virtual float DragThreshold() const { return kUsualThreshold; }
    // A finger has landed, which may or may not go on to drag.
    virtual void OnDragPossible(PointerEvent&) {}
    virtual void OnDragBegin(PointerEvent&) {}
    // In every frame in which the finger moves.
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnDragEnd(PointerEvent&) {}
};

// Reaches every object from the one that is hit upwards. The mouse hovers without being pressed.
class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}
};

class WheelHandler {
public:
    // y is positive away from the player.
    virtual void OnWheel(PointerEvent&, Vec2 notches) = 0;
};

// Presses and hovering as events. Drags are left to a scroll view above.
class PointerEvents : public Component, public PressHandler, public HoverHandler {
public:
    Event<PointerEvent&> down, up, clicked, entered, exited;

private:
    void OnPointerDown(PointerEvent& pointer) override { down.Raise(pointer); }
    void OnPointerUp(PointerEvent& pointer) override { up.Raise(pointer); }
    void OnPointerClick(PointerEvent& pointer) override { clicked.Raise(pointer); }
    void OnPointerEnter(PointerEvent& pointer) override { entered.Raise(pointer); }
    void OnPointerExit(PointerEvent& pointer) override { exited.Raise(pointer); }
};

// For a view that zooms with two fingers: the wheel over it plays a pinch.
class PinchOnWheel : public Component, public WheelHandler {
    void OnWheel(PointerEvent& pointer, Vec2 notches) override;
};

// The objects of all graphics that block the pointer at this pixel, the topmost first.
std::vector<Ref<Object>> Raycast(Vec2 screenPoint);
// The first of them; empty when the point is not over the interface.
Ref<Object> TopHit(Vec2 screenPoint);

}  // namespace ui
