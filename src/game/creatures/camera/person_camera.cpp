/*
 * Turns the player's drag into a yaw and a pitch, and after each frame's movement sets the camera
 * on the point that it follows, or at a distance behind it. UpdateCamera smooths the input first
 * and then takes one of two ways: around the target, or, if there is none, towards the building
 * hint until that is reached and ResetTarget brings the orbit back. The orbit's angles are kept
 * apart from the object's rotation, so code that turns the object itself has to take them anew
 * through SetAngles. A shake suspends all of this, and a glide to a new target suspends the drag.
 */
#include "game/creatures/camera/person_camera.h"

#include "engine/animation/two_bone_aim.h"
#include "engine/input/input.h"
#include "engine/physics/physics_body.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/creatures/figure/person_display.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/screens/menu/ui_setting.h"
#include "game/startup/settings/pref.h"
#include "game/startup/settings/stored_setting.h"
#include "game/village/buildings/building_manager.h"
#include "game/world/editing/block_ray.h"
#include "game/world/editing/float_notify.h"
#include "game/world/editing/input_controllor.h"
#include "game/world/game_utils.h"
#include "game/world/weather/water_reflection.h"

namespace {

constexpr StoredSwitch kFirstPerson{"FirstPerson", true, StoredIn::Pref};
constexpr StoredSwitch kIgnoresHint{"FillLookAt", false, StoredIn::Pref};

// ResetTarget goes back to this pace, since a profile from SetUpCamera may have brought another.
constexpr float kUsualSpeedMove = CameraProfile().speedMove;
// Both the space left before a block and the least distance that FreeDistance gives.
constexpr float kWallGap = 0.4f;
constexpr float kBodyShowsFrom = 1.5f;

// A slerp between two level rotations can tilt on its way, so only pitch and yaw are kept.
Quat WithoutRoll(Quat rotation) {
    const Vec3 angles = ToEuler(rotation);
    return FromEuler(angles.x, angles.y, 0);
}

}  // namespace

// If first person is stored, SetFirstPerson returns at once, since that is what firstPerson_
// starts as; so only a stored third person shows its notice at the start.
void PersonCamera::AtStart() {
    sensitivity = Pref::GetFloat("Sensitivity", 0.5f);
    SetFirstPerson(kFirstPerson());
    BuildingManager::OnHintChange.Add(this, &PersonCamera::OnFillBlockChange);
}

void PersonCamera::AfterFrame() {
    if (Input::KeyPressed(Key::B)) ShakeCamera();
    if (!isShake_) UpdateCamera(true);
}

// ---- Views

void PersonCamera::SetFirstPerson(bool value) {
    if (value == firstPerson_) return;
    firstPerson_ = value;
    kFirstPerson.Set(value);
    FloatNotify::ShowNotify(value ? "Switch to First-Person View" : "Switch to Third-Person View");
    UpdateCameraState(value);
}

// The distance goes by the argument, the rest by firstPerson_. With first person stored and false
// passed, the distance is that of the profile, say 5, while the reach of taps gets nothing added.
void PersonCamera::UpdateCameraState(bool value) {
    distance_ = value ? 0 : profile.thridPersonDistance;
    if (InputControllor::Instance) {
        InputControllor::Instance->RaycastDist = Player::Instance->raycastDist + (firstPerson_ ? 0 : distance_);
    }
    SelfBody->SetActive(!firstPerson_ && !PlayerController::Instance->isInCar);
    PlayerController::Instance->UpdateCameraState();
}

void PersonCamera::SetVisible(bool visible) { mainCamera->SetEnabled(visible); }

void PersonCamera::ActiveReflectionCamera(bool active) { fadeScene->object.SetActive(active); }

void PersonCamera::OnFadeReflectionCamera(float start, float end, float duration) {
    fadeScene->FadeTo(start, end, duration);
}

void PersonCamera::OnFadeBlackPanelCamera(float start, float end, float duration) {
    fadeScene->FadeBlackPanel(start, end, duration);
}

// The shake ends where it began, and the orbit takes over again from there.
void PersonCamera::ShakeCamera() {
    // While this is set, AfterFrame leaves the camera to the tween, and SetTarget and ResetTarget
    // do nothing.
    isShake_ = true;
    TweenShake(mainCamera->object, {.seconds = 0.85f, .strength = 0.125f}).OnComplete([this] { isShake_ = false; });
}

// ---- Targets

