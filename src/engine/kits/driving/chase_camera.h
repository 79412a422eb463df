// Keeps its object behind and above a target and looking at it, swinging round softly as the target turns. When it is
// enabled it glides over from where it was.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

struct Ray;

class ChaseCamera : public Component {
public:
    Ref<Object> target;
    float distance = 7.5f;
    float height = 3.6f;
    float lookHeight = 1.6f;
    // It moves closer rather than look through a solid collider on these layers.
    LayerMask walls;
    // It also moves closer rather than come within `clearance` of a collider on these layers, or look past one as
    // near: posts and the like, which a ray misses by a hand's breadth, and which then fill the picture. One that is as
    // near to the point looked at stands beside the target, where no distance would clear it, and is let be.
    LayerMask keepsClearOf;
    float clearance = 1;

private:
    void AtEnable() override { isNewlyEnabled_ = true; }
    void AfterFrame() override;

    float FreeReach(Vec3 focus, Vec3 offset) const;
    float ClearReach(const Ray& ray, float length) const;

    Vec3 offset_;      // from the point looked at, with nothing in the way
    float reach_ = 0;  // how far out along it the camera is
    bool isNewlyEnabled_ = true;
};
