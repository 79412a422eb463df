#include "engine/kits/driving/chase_camera.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

// Each closes about two thirds of what is left in 1 / rate seconds.
constexpr float kSwingRate = 3.5f;
constexpr float kAimRate = 9;
constexpr float kWallClearance = 0.4f;

float Approach(float rate) { return 1 - std::exp(-rate * Time::Delta()); }

float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadiansToDegrees; }

}  // namespace

void ChaseCamera::AfterFrame() {
    if (!target) return;
    const Vec3 focus = target->Position() + kUp * lookHeight;
    if (std::exchange(isNewlyEnabled_, false)) offset_ = object.Position() - focus;

    // It swings round the target rather than cut across it.
    const float share = Approach(kSwingRate);
    const float yaw = LerpAngle(YawOf(offset_), YawOf(-target->Forward()), share);
    const float radius = Lerp(Length(WithY(offset_, 0)), distance, share);
    offset_ = FromEuler(0, yaw, 0) * Vec3(0, Lerp(offset_.y, height - lookHeight, share), radius);

    object.SetPosition(focus + ShortOfWalls(focus, offset_));
    object.SetRotation(Slerp(object.Rotation(), LookRotation(-offset_), Approach(kAimRate)));
}

Vec3 ChaseCamera::ShortOfWalls(Vec3 focus, Vec3 offset) const {
    const std::optional<RayHit> wall =
        Physics::Raycast({focus, Normalized(offset)}, Length(offset) + kWallClearance, walls, Triggers::Skip);
    return wall ? ClampLength(offset, std::max(wall->distance - kWallClearance, 0.0f)) : offset;
}
