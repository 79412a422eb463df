/*
 * Turns a position and a movement state into a time factor, 1 meaning full speed.
 */
#include "game/runner/run/time_warp_script.h"

#include "engine/scene/object.h"

namespace runner {

float TimeWarpScript::TimeRatio(Vec3 pos, bool goingRight, bool onTheGround, bool inJump) const {
    if ((Side == TimewarpSide::goingRight) != goingRight) return 1;
    if (ActiveOnTheGround != onTheGround || ActiveInjump != inJump) return 1;
    const float distance = Distance(pos, object.LocalPosition());
    if (distance > Radius) return 1;
    const float width = Radius - InnerRadius;
    // With SlowDown 0.5 and radii 3 and 1, distance 2 gives t 0.5 and ratio 0.75; equal radii skip
    // the division by zero.
    const float t = width <= 0 ? 1 : Clamp01((Radius - distance) / width);
    return 1 + (SlowDown - 1) * t;
}

}  // namespace runner
