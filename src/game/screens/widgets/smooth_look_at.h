// Turns its object towards a target.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

class SmoothLookAt : public Component {
public:
    Ref<Object> target;
    Vec3 offset;  // only when it is not smooth
    float damping = 6;
    bool smooth = true;

private:
    void AtStart() override;
    void AfterFrame() override;
};
