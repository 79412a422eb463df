/*
 * Drives one computer-controlled fighter by choosing when it swings and where it walks, and
 * passing both on to its BaseCharacter. The places to go wait in listTargetMove, the next one in
 * front: autoMove steers to it and drops it on arrival, and findNewTargetPos or findTargetBack
 * refills the list. Bumping into things interrupts this; stateCollision is then 1 for an obstacle
 * and 2 for the fence. InitBot comes first, StartPlay then takes an arrow and sets the first goal,
 * and ClearBot gives the arrow back and removes the driver.
 */
#include "game/brawler/bots/enemy_character.h"

#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/fighter/attack_range.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/hud/parent_bot_direct.h"
#include "game/startup/modes/application_manager.h"

namespace brawlix {
namespace {

constexpr int kCrowd = 4;  // from this many living fighters on, bots pick fighters as goals
constexpr int kFirstLevelWithPets = 5;

bool OnLayer(const Object& other, const char* layer) { return other.GetLayer() == Layer(layer); }

}  // namespace

// The angle in degrees on the ground plane, from +x towards +z: (1, 0) gives 0, (0, 1) gives 90
// and (-1, 0) gives 180. A vector of almost no length gives 0.
float EnemyCharacter::SignedAngle(float dx, float dz) {
    if (dx * dx + dz * dz < 1e-30f) return 0;
    return kRadiansToDegrees * std::atan2(dz, dx);
}

void EnemyCharacter::AtCreation() { baseChar = object.Get<BaseCharacter>(); }

void EnemyCharacter::InitBot(bool isStupid, std::string name, TYPE_MAP typeMap) {
    directBot = {};
    mIsBotStupid = isStupid;
    mIsMapBonus = typeMap == TYPE_MAP::BONUS;
    mIsTutorial = typeMap == TYPE_MAP::TUTORIAL;
    stateCollision = mCountCharInRange = mCountCharNear = 0;
    timeWaitAction = timeWaitTargetNear = 0;
    mIsObjInRange = false;
    baseChar->InitChar();
    if (mIsMapBonus) {
        object.SetLocalScale(object.LocalScale() * Random::Range(1.0f, 2.2f));
    } else {
        baseChar->SelectWeapon(Type_Job::None);
    }
    baseChar->setBotChar(*this, true);
    baseChar->changeTexture(arena::BotSkin());
    baseChar->changeName(std::move(name));
    if (!mIsTutorial) {
        baseChar->setItemHat(arena::BotHat());
        // A pet needs all three: a draw of 0, a high enough level and the right game.
        if (Random::Range(0, 3) == 0 && PrefsBrawlix::LevelGame() >= kFirstLevelWithPets &&
            ApplicationManager::isGameYorvent()) {
            baseChar->setItemPet(arena::BotPet());
        }
    }
    const float wait = Constant::timeWaitAtkChar, retarget = Constant::timeWaitChangeTarget;
    if (isStupid) {
        // A stupid bot's wait is multiplied, the other's only shifted. From a base of 1 second
        // they would get 2.5 to 4.5 and 0.7 to 1.2 seconds.
        limitWaitAtk = wait * Random::Range(2.5f, 4.5f);
        limitWaitFindNear = retarget + Random::Range(3.0f, 4.0f);
    } else {
        limitWaitAtk = wait + Random::Range(-0.3f, 0.2f);
        limitWaitFindNear = retarget + Random::Range(-0.5f, 0.5f);
    }
}

// Changes the limits but not the running timers, so a bot that has already waited longer than its
// new limit can act on the next frame.
void EnemyCharacter::setBotSmart(bool isLessChar) {
    mIsBotStupid = false;
    const float wait = Constant::timeWaitAtkChar, retarget = Constant::timeWaitChangeTarget;
    if (isLessChar) {
        // Few are left, and all of them hunt.
        limitWaitAtk = wait + Random::Range(-0.5f, -0.1f);
        limitWaitFindNear = retarget + Random::Range(-0.8f, -0.3f);
    } else {
        limitWaitAtk = wait + Random::Range(-0.5f, 0.3f);
        limitWaitFindNear = retarget + Random::Range(-0.5f, 0.5f);
    }
}

void EnemyCharacter::StartPlay() {
    mIsStartPlay = true;
    directBot = arena::TakeBotArrow();
    // A tutorial bot gets its arrow, but its fighter is not started and it has no goal yet.
    if (mIsTutorial) return;
    baseChar->StartPlay();
    findNewTargetPos(kMapPoint, -1);
}

// ---- Deciding, each frame

void EnemyCharacter::EachFrame() {
    if (IsIdleBot() || !arena::FightIsOn()) return;
    const float step = Time::Delta();
    bool move = true;
    // On a bonus level bots only move. Elsewhere a fighter in range comes first, then an object in
    // range, and only with neither does the bot think of a new target nearby.
    if (!mIsMapBonus) {
        if (mCountCharInRange > 0) {
            if (timeWaitAction >= limitWaitAtk) {
                timeWaitAction = 0;
                autoAtk();
                move = false;
            } else if (mIsObjInRange) {
                // Fighter and object share one timer, so with both in range the shorter limit
                // decides. With limits of 2 and 1 seconds, the swing comes just after 1.
                ObjectRule(move);
            } else {
                timeWaitAction += step;
            }
        } else if (mIsObjInRange) {
            ObjectRule(move);
        } else if (mCountCharNear >= 1) {
            if (timeWaitTargetNear >= limitWaitFindNear) {
                findNewTargetPos(kNearestFighter, -1);
                timeWaitTargetNear = 0;
            } else {
                timeWaitTargetNear += step;
            }
        }
    }
    // A pause holds back walking only; the swings above are decided regardless. Walking resumes on
    // the frame after the time has run out.
    if (timeWaitMove > 0) {
        timeWaitMove -= step;
    } else if (move) {
        autoMove();
    }
}

void EnemyCharacter::ObjectRule(bool& move) {
    if (timeWaitAction > Constant::timeWaitAtkObj) {
        autoAtk();
        // The frame that swings does not steer as well.
        move = false;
        timeWaitAction = 0;
    } else {
        timeWaitAction += Time::Delta();
    }
}

void EnemyCharacter::autoAtk() {
    // A request during a running swing is dropped, though the callers start their wait again
    // either way.
    if (!baseChar->IsAttacking && !mIsMapBonus) baseChar->setAttack();
}

void EnemyCharacter::autoMove() {
    if (listTargetMove.empty()) findNewTargetPos(kAnyGoal, -1);
    if (!listTargetMove.empty()) {
        if (Distance(object.LocalPosition(), listTargetMove.front()) < ArrivalReach()) {
            listTargetMove.pop_front();
            // Only the end of the whole path brings a pause and a new goal; after a corner on the
            // way, the bot goes straight on to the next point.
            if (listTargetMove.empty()) {
                delayBeforeFindNew();
                // A bot that is still at the fence must get away from it first, so this comes
                // before its usual taste in goals.
                if (stateCollision == 2) {
                    findNewTargetPos(kMapPoint, 1);
                } else if (mIsBotStupid) {
                    findNewTargetPos(kMapPoint, -1);
                } else if (CountLiving() >= kCrowd) {
                    findNewTargetPos(kRandomFighter, -1);
                } else {
                    findNewTargetPos(kAnyGoal, -1);
                }
            }
        }
    }
    if (!listTargetMove.empty()) SteerTo(listTargetMove.front());
}

bool EnemyCharacter::CanBreak() const {
    const Type_Job job = baseChar->Job();
    return job != Type_Job::None && job != Type_Job::Bomberman;
}

// Half the body's width, so a bot 1.4 wide has arrived within 0.7 of its goal. Bigger bots arrive
// from further off.
float EnemyCharacter::ArrivalReach() const {
    const Ref<Collider> body = object.Get<Collider>();
    return body ? body->GetBounds().Size().x / 2 : 0.5f;
}

void EnemyCharacter::SteerTo(Vec3 target) {
    const Vec3 delta = target - object.LocalPosition();
    // The fighter's angles run the other way round from SignedAngle: a target straight along +z
    // gives 90 and is passed on as -90.
    baseChar->setMove(-SignedAngle(delta.x, delta.z));
}

void EnemyCharacter::delayBeforeFindNew() {
    baseChar->stopMove();
    timeWaitMove = Random::Range(0.3f, 0.6f);
}

int EnemyCharacter::CountLiving() const { return static_cast<int>(arena::LivingFighters().size()); }

// ---- What the fighter tells

void EnemyCharacter::CloseShield() {
    // While the bot is held up by an obstacle or the fence, its way out must not be replaced.
    if (stateCollision <= 0) findNewTargetPos(mIsBotStupid ? kMapPoint : kRandomFighter, -1);
}

void EnemyCharacter::AtkDone() {
    timeWaitAction = timeWaitTargetNear = 0;
    // The counts are cleared before Resense, which has the volumes report their overlaps afresh.
    // Clearing them afterwards could wipe out what was just counted.
    mCountCharInRange = mCountCharNear = 0;
    mIsObjInRange = false;
    Resense();
    if (stateCollision == 2) {
        findNewTargetPos(kMapPoint, 1);
    } else if (CountLiving() < kCrowd) {
        // Here the size of the crowd is asked before mIsBotStupid, unlike in autoMove: with three
        // fighters left, a stupid bot may go for fighters too.
        findNewTargetPos(kAnyGoal, -1);
    } else if (mIsBotStupid) {
        findNewTargetPos(kMapPoint, -1);
    } else {
        findNewTargetPos(kRandomFighter, -1);
    }
}

void EnemyCharacter::Resense() {
    // A volume switched off ends nothing, and switched on again begins with all that it overlaps: what is still in
    // reach is counted anew, or the bot would press against a fighter that outlived its swing and never swing again.
    auto again = [](const Component* volume) {
        // A volume that is off stays off.
        if (!volume || !volume->object.IsActiveSelf()) return;
        volume->object.SetActive(false);
        volume->object.SetActive(true);
    };
    again(baseChar->mRangeAttackCtrl.Get());
    again(baseChar->mNearRangeCtrl.Get());
}

void EnemyCharacter::JumpDone() {
    // With three living fighters any goal will do. With four or more, a stupid bot picks a point
    // on the map and the others pick a fighter.
    const int goal = CountLiving() < kCrowd ? kAnyGoal : mIsBotStupid ? kMapPoint : kRandomFighter;
    findNewTargetPos(goal, -1);
}

// ---- Goals

void EnemyCharacter::findNewTargetPos(int typeFind, int typeCorner) {
    if (IsIdleBot()) return;
    listTargetMove.clear();
    if (mIsMapBonus) typeFind = kMapPoint;
    if (typeFind < 0) {
        // A draw of 0 means a random fighter, 1 the nearest one, and anything else a point on the
        // map.
        const int draw = Random::Range(0, 4);
        typeFind = draw == 0 ? kRandomFighter : draw == 1 ? kNearestFighter : kMapPoint;
    }
    if (typeFind != kMapPoint) findTargetChar(typeFind == kNearestFighter);
    // Also the fallback when no other fighter is left, so the list is not empty after this line.
    if (listTargetMove.empty()) listTargetMove.push_front(arena::MapPoint(typeCorner, object.LocalPosition()));
    checkAddSubPath();
}

bool EnemyCharacter::findTargetChar(bool isNearest) {
    std::vector<Ref<BaseCharacter>> others = arena::LivingFighters();
    // The bot itself has to go, or it would be its own nearest fighter, at distance 0.
    std::erase_if(others, [&](const Ref<BaseCharacter>& fighter) { return fighter == baseChar; });
    if (others.empty()) return false;
    Ref<BaseCharacter> goal = others.front();
    if (isNearest) {
        const Vec3 here = object.LocalPosition();
        float nearest = Distance(here, goal->object.LocalPosition());
        for (const Ref<BaseCharacter>& fighter : others) {
            const float distance = Distance(here, fighter->object.LocalPosition());
            if (distance < nearest) nearest = distance, goal = fighter;
        }
    } else {
        goal = Random::Pick(others);
    }
    // This is where the fighter stands now. The bot does not follow it until a new goal is chosen.
    listTargetMove.push_front(goal->object.LocalPosition());
    return true;
}

// Puts corners of the central obstacle in front of a goal that lies behind it. The list [goal]
// becomes [corner, goal] if the crossing is 2, and [corner, second corner, goal] for other
// crossings but 0, as long as two corners are found each time.
void EnemyCharacter::checkAddSubPath() {
    if (!arena::HasCentralObstacle() || listTargetMove.empty()) return;
    const Vec3 here = object.LocalPosition();
    const Vec3 goal = listTargetMove.front();
    const int crossing = arena::CrossesCentre(here, goal);
    if (crossing == 0) return;
    const std::vector<Vec3> corners = arena::CornersNear(here);
    if (corners.size() < 2) return;
    // Of the two corners near the bot, the one nearer to the goal makes the shorter way round.
    const Vec3 first = Distance(corners[0], goal) < Distance(corners[1], goal) ? corners[0] : corners[1];
    listTargetMove.push_front(arena::PointNearCorner(first));
    if (crossing == 2) return;
    const Vec3 detour = listTargetMove.front();
    const std::vector<Vec3> next = arena::CornersNear(detour);
    if (next.size() < 2) return;
    // The second corner should share an x or z with the detour, so that the bot walks along a
    // side. From (3, 0, 3), a first candidate (3, 0, -3) is taken; for (-3, 0, -3) the other one
    // is.
    const bool lined = next[0].x == detour.x || next[0].z == detour.z;
    listTargetMove.insert(listTargetMove.begin() + 1, arena::PointNearCorner(lined ? next[0] : next[1]));
}

void EnemyCharacter::findTargetBack(const Object& obstacle) {
    if (IsIdleBot()) return;
    listTargetMove.clear();
    const Vec3 bot = object.Position();
    const Vec3 from = obstacle.Position();
    const Vec3 here = object.LocalPosition();
    // Drawn again while it would count as reached at once, as it may for a big bot: that one would turn straight back
    // to the goal behind the obstacle and press against it for good.
    constexpr int kDraws = 8;
    Vec3 goal;
    for (int draw = 0; draw < kDraws; ++draw) {
        // A step straight away from the obstacle. With the obstacle at x 0 and the bot at x 2, a
        // factor of 1.5 gives 3 - 2 = 1 further out, and 2.2 gives 2.4. The next line scatters it
        // by up to 3 on both axes.
        const Vec3 away = from + (bot - from) * Random::Range(1.5f, 2.2f) - bot;
        goal = {here.x + away.x + Random::Range(-3.0f, 3.0f), 0, here.z + away.z + Random::Range(-3.0f, 3.0f)};
        // If all eight draws are too near, the last one is used.
        if (Distance(goal, here) >= ArrivalReach()) break;
    }
    listTargetMove.push_back(goal);
}

// ---- Bumping into things

void EnemyCharacter::AtContactStay(const Contact& contact) {
    // Still pressing against an obstacle or the fence a while after it bumped into it, as a big bot may whose way out
    // leads back in, or against a crate that it cannot break: it backs off again.
    const Object& other = contact.other.object;
    // A crate counts only for a bot that cannot break it; the others are meant to stay and swing.
    const bool crate = OnLayer(other, Constant::layerBreakableObj) && (mIsMapBonus || !CanBreak());
    if (!crate && !OnLayer(other, Constant::layerObstacleMid) && !OnLayer(other, Constant::layerObstacleBound)) return;
    if (timeWaitMove > 0 || Time::Now() - lastBump_ < kSecondsBeforeBumpingAgain) return;
    AtContactBegin(contact);
}

void EnemyCharacter::AtContactBegin(const Contact& contact) {
    if (IsIdleBot() || baseChar->IsDead()) return;
    // Any new contact restarts the time that AtContactStay waits before it backs off again.
    lastBump_ = Time::Now();
    const Object& other = contact.other.object;
    if (OnLayer(other, Constant::layerObstacleMid)) {
        stateCollision = 1;
        delayBeforeFindNew();
        findTargetBack(other);
    } else if (OnLayer(other, Constant::layerObstacleBound)) {
        stateCollision = 2;
        delayBeforeFindNew();
        findNewTargetPos(kMapPoint, 1);
    } else if (OnLayer(other, Constant::layerBreakableObj)) {
        delayBeforeFindNew();
        // A bot that cannot swing at it, on a bonus level or with bombs, goes round it.
        if (mIsMapBonus || !CanBreak()) {
            findTargetBack(other);
        } else {
            const Vec3 delta = other.Position() - object.Position();
            // Only turns the bot towards the crate. Its goals stay, so it walks on to them after
            // the pause.
            baseChar->setAngle(-SignedAngle(delta.x, delta.z));
        }
    }
}

void EnemyCharacter::AtContactEnd(const Contact& contact) {
    const Object& other = contact.other.object;
    if (stateCollision != 0 &&
        (OnLayer(other, Constant::layerObstacleBound) || OnLayer(other, Constant::layerBreakableObj))) {
        stateCollision = 0;
    }
}

// ---- The arrow, and the end

bool EnemyCharacter::setDirectVsMain(Vec3 playerPosition) {
    if (!directBot) return false;
    const Vec3 delta = object.LocalPosition() - playerPosition;
    // The angle runs from the player to the bot: a bot at the player's +z side gives 90. It is set
    // before the arrow is shown, so that an old direction does not appear.
    arena::PointArrow(*directBot, SignedAngle(delta.x, delta.z));
    if (!baseChar->checkInCamView() && !baseChar->IsDead() && mIsStartPlay) {
        directBot->show();
        return true;
    }
    directBot->hide();
    return false;
}

void EnemyCharacter::hideDirect() {
    if (directBot) directBot->hide();
}

void EnemyCharacter::ClearBot() {
    // The coins need the fighter's place and parent, so they come before the driver is removed.
    if (mIsMapBonus) createCoinWhenDie();
    // A bot that never started has no arrow to give back.
    if (directBot) arena::FreeArrow(*directBot);
    // Once given back, the arrow may go to another bot, so this one must not keep hold of it.
    directBot = {};
    // At once: the pool may hand the fighter to a new driver in this same frame.
    RemoveNow();
}

void EnemyCharacter::createCoinWhenDie() {
    // The coins are dropped into the fighter's parent, so without one there are none.
    if (!object.Parent()) return;
    arena::DropCoins(*object.Parent(), object.Position(), Random::Range(6, 13));
}

}  // namespace brawlix
