/*
 * Carries a pooled bullet through one flight: Initialized starts it with a time limit, and the
 * first hit that counts stops it, shows the hit effect and returns it sooner.
 */
#include "game/creatures/weapons/bullet.h"

#include "engine/kits/template_pool.h"
#include "engine/kits/traffic/traffic_car.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace {

constexpr float kFlightSeconds = 5;
constexpr float kHitSeconds = 1;

void Hurt(const Object& target) {
    for (const auto& victim : target.GetAll<Shootable>()) victim->OnTakeDame();
}

}  // namespace

void Bullet::Initialized(Vec3 dir) {
    direction_ = dir;
    object.SetRotation(LookRotation(dir));
    SetFlying(true);
    DisableObj(kFlightSeconds);
}

void Bullet::DisableObj(float sec) { TemplatePool::Get(PoolId::Item).Return(object, sec); }

void Bullet::EachFrame() {
    // Clamped to one unit a frame, so even a long frame moves it less than its 1.2 long collider.
    if (isMove_) object.Move(direction_ * Clamp01(speed * Time::Delta()));
}

void Bullet::AtTriggerBegin(Collider& other) {
    if (!isMove_) return;  // it has hit something else in this step
    // A car is hurt at its root, through BodyCollider; FrontTrigger lets the bullet pass, and
    // other parts just stop it.
    if (const auto car = other.object.GetInParents<TrafficCar>()) {
        if (other.object.name == "FrontTrigger") return;
        if (other.object.name == "BodyCollider") Hurt(car->object);
    } else {
        Hurt(other.object);
    }
    SetFlying(false);
    DisableObj(kHitSeconds);
}

void Bullet::SetFlying(bool flying) {
    isMove_ = flying;
    col->SetEnabled(flying);
    trailFx->SetActive(flying);
    hitFx->SetActive(!flying);
}
