// A bolt that crackles at its start for a moment, and then shoots to a target. It needs a LineRenderer on its object.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

class LineRenderer;
class ParticleSystem;

namespace Kelvor {

class Lightning : public Component {
public:
    // Set by the template.
    Ref<ParticleSystem> particle;
    float Speed = 10;
    float MinOffset = 0.5f;
    float MaxOffset = 1.5f;

    // Ignored while a bolt is under way, and when either point is zero.
    void ShowLightning(Vec3 targetPoint, Vec3 startPoint, Action onEnd = {});
    // Sideways by chance, along the axis on which the bolt covers less ground.
    Vec3 GetOffset(float xPl, float zPl) const;

private:
    void AtCreation() override;
    Routine Strike(Vec3 target, Vec3 start, Action onEnd);

    Ref<LineRenderer> line_;
    RoutineHandle bolt_;
};

}  // namespace Kelvor
