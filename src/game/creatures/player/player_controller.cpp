// The physics step: input, pushes, jumps and ladders.
#include "game/creatures/player/player_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/figure/person_display.h"
#include "game/creatures/figure/player_anim.h"
#include "game/creatures/figure/player_mounts.h"
#include "game/creatures/player/game_joystick.h"
#include "game/creatures/player/player.h"
#include "game/screens/sounds.h"
#include "game/startup/pages/popup_manager.h"
#include "game/world/block_world.h"
#include "game/world/editing/block_ray.h"
#include "game/world/props/hanging_items.h"

namespace {

constexpr Freeze kFree = Freeze::Rotation;
// Locks the height as well, so whatever should lift or drop the body must first go back to kFree.
constexpr Freeze kStanding = Freeze::Rotation | Freeze::PositionY;

constexpr float kBoostFactor = 2.75f;
constexpr float kClimbImpulse = 5;
constexpr float kHighestBounce = 3;
constexpr float kLeastSteering = 0.2f;  // below it, the stick neither climbs nor steps up
// About 1.73 long, so it passes the length test in GetClimbDir without any push on the stick.
constexpr Vec3 kAnyWay{1, 1, 1};

bool IsZero(Vec3 v) { return LengthSquared(v) < 1e-10f; }
bool IsZero(Vec2 v) { return IsZero(Vec3(v, 0)); }

// Keeps the viewer's tilt, so callers flatten the result where they need a level direction.
Vec3 AsSeenFrom(const Object& viewer, Vec2 input) { return input.y * viewer.Forward() + input.x * viewer.Right(); }

LayerMask SolidLayers() { return {"Ground", "CustomGround"}; }

bool BlockLiesAlong(const Ray& ray, float length) {
    Vector3i block;
    return BlockRay::Raycast(ray, block, length, true, true);
}

}  // namespace

void PlayerController::MovementSettings::UpdateDesiredTargetSpeed(Vec2 input, bool running) {
    if (IsZero(input)) return;
    // Any forward or backward part decides: (0.9, 0.1) moves at forwardSpeed, and strafeSpeed is
    // for a purely sideways push. Without input the last speed stays, which sliding relies on.
    currentTargetSpeed = input.y > 0 ? forwardSpeed : input.y < 0 ? backwardSpeed : strafeSpeed;
    if (running) currentTargetSpeed *= runMultiplier;
}

void PlayerController::AtCreation() {
    Instance = this;
    player_ = object.Get<Player>();
    body_ = object.Get<PhysicsBody>();
    collider_ = object.Get<Collider>();
}

void PlayerController::AtStart() { ShowMount(/*flying=*/false); }

void PlayerController::SetState(MoveState state) {
    // Keeps listeners from hearing of a change that is none.
    if (state == state_) return;
    state_ = state;
    body_->SetGravity(state != MoveState::Fly);
    if (state != MoveState::Fly) WalkSoundSource->pitch = state == MoveState::Run ? 1.25f : 1;
    UpdateCameraState();
    OnStateChanged.Raise(state);
}

void PlayerController::EachPhysicsStep() {
    if (!player_->isVisible || !BlockWorld::initialized || isInCar) return;
    // Comes first, because the push, the choice of step and the jump all depend on isGrounded_.
    GroundCheck(false);
    CheckWaterStatus();

    Vec2 input = GetInput();
    // On slide ground the last push is repeated, so the player keeps gliding after letting go.
    if (IsZero(input) && player_->IsSideGround()) input = lastInput_;
    if (!IsZero(input) && (isGrounded_ || advancedSettings.airControl)) {
        // Ends the step early, so a jump request and the velocity gathered in delta wait for a
        // later step.
        if (IsAttack()) return;
        Push(input);
    } else {
        Halt();
    }
    SetupAnimation();
    isGrounded_ ? StepOnGround(input) : StepInAir();

    // A request made in the air is dropped here too, and does not fire on landing.
    wantsJump_ = false;
    // Empties delta as it is applied, so that each change counts once.
    body_->AddVelocityChange(std::exchange(delta, {}));
    UpdateMoveDistance();
    CheckBackToVillageButton();
}

// The steering keys wait behind a popup, as the stick does under its backdrop.
Vec2 PlayerController::GetInput() {
    Vec2 input = Joystick ? Joystick->axis() : Vec2();
    // The stick goes before the keys, and both go before the axis for following a car. Any input
    // from the player ends the following.
    if (IsZero(input) && !PopupManager::HasPopup()) input = {Input::Axis("Horizontal"), Input::Axis("Vertical")};
    if (IsZero(input)) {
        input = followCarAxis_;
    } else {
        UnFollowCar();
    }
    movementSettings.UpdateDesiredTargetSpeed(input, state_ == MoveState::Run);
    return input;
}

