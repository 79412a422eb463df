// A zone of the tutorial's track in which time runs slow, so that a beginner sees where to tap. Full slow-down within
// the inner radius, none at the outer one.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace runner {

enum class TimewarpSide { goingRight, goingLeft };

class TimeWarpScript : public Component {
public:
    float SlowDown = 0.5f;
    float Radius = 3;
    float InnerRadius = 3;  // up to Radius
    TimewarpSide Side = TimewarpSide::goingRight;
    bool ActiveOnTheGround = true;
    bool ActiveInjump = false;

    float TimeRatio(Vec3 pos, bool goingRight, bool onTheGround, bool inJump) const;
};

}  // namespace runner
