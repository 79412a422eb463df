// Keeps its object at the offset from a target that it had when it was made.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

class CameraLookAt : public Component {
public:
    // Set by the template.
    Ref<Object> Target;
    bool FixedHeight = false;  // it stays at the height at which it was made
    bool isLerp = false;       // it trails behind, by `speed`
    float speed = 0;
    float distance = 1;  // scales the offset

    // Jumps to its place.
    void UpdatePosition();

private:
    void AtCreation() override;
    void EachFrame() override;
    Vec3 Place() const;

    Vec3 direct_;
    float height_ = 0;
};
