// The fireball that comes up a segment towards the hero, from beyond its end, once he has entered it.
#pragma once

#include <functional>

#include "base/math.h"
#include "engine/scene/component.h"

namespace runner {

struct LevelSegment;

class FireBall : public Component {
public:
    float FireBallSpeed = 10;
    // Where a point local to the run is on the screen, to know when the ball has flown off it.
    std::function<Vec3(Vec3)> toViewport;

    bool IsShown() const;
    Vec3 Position() const;
    Vec3 Travel() const { return travel_ * FireBallSpeed; }  // a second
    void Launch(const LevelSegment& segment);
    void Fly(float seconds);
    void Hide();

private:
    Vec3 travel_;
    float flown_ = 0;
};

}  // namespace runner
