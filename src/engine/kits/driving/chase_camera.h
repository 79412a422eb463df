// Keeps its object behind and above a target and looking at it, swinging round softly as the target turns. When it is
// enabled it glides over from where it was.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

class ChaseCamera : public Component {
public:
    Ref<Object> target;
    float distance = 7.5f;
    float height = 3.6f;
    float lookHeight = 1.6f;
    // It moves closer rather than look through a solid collider on these layers.
    LayerMask walls;

private:
    void AtEnable() override { isNewlyEnabled_ = true; }
    void AfterFrame() override;

    Vec3 ShortOfWalls(Vec3 focus, Vec3 offset) const;

    Vec3 offset_;  // from the point looked at
    bool isNewlyEnabled_ = true;
};