void PersonCamera::InitRotation() {
    SetAngles(object.Euler());
    // Added to the constraints that the body has, so that physics does not turn the camera.
    if (const auto body = object.Get<PhysicsBody>()) body->SetConstraints(body->Constraints() | Freeze::Rotation);
    UpdateCameraState(firstPerson_);
    // Until now LookAt has only turned the object; from here on it takes the orbit along.
    started_ = true;
}

void PersonCamera::SetAngles(Vec3 angles) {
    yaw_ = angles.y;
    // Euler angles may come as 0 to 360, while the limits of the pitch lie around zero. With
    // xAngle at 30, an x of 350 becomes -10 and then a pitch of -40; UpdateCamera adds the 30
    // again.
    pitch_ = (angles.x > 180 ? angles.x - 360 : angles.x) - xAngle;
}

// The smooth way covers only a share of the turn, so it has to be called frame after frame to
// arrive. The orbit's angles are taken afterwards, or the next UpdateCamera would turn the camera
// back.
void PersonCamera::LookAt(Vec3 point, bool isSmooth) {
    const Quat wanted = LookRotation(point - object.Position());
    object.SetRotation(isSmooth ? WithoutRoll(Slerp(object.Rotation(), wanted, Time::Delta() * 4.5f)) : wanted);
    if (!started_) return;
    SetAngles(object.Euler());
    UpdateCameraState(firstPerson_);
}

void PersonCamera::SetTarget(Object& tar, float lDur) {
    if (isShake_) return;
    // The orbit starts from the present look, so the view does not jump as the target changes.
    SetAngles(object.Euler());
    target = tar;
    lerpDur_ = lDur;
}

void PersonCamera::ResetTarget(float lDur) {
    if (target || isShake_) return;
    SetTarget(*object.Parent(), lDur);
    profile.speedMove = kUsualSpeedMove;
}

void PersonCamera::OnFillBlockChange() {
    constexpr float kAtRest = 0.01f;
    const bool isTurning = std::abs(input_.x) > kAtRest || std::abs(input_.y) > kAtRest;
    // Without a target, UpdateCamera turns to the hint. A player who walks or drags keeps his
    // view, and since input_ dies away slowly, a drag counts for a moment after the finger has
    // stopped.
    if (firstPerson_ && !kIgnoresHint() && !isTurning && !PlayerController::Instance->walking) target = nullptr;
}

// ---- Each frame

Vec2 PersonCamera::GetInput() {
    // Each frame covers this share of what is left: at 60 frames a second and a smoothing of 5,
    // about a twelfth. A drag that ends thus runs out softly.
    const float share = Time::Delta() * smoothSensitivity;
    if (const Ref<InputControllor>& pointer = InputControllor::Instance) {
        const bool drags = pointer->IsHold() && !pointer->IsClickDistThreshold();
        input_ = Lerp(input_, drags ? pointer->dragDelta() : Vec2(), share);
    } else {
        input_ = Lerp(input_, {Input::Axis("Mouse X"), Input::Axis("Mouse Y")}, share);
        if (yaw_ != 0 || pitch_ != 0) ResetTarget(0);
    }
    return input_;
}

void PersonCamera::UpdateCamera(bool smooth) {
    if (fixedRotation) return;
    // Comes before the check of the target, so that the smoothing goes on while the camera turns
    // to the hint.
    const Vec2 input = GetInput();
    if (!target) return TurnToHint();
    if (lerpDur_ <= 0) Orbit(input, smooth);

    const bool isFire = PlayerController::Instance->isFire;
    const Quat rotation = FromEuler(pitch_ + xAngle, yaw_, 0);
    // FreeDistance gives no less than kWallGap, so first person, which needs 0, has to go round
    // it.
    const float wanted = firstPerson_ || isFire ? distance_ : FreeDistance(rotation);
    // A step per frame, not per second: from 0 to 5 at 0.3 takes 17 frames.
    currentDist_ = MoveTowards(currentDist_, wanted, profile.speedMove);
    object.SetRotation(rotation);
    MoveTo(target->Position() + rotation * Vec3(profile.xOffset, profile.yOffset, -currentDist_));

    ikTarget->weight = isFire ? 1 : 0;
    isFire ? AimArm() : ShowBodyWhenFar();
}

