// A bot's driver of a fighter. Each frame it picks where to run and when to swing, from what its fighter's volumes
// sense and a few waits: long ones make a bot stupid, short ones smart.
#pragma once

#include <deque>
#include <string>

#include "base/math.h"
#include "engine/scene/component.h"
#include "game/brawler/match/game_base.h"

namespace brawlix {

class BaseCharacter;
class IconDirectBot;

class EnemyCharacter : public Component {
public:
    // Goals of findNewTargetPos.
    static constexpr int kAnyGoal = -1, kRandomFighter = 0, kNearestFighter = 1, kMapPoint = 2;
    static constexpr double kSecondsBeforeBumpingAgain = 1;

    int mCountCharInRange = 0;
    int mCountCharNear = 0;
    bool mIsObjInRange = false;
    float limitWaitAtk = 0;
    float limitWaitFindNear = 0;
    int stateCollision = 0;  // 1 after a middle obstacle, 2 after the fence

    void InitBot(bool isStupid, std::string name, TYPE_MAP typeMap);
    // Once bots have fallen: `isLessChar` when few are left.
    void setBotSmart(bool isLessChar);
    void StartPlay();

    void findNewTargetPos(int typeFind, int typeCorner);
    void IncreaseCharInAtkRange() { ++mCountCharInRange; }
    void DecreaseCharInAtkRange() { mCountCharInRange = std::max(0, mCountCharInRange - 1); }
    void IncreaseCharNear() { ++mCountCharNear; }
    void DecreaseCharNear() { mCountCharNear = std::max(0, mCountCharNear - 1); }
    void checkObjInAtkRange() { mIsObjInRange = true; }

    void CloseShield();
    void AtkDone();
    void JumpDone();

    // Points the bot's arrow at it, from the player; true while the arrow shows.
    bool setDirectVsMain(Vec3 playerPosition);
    void hideDirect();
    void ClearBot();

    BaseCharacter& Fighter() const { return *baseChar; }
    bool IsStupid() const { return mIsBotStupid; }
    bool HasStarted() const { return mIsStartPlay; }
    const std::deque<Vec3>& Waypoints() const { return listTargetMove; }

    // Degrees from +x to (dx, dz), in (-180, 180]; 0 for a vector too short to tell.
    static float SignedAngle(float dx, float dz);

private:
    void AtCreation() override;
    void EachFrame() override;
    void AtContactBegin(const Contact& contact) override;
    void AtContactStay(const Contact& contact) override;
    void AtContactEnd(const Contact& contact) override;

    bool IsIdleBot() const { return !mIsStartPlay || mIsTutorial; }
    void ObjectRule(bool& move);
    void autoAtk();
    void autoMove();
    void delayBeforeFindNew();
    void Resense();
    void SteerTo(Vec3 target);
    // A waypoint closer than this is reached.
    float ArrivalReach() const;
    // Has a swing that breaks crates.
    bool CanBreak() const;
    bool findTargetChar(bool isNearest);
    void findTargetBack(const Object& obstacle);
    void checkAddSubPath();
    void createCoinWhenDie();
    int CountLiving() const;

    Ref<BaseCharacter> baseChar;
    std::deque<Vec3> listTargetMove;  // local positions in the arena
    Ref<IconDirectBot> directBot;
    float timeWaitAction = 0;
    float timeWaitTargetNear = 0;
    float timeWaitMove = 0;
    bool mIsStartPlay = false;
    bool mIsTutorial = false;
    bool mIsMapBonus = false;
    bool mIsBotStupid = false;
    double lastBump_ = 0;
};

}  // namespace brawlix