Vec3 PlayerController::Feet() const {
    const Bounds bounds = collider_->GetBounds();
    return WithY(bounds.Center(), bounds.min.y);
}

void PlayerController::GroundCheck(bool isForce) {
    if (state_ == MoveState::Fly) {
        isGrounded_ = wasGrounded_ = false;
        // Flying counts as a jump, so coming down after it takes the landing branch below.
        isJumping_ = true;
        return;
    }
    // A body that has not moved keeps its last result, unless the caller forces a check.
    if (isForce || !IsZero(object.Position() - lastPosition_)) {
        wasGrounded_ = std::exchange(isGrounded_, player_->CheckGround());
    }
    // Only a landing that ends a jump or flight gets here; walking off a low edge does not.
    if (!wasGrounded_ && isGrounded_ && isJumping_) {
        isJumping_ = isClimbing_ = false;
        WalkSoundSource->loop = false;
        After(0.1f, [this] { OnCheckBlock(); });
    }
}

// ---- Pushing

void PlayerController::Push(Vec2 input) {
    // With a speed of 4 and the full boost of 2.75, pushing stops at a squared velocity of 44, so
    // at about 6.6 and not 11. Vertical speed counts towards that limit too.
    const float factor = PushFactor();
    const float speed = movementSettings.currentTargetSpeed;
    lastInput_ = input;
    PersonCamera& camera = *PersonCamera::Instance;
    // Normalized, so a stick pulled halfway pushes as hard as one pulled fully.
    const Vec3 push = Normalized(WithY(AsSeenFrom(camera.object, input), 0)) * factor * speed;
    camera.ResetTarget(0);
    if (!isFire) personDisplay->LockDirection(push);

    // The factor is not squared, so the top speed grows only with its root.
    if (LengthSquared(body_->Velocity()) < factor * speed * speed) {
        isClimbing_ = GetClimbDir(AsSeenFrom(object, input));
        // On the ground the height may be locked, and the climbing impulse would then have no
        // effect.
        if (isClimbing_) body_->SetConstraints(kFree);
        body_->AddImpulse(WithY(push, isClimbing_ ? kClimbImpulse : 0));
    }
    walking = true;
}

float PlayerController::PushFactor() {
    if (!isGrounded_) {
        // Leaving the ground loses the boost at once, and it has to build up again after landing.
        boostSpeed_ = 1;
        return state_ == MoveState::Fly ? advancedSettings.flyControlParam : advancedSettings.airControlParam;
    }
    const bool isBoosted = player_->IsBoostSpeedGround();
    // Moves a share of the way each step, with twice the rate going up as coming down, so a boost
    // builds faster than it fades.
    boostSpeed_ = Lerp(boostSpeed_, isBoosted ? kBoostFactor : 1, Time::kPhysicsStep * (isBoosted ? 10 : 5));
    return boostSpeed_;
}

void PlayerController::Halt() {
    // Stops the sideways motion once, in the first step without a push, and leaves a fall or jump
    // its vertical speed. Later steps leave the body alone.
    if (std::exchange(walking, false)) body_->SetVelocity(kUp * body_->Velocity().y);
}

void PlayerController::Fly() {
    body_->AddVelocityChange(kUp * advancedSettings.flyJump * (IsRideMounts() ? 4.0f : 1.0f));
}

// ---- On the ground

void PlayerController::StepOnGround(Vec2 input) {
    body_->drag = advancedSettings.drag;
    if (wantsJump_) {
        // Sets isJumping_, which keeps Stand from locking the height again in this same step.
        OnJump(movementSettings.jumpSpeed);
        bounce_ = 0;
        Sounds::PlayOneShot("jump", 0.5f);
    } else if (!isJumping_ && player_->IsJumpGround()) {
        Bounce();
    } else if (!isJumping_ && bounce_ > 0) {
        // OnUnJumpBlock looks again after the delay, so a player who is back on a bounce block or
        // jumping by then keeps the built-up height.
        After(0.25f, [this] { OnUnJumpBlock(); });
    }
    if (!isJumping_ && !isClimbing_) Stand();

    const Vec3 direction = AsSeenFrom(PersonCamera::Instance->object, input);
    // Comes after Stand, as StepUp has to release the height that Stand locks.
    if (autoJump && CheckAutoJump(direction)) StepUp(direction);
    if (!isJumping_ && !isClimbing_ && IsZero(input) && Length(body_->Velocity()) < 1) body_->Sleep();

    CheckHouseInBounds();
    CheckCarInBounds();
    FollowCar();
}

