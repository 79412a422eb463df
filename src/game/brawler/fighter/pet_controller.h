// A pet. It wanders round its fighter, runs after it, goes along through holes, and lingers where it was knocked out.
// In the shop's preview it stands still. A pet faces -z.
#pragma once

#include <deque>

#include "base/math.h"
#include "engine/scene/component.h"
#include "game/brawler/fighter/character_anim.h"

class Animator;

namespace brawlix {

class PetItem;

class PetController : public Component {
public:
    Ref<Animator> mAnimPet;  // with the states "Idle" and "Walk"
    Ref<PetItem> petItem;    // whose pool it came from
    float rangeCheckFollow = 5;
    float distanceGoAround = 2;
    float SpeedMoveAround = 4;
    float SpeedMoveFollow = 6;

    void InitPet(Object& owner, Object& startPoint, bool isDemo);
    void freePet();
    void setPetItem(const Ref<PetItem>& item) { petItem = item; }

    void setPlayerDie(Vec3 position);
    void JumpInByPlayer();
    void JumpOutByPlayer();

    void setLockConstraints(bool locked);
    void setAnim(Character_Anim anim);
    // For a second or two.
    void setIdle();

private:
    void EachFrame() override;
    void AtContactBegin(const Contact&) override;
    void AtContactEnd(const Contact&) override { IsCollisionObstancle = false; }

    // False when the owner leaves the pet free to wander.
    bool KeepUpWithOwner();
    void Wander();
    void checkNearTarget();
    void setWhenNearPlayer();
    void goAroundPlayer(bool isPlayerMove);
    Vec3 PickWaypoint(bool isPlayerMove) const;
    void setMove(Vec3 target, float step);

    Ref<Object> mTransPlayer;  // empty once the owner is out
    Ref<Object> mTransInit;
    std::deque<Vec3> listTargetGo;
    Vec3 posBeforeMove, posPlayerDie;
    Character_Anim currStateAnim = Character_Anim::NONE;
    float timeWaitIdle = 0;
    float distanceToTarget = 0;  // from its owner, when last measured
    float targetAngle = 0;
    float currSpeedMove = 0;
    bool IsDemo = false;
    bool IsFollowPlayer = false;
    bool IsCollisionObstancle = false;
    bool IsJumpByPlayer = false;
};

}  // namespace brawlix
