// Moves the player's body: walking, running, flying, jumping, climbing and swimming, by the stick or the keys and
// relative to the camera. It also holds the gun's pose and the player's dealings with the city's houses, cars and
// people.
#pragma once

#include <optional>
#include <string_view>

#include "base/color.h"
#include "base/event.h"
#include "base/math.h"
#include "engine/scene/component.h"

class AINpc;
class AudioSource;
class Collider;
class GameJoystick;
class Gun;
class HousePoint;
class ParticleSystem;
class PersonDisplay;
class PhysicsBody;
class Player;
class PlayerAnim;
class PlayerCar;
class PlayerMounts;
class TrafficCar;

// What the player can do with a city character.
enum class InteractState { None, Kiss, Clasp, Hug };

class PlayerController : public Component {
public:
    enum class MoveState { Walk, Run, Fly };

    struct MovementSettings {
        float forwardSpeed = 8;
        float backwardSpeed = 4;
        float strafeSpeed = 4;
        float runMultiplier = 2;
        float jumpSpeed = 30;
        float currentTargetSpeed = 8;  // chosen by the last input

        void UpdateDesiredTargetSpeed(Vec2 input, bool running);
    };

    struct AdvancedSettings {
        bool airControl = false;
        float airControlParam = 0.3f;  // the share of the push that is left in the air
        float flyControlParam = 1.3f;
        float drag = 5;
        float flyJump = 4;
    };

    static inline Ref<PlayerController> Instance;

    // Set by the template.
    Ref<ParticleSystem> breedingParticle;
    Ref<AudioSource> WalkSoundSource;
    Ref<PlayerMounts> playerMounts;
    Ref<PersonDisplay> personDisplay;
    Ref<PlayerAnim> playerAnim;
    Ref<Gun> crGun;
    MovementSettings movementSettings;
    AdvancedSettings advancedSettings;
    bool autoJump = true;
    float autoJumpSpeed = 0;
    float radiusCheckCar = 0;
    Color fogColor;  // under water

    // Set by the HUD.
    Ref<GameJoystick> Joystick;
    Vec3 delta;  // a change of velocity, applied once at the next physics step

    // For others to read.
    bool walking = false;
    bool isSwimming = false;    // there is water at the feet
    bool isUnderwater = false;  // the camera is
    bool isFire = false;
    bool isInCar = false;
    Ref<PlayerCar> currentCar;

    // ---- Moving

    MoveState State() const { return state_; }
    void SetState(MoveState state);
    Event<MoveState> OnStateChanged;

    void SetJoystick(Ref<GameJoystick> joystick) { Joystick = std::move(joystick); }
    void Jump();
    // Whether there is room to jump off a block that is put where the player stands.
    bool CheckJump() const;
    // One push upwards.
    void Fly();
    // Unless forced, it looks again only when the body has moved.
    void GroundCheck(bool isForce);
    bool IsGround() const { return isGrounded_; }
    bool IsWalking() const { return walking; }

    void SetWalkClip(std::string_view soundName);
    void RemoveWalkSoundClip();

    // ---- Riding

    static bool isRide();
    static void SetRide(bool ride);
    // Whether riding is on, there is a mount for the present way of moving and no conversation runs.
    bool IsRideMounts() const;
    // Shows or hides the mount; a player who has none can be offered one.
    void OnMounts(bool isShowPopup);
    void UpdateCameraState();
    void OnFly() { ShowMount(/*flying=*/true); }
    void OnUnFly() { ShowMount(/*flying=*/false); }

    // ---- Shooting: the fire button goes down, and up

    void ActionAttack();
    void FreeAttackAction();
    bool IsAttack() const;

    // ---- The city

    void ViewHouse();
    void RefreshHouseNode();

    // Starts the walk to the car in reach, or gets out.
    void CarRobbery();
    void OnJoinCar(PlayerCar& selectCar);
    void UnJoinCar();
    void UnFollowCar();

    void NpcInteract(AINpc& aiNpc);
    // False when the player is busy with another pose.
    bool Interaction(InteractState state, Component& aiNpc);
    void UnInteraction();

private:
    void AtCreation() override;
    void AtStart() override;
    void EachPhysicsStep() override;
    void AtDestruction() override;

    Vec2 GetInput();
    void Push(Vec2 input);
    float PushFactor();
    void Halt();
    void StepOnGround(Vec2 input);
    void StepInAir();
    void Stand();
    void OnJump(float speed);
    void Bounce();
    void OnUnJumpBlock();
    void StepUp(Vec3 direction);
    void StickToGroundHelper();
    bool GetClimbDir(Vec3 dir) const;
    bool CheckAutoJump(Vec3 dir) const;
    // The middle of the collider's underside.
    Vec3 Feet() const;

    void CheckWaterStatus();
    void SetupAnimation();
    void OnCheckBlock();
    void UpdateMoveDistance();
    void CountMetre() const;
    void CheckBackToVillageButton();
    void ShowMount(bool flying);

    void OnFireAction();
    Routine EndAttack();

    void CheckHouseInBounds();
    void CheckCarInBounds();
    void FollowCar();

    Ref<Player> player_;
    Ref<PhysicsBody> body_;
    Ref<Collider> collider_;

    MoveState state_ = MoveState::Walk;
    bool isGrounded_ = false;
    bool wasGrounded_ = false;
    bool wantsJump_ = false;  // in this physics step
    bool isJumping_ = false;  // or flying, until the landing
    bool isClimbing_ = false;
    float bounce_ = 0;  // the share of a jump that the last bounce had
    float boostSpeed_ = 1;
    Vec2 lastInput_;

    Vec3 lastPosition_;
    float uncountedDistance_ = 0;  // towards the next metre of the quests
    float moveDistance_ = 0;
    float lastShowBackVillage_ = 0;  // moveDistance_ when that button last came or went
    Vec3 lastNearClipPos_;
    double lastPlaySound_ = 0;
    int lastVoxelIndex_ = 0;

    double lastFireTime_ = 0;
    RoutineHandle freeAttack_;

    Ref<HousePoint> firstHouse_;
    Ref<PlayerCar> firstCar_;
    bool isCarRobbery_ = false;            // walking to firstCar_
    std::optional<float> carWalkFrom_;     // the nearer door's distance as the walk began
    std::optional<bool> carWalkLeftDoor_;  // the far door, left or not, once the near one was found blocked
    struct {
        Vec3 position;
        double time = 0;
    } carWalkMark_;            // where the walk last got on, and when
    Ref<TrafficCar> heldCar_;  // firstCar_ while it waits in the traffic for the walk
    Vec2 followCarAxis_;
};