// The ground check succeeds a little above the ground, where the figure would be left hovering.
void PlayerController::Stand() {
    constexpr float kClearance = 0.01f;
    // The height is set once per landing; after that the lock holds it.
    if (body_->Constraints() == kStanding) return;
    const float feet = Feet().y;
    // Feet found at 12.08 are moved to 12.01: the nearest whole height plus the clearance.
    object.Move(kUp * (RoundToInt(feet) + kClearance - feet));
    body_->SetConstraints(kStanding);
}

void PlayerController::Jump() {
    // Refused within reach of a ladder or vine. Otherwise this only notes the request, and the
    // next physics step on the ground carries it out.
    if (wantsJump_ || isJumping_ || GetClimbDir(kAnyWay)) return;
    wantsJump_ = true;
    if (!IsRideMounts()) playerAnim->PlayAnimation(PlayerAnim::StateAnim::Jump);
}

bool PlayerController::CheckJump() const {
    return state_ != MoveState::Fly && !BlockLiesAlong({Feet() + kUp * 0.5f, kUp}, 0.3f);
}

void PlayerController::OnJump(float speed) {
    body_->drag = 0;
    body_->SetConstraints(kFree);
    // Replaces the vertical speed and does not add to it, so a jump is equally strong whatever the
    // body did before.
    body_->SetVelocity(WithY(body_->Velocity(), speed));
    isJumping_ = true;
}

void PlayerController::Bounce() {
    // The first bounce has half the normal jump speed, the second all of it, and from the sixth on
    // it stays at three times.
    bounce_ = std::min(bounce_ + 0.5f, kHighestBounce);
    OnJump(bounce_ * movementSettings.jumpSpeed);
    Sounds::PlayOneShot("jump_block", 0.5f);
}

void PlayerController::OnUnJumpBlock() {
    if (!player_->IsJumpGround() && !isJumping_) bounce_ = 0;
}

// Whether something is in the way of the feet, with room to stand on top of it.
bool PlayerController::CheckAutoJump(Vec3 dir) const {
    constexpr float kReach = 0.85f;
    if (Length(dir) < kLeastSteering) return false;
    auto isBlockedAt = [&](float height) {
        const Ray ray{Feet() + kUp * height, Normalized(WithY(dir, 0))};
        return BlockLiesAlong(ray, kReach) || BlockRay::PhysicRaycast(ray, kReach, SolidLayers());
    };
    // A block one high stops the ray at 0.4 and clears the other two, so it is stepped on. A wall
    // two high stops the one at 1.4, and a low ceiling can stop the one at 2.3.
    return isBlockedAt(0.4f) && !isBlockedAt(1.4f) && !isBlockedAt(2.3f);
}

void PlayerController::StepUp(Vec3 direction) {
    // isJumping_ keeps the rest of this step from putting the body to sleep.
    wantsJump_ = isJumping_ = true;
    body_->SetConstraints(kFree);
    // Normalizing leaves only the sign of the dot product, so the horizontal speed is at most 1
    // however fast the player came.
    body_->SetVelocity(WithY(Normalized(direction * Dot(body_->Velocity(), direction)), autoJumpSpeed));
}

// ---- In the air

void PlayerController::StepInAir() {
    body_->SetConstraints(kFree);
    if (state_ == MoveState::Fly) {
        body_->drag = advancedSettings.drag;
    } else if (isClimbing_) {
        body_->drag = advancedSettings.drag / 3;
    } else {
        body_->drag = 0;
        // Catches a ladder in passing, even with the stick at rest. Once climbing, this branch is
        // skipped, and Push or a landing decides when it ends.
        isClimbing_ = GetClimbDir(kAnyWay);
    }
    // True just after the player walks off an edge without a jump.
    if (wasGrounded_ && !isJumping_) StickToGroundHelper();
}

void PlayerController::StickToGroundHelper() {
    const float y = object.Position().y;
    // The difference is scaled by the short physics step, so the vertical speed becomes almost
    // zero and the fall begins gently.
    body_->SetVelocity(WithY(body_->Velocity(), (RoundToInt(y) - y) * Time::kPhysicsStep));
}

// Whether a ladder or a vine is in reach, and not behind a wall. Only the length of `dir` matters.
bool PlayerController::GetClimbDir(Vec3 dir) const {
    if (Length(dir) < kLeastSteering) return false;
    // The box is centred one above the feet, and only the first collider found is considered.
    const auto near = Physics::OverlapBox(Feet() + kUp, {0.6f, 1, 0.6f}, {}, {"CustomGround"});
    if (near.empty()) return false;
    const Object& rungs = near.front()->object;
    if (!rungs.Get<Climbable>()) return false;

    // Level with the rungs, so the ray runs flat. It must hit the ladder's own collider first; a
    // wall in between would be hit instead.
    const Vec3 from = WithY(Feet(), rungs.Position().y);
    const auto hit = Physics::Raycast({from, Normalized(rungs.Position() - from)}, 1, SolidLayers());
    return hit && hit->collider == near.front();
}
