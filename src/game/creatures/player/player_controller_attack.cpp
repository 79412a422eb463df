// Raising and lowering the gun.
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/figure/person_display.h"
#include "game/creatures/figure/player_anim.h"
#include "game/creatures/player/player_controller.h"
#include "game/creatures/weapons/gun.h"
#include "game/services/fir_helper.h"

namespace {

constexpr CameraProfile kOverTheShoulder{.thridPersonDistance = 2.5f, .xOffset = 1, .speedMove = 0.1f};

// The camera has further to go from inside the head.
float AimingSeconds() { return PersonCamera::Instance->FirstPerson() ? 0.25f : 0.125f; }

}  // namespace

bool PlayerController::IsAttack() const { return playerAnim->IsPlayAttack(); }

void PlayerController::ActionAttack() {
    freeAttack_.Stop();
    PersonCamera::Instance->SetUpCamera(kOverTheShoulder);
    PersonCamera::Instance->UpdateCameraState(false);
    personDisplay->LockDirection(PersonCamera::Instance->ShootingStance());
    lastFireTime_ = Time::Now();
    After(AimingSeconds(), [this] { OnFireAction(); });
    FIRhelper::logEvent("krv_action_fire");
}

void PlayerController::OnFireAction() {
    // The camera may not have backed away far enough to show the figure, and a hidden one plays nothing.
    PersonCamera::Instance->SelfBody->SetActive(!isInCar);
    // The first shot comes too soon for it to finish turning.
    personDisplay->Face(ToEuler(LookRotation(PersonCamera::Instance->ShootingStance())).y);
    playerAnim->PlayAnimation(PlayerAnim::StateAnim::Fire);
    isFire = true;
}

void PlayerController::FreeAttackAction() {
    freeAttack_.Stop();
    freeAttack_ = Start(EndAttack());
}

Routine PlayerController::EndAttack() {
    const float left = crGun->minFireTime + AimingSeconds() - (Time::Now() - lastFireTime_);
    if (left > 0) co_await Seconds(left);

    playerAnim->StopFireAnimation();
    isFire = false;
    PersonCamera::Instance->SetUpCamera({.speedMove = 0.2f});
    PersonCamera::Instance->UpdateCameraState(PersonCamera::Instance->FirstPerson());
    co_await Seconds(0.15f);
    PersonCamera::Instance->SetUpCamera({});
}
