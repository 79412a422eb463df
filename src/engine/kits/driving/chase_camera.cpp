#include "engine/kits/driving/chase_camera.h"

#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

// Each closes about two thirds of what is left in 1 / rate seconds.
constexpr float kSwingRate = 3.5f;
constexpr float kAimRate = 9;
constexpr float kWallClearance = 0.4f;
constexpr float kClearanceStep = 0.1f;

float Approach(float rate) { return 1 - std::exp(-rate * Time::Delta()); }

float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadiansToDegrees; }

}  // namespace

void ChaseCamera::AfterFrame() {
    if (!target) return;
    const Vec3 focus = target->Position() + kUp * lookHeight;
    if (std::exchange(isNewlyEnabled_, false)) {
        offset_ = object.Position() - focus;
        reach_ = Length(offset_);
    }

    // It swings round the target rather than cut across it.
    const float share = Approach(kSwingRate);
    const float yaw = LerpAngle(YawOf(offset_), YawOf(-target->Forward()), share);
    const float radius = Lerp(Length(WithY(offset_, 0)), distance, share);
    offset_ = FromEuler(0, yaw, 0) * Vec3(0, Lerp(offset_.y, height - lookHeight, share), radius);

    // It comes in at once when something gets in the way, and goes back out as softly as it swings.
    const float free = FreeReach(focus, offset_);
    reach_ = free < reach_ ? free : Lerp(reach_, free, share);
    object.SetPosition(focus + Normalized(offset_) * reach_);
    object.SetRotation(Slerp(object.Rotation(), LookRotation(-offset_), Approach(kAimRate)));
}

float ChaseCamera::FreeReach(Vec3 focus, Vec3 offset) const {
    const Ray ray{focus, Normalized(offset)};
    float reach = Length(offset);
    if (const auto wall = Physics::Raycast(ray, reach + kWallClearance, walls, Triggers::Skip))
        reach = std::max(wall->distance - kWallClearance, 0.0f);
    return ClearReach(ray, reach);
}

// Each collider is taken by its bounds, which fit a post that stands upright closely enough.
float ChaseCamera::ClearReach(const Ray& ray, float length) const {
    if (keepsClearOf == LayerMask()) return length;
    const Vec3 end = ray.PointAt(length);
    float reach = length;
    for (const Ref<Collider>& near :
         Physics::OverlapBox((ray.origin + end) / 2.0f, glm::abs(end - ray.origin) / 2.0f + clearance, {}, keepsClearOf,
                             Triggers::Skip)) {
        const Bounds bounds = near->GetBounds();
        const auto isTooNear = [&](float along) {
            const Vec3 point = ray.PointAt(along);
            return Distance(bounds.ClosestPoint(point), point) < clearance;
        };
        if (isTooNear(0)) continue;
        for (float along = kClearanceStep; along < reach + kClearanceStep; along += kClearanceStep) {
            if (isTooNear(std::min(along, reach))) {
                reach = std::max(along - kClearanceStep, 0.0f);
                break;
            }
        }
    }
    return reach;
}
