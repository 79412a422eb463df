/*
 * Draws one bolt at a time as a line of two points. ShowLightning places the particles and starts
 * Strike, whose handle turns further calls away until it ends. Strike waits, stretches the line
 * frame by frame, calls back and hides it.
 */
#include "game/creatures/effects/lightning.h"

#include "base/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Kelvor {

void Lightning::AtCreation() {
    line_ = object.Get<LineRenderer>();
    line_->SetEnabled(false);
}

void Lightning::ShowLightning(Vec3 targetPoint, Vec3 startPoint, Action onEnd) {
    if (bolt_.IsRunning() || targetPoint == Vec3() || startPoint == Vec3()) return;
    if (const Ref<Camera> camera = Camera::Main()) object.SetRotation(camera->object.Rotation());
    particle->object.SetPosition(startPoint);
    bolt_ = Start(Strike(targetPoint, startPoint, std::move(onEnd)));
}

Routine Lightning::Strike(Vec3 target, Vec3 start, Action onEnd) {
    particle->Play();
    co_await Seconds(Random::Range(0.25f, 0.5f));
    particle->Stop();

    line_->SetEnabled(true);
    // At speed 10 and 0.02 seconds a frame the tip gains 0.2. The exact comparison relies on
    // MoveTowards landing on the target.
    for (Vec3 tip = start; tip != target;) {
        tip = MoveTowards(tip, target, Speed * Time::Delta());
        line_->points = {start, tip};
        co_await NextFrame();
    }
    if (onEnd) onEnd();
    line_->SetEnabled(false);
}

Vec3 Lightning::GetOffset(float xPl, float zPl) const {
    // The limit is drawn first, then the offset within it: a limit of 1 gives -1 to 1.
    const float size = Random::Range(MinOffset, MaxOffset);
    return (xPl <= zPl ? kRight : kForward) * Random::Range(-size, size);
}

}  // namespace Kelvor
