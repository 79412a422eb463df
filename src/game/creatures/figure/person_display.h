// Turns the player's visible body smoothly, the shorter way round.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

class PersonDisplay : public Component {
public:
    float speed = 10;
    float maxTime = 0.2f;  // the seconds for which it goes on turning
    float angles = 0;      // the yaw that it turns to

    void LockDirection(Vec3 direction);
    // At once.
    void Face(float yaw);

private:
    void EachFrame() override;
};
