// Bends a limb so that its tip reaches for a target, after the clips have posed it.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

class TwoBoneAim : public Component {
public:
    Ref<Object> upper;  // the shoulder
    Ref<Object> lower;  // the elbow; without one the limb is stiff, and just points at the target
    Ref<Object> tip;
    Ref<Object> target;
    Vec3 bendAxis = kRight;  // of the elbow, in its own space; used when the limb is straight
    float weight = 1;        // 0 leaves the pose alone

    // For the frame loop.
    static void SolveAll();
    static void ReleaseAll();

private:
    void AtCreation() override;
    void Solve();
    void BendElbow(float reach);
    void Release();

    Quat upperPose_, lowerPose_;  // as they were before the last solve
    bool bent_ = false;
};
