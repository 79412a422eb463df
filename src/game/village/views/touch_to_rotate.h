// A turntable: it turns its target slowly, and a finger can take hold of it.
#pragma once

#include "engine/ui/pointer.h"

class TouchToRotate : public Component, public ui::PressHandler, public ui::DragHandler {
public:
    // Set by the template. Places are local to the target's parent.
    Ref<Object> target;
    Vec3 axis = kUp;
    Vec3 center;
    bool rotateX = true;  // dragging up and down swings the target on an arc round the centre
    float dist = 10;      // the radius of that arc
    float xDist = 0;
    float zDist = 0;
    bool autoRotation = true;
    float speed = 1;  // degrees a second

    void SetAngles(Vec3 angles);
    float GetAngles() const { return angle_; }

private:
    void OnPointerDown(ui::PointerEvent&) override { isPressed_ = true; }
    void OnPointerUp(ui::PointerEvent&) override { isPressed_ = false; }
    void OnDrag(ui::PointerEvent& pointer) override;
    void EachFrame() override;

    float angle_ = -40;
    float w_ = -0.5f;  // radians along the arc
    bool isPressed_ = false;
};
