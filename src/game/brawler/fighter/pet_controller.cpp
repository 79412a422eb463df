/*
 * Moves a pet by a queue of waypoints, always heading for the front one. Each frame first drops a
 * waypoint that has been reached, then lets the owner's distance or a hole decide the movement,
 * and otherwise wanders. Contacts and holes clear the queue and so override whatever the pet was
 * doing. InitPet must run first, as it supplies the owner and the start point and resets what an
 * earlier use left behind.
 */
#include "game/brawler/fighter/pet_controller.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/brawler/bots/enemy_character.h"
#include "game/brawler/fighter/arena_calls.h"

namespace brawlix {
namespace {

constexpr float kSpeedChangePerFrame = 0.5f;
constexpr float kHoleSpeedFactor = 1.3f;
constexpr float kLeastWanderStep = 1;
constexpr float kShrinkSeconds = 0.1f, kGrowSeconds = 0.2f;

}  // namespace

void PetController::InitPet(Object& owner, Object& startPoint, bool isDemo) {
    listTargetGo.clear();
    IsDemo = isDemo;
    mTransPlayer = owner;
    mTransInit = startPoint;
    if (isDemo) {
        object.SetParent(startPoint.Parent());
        object.SetRotation(startPoint.Rotation());
    } else {
        // A sibling of its owner and not a child, so that the owner's movement doesn't carry it
        // along.
        object.SetParent(owner.Parent());
        object.SetRotation(owner.Rotation());
    }
    object.SetPosition(startPoint.Position());
    object.SetLocalScale(startPoint.LocalScale());
    setLockConstraints(isDemo);
    currSpeedMove = SpeedMoveAround;
    posBeforeMove = object.Position();
    targetAngle = 0;
    IsFollowPlayer = IsCollisionObstancle = IsJumpByPlayer = false;
    // Forgetting the last state makes setAnim below really play Idle; it skips a state that is
    // already current.
    currStateAnim = Character_Anim::NONE;
    timeWaitIdle = Random::Range(1.0f, 2.0f);
    setAnim(Character_Anim::Idle);
}

void PetController::freePet() { arena::FreePet(*this); }

void PetController::setPlayerDie(Vec3 position) {
    // Without an owner EachFrame goes straight to Wander, and PickWaypoint centres on the stored
    // place.
    mTransPlayer = {};
    posPlayerDie = position;
}

void PetController::setLockConstraints(bool locked) {
    if (const Ref<PhysicsBody> body = object.Get<PhysicsBody>()) {
        // Even a free pet keeps its height and can't be tipped over by physics; setMove does the
        // turning.
        body->SetConstraints(locked ? Freeze::All : Freeze::PositionY | Freeze::Rotation);
    }
}

void PetController::setAnim(Character_Anim anim) {
    if (anim == currStateAnim) return;
    currStateAnim = anim;
    if (!mAnimPet) return;
    if (anim == Character_Anim::Run) {
        mAnimPet->Play("Walk");
    } else if (anim == Character_Anim::Idle) {
        mAnimPet->Play("Idle");
    }
}

void PetController::setIdle() {
    setAnim(Character_Anim::Idle);
    timeWaitIdle = Random::Range(1.0f, 2.0f);
}

// ---- Each frame

void PetController::EachFrame() {
    if (IsDemo) return;
    checkNearTarget();
    if (mTransPlayer && KeepUpWithOwner()) return;
    Wander();
}

bool PetController::KeepUpWithOwner() {
    const float step = Time::Delta();
    if (IsJumpByPlayer) {
        // At 6 units a second this makes 7.8 on the way to the hole. Once the queue is empty the
        // pet waits there, since returning true also holds off wandering.
        if (!listTargetGo.empty()) setMove(listTargetGo.front(), SpeedMoveFollow * kHoleSpeedFactor * step);
        return true;
    }
    distanceToTarget = Distance(object.Position(), mTransPlayer->Position());
    if (distanceToTarget > rangeCheckFollow) {
        // Guarantees a front waypoint for setMove below. The owner's place is a snapshot queued
        // behind any wander point still open, and while following, the next one is taken when the
        // queue has run empty.
        if (listTargetGo.empty() || (listTargetGo.size() == 1 && !IsFollowPlayer)) goAroundPlayer(true);
        timeWaitIdle = 0;
        IsFollowPlayer = true;
        // The change is per frame, not per second: from 4 to 6 takes four frames.
        currSpeedMove = std::min(SpeedMoveFollow, currSpeedMove + kSpeedChangePerFrame);
        setMove(listTargetGo.front(), currSpeedMove * step);
        return true;
    }
    // Following starts beyond 5 and ends within 2. In between, say at 4, the function returns
    // false and Wander walks on through the queue while slowing down, so the pet doesn't flip
    // between the two modes at one border.
    if (IsFollowPlayer && distanceToTarget <= distanceGoAround) {
        IsFollowPlayer = false;
        goAroundPlayer(false);
        return true;
    }
    return false;
}

void PetController::Wander() {
    const float step = Time::Delta();
    // A pause holds back both walking and choosing; goAroundPlayer sets the time to zero so that a
    // new waypoint is walked to at once.
    if (timeWaitIdle <= 0) {
        if (listTargetGo.empty()) {
            setWhenNearPlayer();
        } else {
            currSpeedMove = std::max(SpeedMoveAround, currSpeedMove - kSpeedChangePerFrame);
            setMove(listTargetGo.front(), currSpeedMove * step);
        }
        return;
    }
    timeWaitIdle -= step;
    if (timeWaitIdle <= 0 && listTargetGo.empty()) setWhenNearPlayer();
}

void PetController::checkNearTarget() {
    if (listTargetGo.empty()) return;
    const Ref<Collider> collider = object.Get<Collider>();
    // Reached means inside the collider's bounds, so a step needn't land exactly on the point.
    // Without a collider no waypoint is ever dropped.
    if (!collider || !collider->GetBounds().Contains(listTargetGo.front())) return;
    posBeforeMove = object.Position();
    listTargetGo.pop_front();
    // In a hole jump the waypoint was the hole, so the pet vanishes there by shrinking.
    if (!IsJumpByPlayer) return;
    setAnim(Character_Anim::Idle);
    TweenScale(object, 0.0f, kShrinkSeconds);
}

void PetController::setWhenNearPlayer() {
    // A draw of 0 or 1 brings a pause, a higher one another walk.
    if (Random::Range(0, 6) > 1) {
        goAroundPlayer(false);
    } else {
        setIdle();
    }
}

void PetController::goAroundPlayer(bool isPlayerMove) {
    timeWaitIdle = 0;
    listTargetGo.push_back(PickWaypoint(isPlayerMove));
}

Vec3 PetController::PickWaypoint(bool isPlayerMove) const {
    const Vec3 here = object.Position();
    // The order is the priority: the hole, then the owner to catch up with, then the way back from
    // an obstacle, and last a random point.
    if (IsJumpByPlayer && mTransInit) return {mTransInit->Position().x, here.y, mTransInit->Position().z};
    if (isPlayerMove && mTransPlayer) return {mTransPlayer->Position().x, here.y, mTransPlayer->Position().z};
    if (IsCollisionObstancle) return posBeforeMove;
    const Vec3 centre = mTransPlayer ? mTransPlayer->Position() : posPlayerDie;
    Vec3 point;
    // Draws again while the point is under 1 away. distanceGoAround has to leave room for that: at
    // 2 the square is 4 by 4 and there is always such a point, but at 0.5 with the pet in the
    // centre the corners are only 0.71 away and the loop would never end.
    do {
        point = {centre.x + Random::Range(-distanceGoAround, distanceGoAround), here.y,
                 centre.z + Random::Range(-distanceGoAround, distanceGoAround)};
    } while (Distance(point, here) < kLeastWanderStep);
    return point;
}

void PetController::setMove(Vec3 target, float step) {
    setAnim(Character_Anim::Run);
    const Vec3 here = object.Position();
    const Vec3 delta = target - here;
    // The -90 allows for a model that faces -z. A signed angle of 0 gives -90, which becomes 270.
    float yaw = -90 - EnemyCharacter::SignedAngle(delta.x, delta.z);
    if (yaw < 0) yaw += 360;
    targetAngle = yaw;
    object.SetEuler({0, yaw, 0});
    const float distance = Length(delta);
    // Already there: dividing by the distance would fail.
    if (distance <= 0) return;
    object.SetPosition({here.x + delta.x / distance * step, here.y, here.z + delta.z / distance * step});
}

// ---- Touching things, and holes

void PetController::AtContactBegin(const Contact&) {
    IsCollisionObstancle = true;
    // Drops the blocked path. While the contact lasts, the next wander waypoint is posBeforeMove,
    // where the pet last reached a waypoint or was set down.
    listTargetGo.clear();
    setIdle();
}

void PetController::JumpInByPlayer() {
    if (IsJumpByPlayer) return;
    IsJumpByPlayer = true;
    // Old waypoints must go first, or the pet would visit them before the hole. The flag is set by
    // now, so the new one is the start point.
    listTargetGo.clear();
    goAroundPlayer(false);
}

void PetController::JumpOutByPlayer() {
    if (!IsJumpByPlayer || !mTransInit) return;
    const Vec3 start = mTransInit->Position();
    object.SetPosition({start.x, object.Position().y, start.z});
    // The flag falls when the growing ends, so the pet stays put until it has its full size.
    TweenScale(object, 1.0f, kGrowSeconds).OnComplete([this] { IsJumpByPlayer = false; });
}

}  // namespace brawlix