void PersonCamera::TurnToHint() {
    if (!firstPerson_ || !BuildingManager::Instance) return;
    const Quat wanted = HintLook();
    object.SetRotation(Lerp(object.Rotation(), wanted, Time::Delta() * 3.5f));
    currentDist_ = MoveTowards(currentDist_, distance_, kUsualSpeedMove);
    // Angle by angle the shorter way, since a roll of 359.99 is none.
    const Vec3 from = object.Euler(), to = ToEuler(wanted);
    const Vec3 left(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    // Within a tenth of a degree the turn counts as done. SetTarget then takes the angles from the
    // object, so the orbit goes on from the look at the hint.
    if (Length(left) <= 0.1f) ResetTarget(0);
}

// Without roll, and no steeper than the orbit's pitch allows: a cell high over a player who stands close is looked at
// as steeply as the orbit can hold, where a look right at it ended in a jolt as the orbit took over again.
Quat PersonCamera::HintLook() const {
    const Vec3 angles = ToEuler(LookRotation(BuildingManager::Instance->Hint->Position() - object.Position()));
    const float pitch = angles.x > 180 ? angles.x - 360 : angles.x;
    // The limits are for the pitch without xAngle, so it is added to both. With -70, 50 and 30 the
    // look is held between -40 and 80.
    return FromEuler(Clamp(pitch, profile.yMinLimit + xAngle, profile.yMaxLimit + xAngle), angles.y, 0);
}

void PersonCamera::Orbit(Vec2 input, bool clamps) {
    // Time::Delta has no part in this, since the input is already the way moved in a frame. With
    // an xSpeed of 250, one unit turns the view by 5 degrees times the calculated sensitivity.
    const float factor = 0.02f * UISetting::CalcSensitivity(sensitivity);
    yaw_ += input.x * xSpeed * factor;
    pitch_ -= input.y * ySpeed * factor;
    if (clamps) pitch_ = ClampAngle(pitch_, profile.yMinLimit, profile.yMaxLimit);
}

// Takes off one full turn at most, so 365 becomes 5 before it is clamped.
float PersonCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

// How far back the camera can go and still see the target. The ray starts at the target itself: the corner of the grid
// nearest to it can lie in a wall ahead, or in the wall that a ladder is on, and pull the camera into the player's
// head.
float PersonCamera::FreeDistance(Quat rotation) const {
    const Ray ray{target->Position(), rotation * -kForward};
    float free = distance_;
    for (Vector3i block : BlockRay::RaycastAll(ray, distance_, false)) {
        // A ray can pass a listed block without a hit, which leaves the distance as it is.
        free = std::min(free, GameUtils::ToBounds(block).Hit(ray).value_or(free));
    }
    // With a distance of 5, a hit at 2.3 gives 1.9 and one at 0.5 gives 0.4; with nothing in the
    // way it is 4.6.
    return std::max(free - kWallGap, kWallGap);
}

void PersonCamera::MoveTo(Vec3 position) {
    constexpr float kLowestGlidePitch = -10;
    constexpr float kArrived = 0.025f;
    if (lerpDur_ <= 0) return object.SetPosition(position);

    const float share = Time::Delta() * 5;
    object.SetPosition(Lerp(object.Position(), position, share));
    // Orbit, which clamps the pitch, does not run during a glide; here a pitch below -10 is eased
    // up to it.
    if (pitch_ < kLowestGlidePitch) pitch_ = Lerp(pitch_, kLowestGlidePitch, share);
    const Vec3 left = glm::abs(position - object.Position());
    // Height does not count for the arrival. Once the glide is over, by place or by time, the next
    // frame sets the position exactly.
    lerpDur_ = left.x < kArrived && left.z < kArrived ? 0 : lerpDur_ - Time::Delta();
}

// Two parts ahead and one to the right, about 27 degrees to the right of the camera's look.
Vec3 PersonCamera::ShootingStance() const { return 2.0f * object.Forward() + object.Right(); }

void PersonCamera::AimArm() {
    SelfBody->SetActive(true);
    PlayerController::Instance->personDisplay->LockDirection(ShootingStance());
    // From -70 to 50, a pitch of -10 gives 0.5. The share is not clamped, since a pitch from
    // SetAngles can lie outside the limits.
    const float share = (pitch_ - profile.yMinLimit) / (profile.yMaxLimit - profile.yMinLimit);
    const Vec2 across = ikTarget->target->LocalPosition();
    ikTarget->target->SetLocalPosition({across, LerpUnclamped(yMinFire, yMaxFire, share)});
}

void PersonCamera::ShowBodyWhenFar() {
    PlayerController& controller = *PlayerController::Instance;
    const bool isFar = currentDist_ > kBodyShowsFrom;
    // Has to be asked before the next line changes whether the body is active.
    const bool appears = isFar && !SelfBody->IsActiveSelf();
    SelfBody->SetActive(isFar && !controller.isInCar);
    if (appears && controller.State() == PlayerController::MoveState::Fly) controller.OnMounts(false);
}
