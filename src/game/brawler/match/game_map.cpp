/*
 * Sets up an arena, answers the bots' questions about its grid, and runs the holes that carry
 * fighters across it. Creation measures the grid from the land's collider, and the start then lays
 * out the holes, completes the crates, builds the grid points and asks for ad boards. Bot queries
 * snap a position to its nearest grid point and reason from the signs and zeros of that point, so
 * the points must be built first. Holes are linked in pairs, and each gathers fighters through its
 * trigger while a routine sends them on.
 */
#include "game/brawler/match/game_map.h"

#include <algorithm>

#include "base/random.h"
#include "engine/physics/collider.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/brawler/companions/breakable_obj.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/match/camera_ctrl.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/match/pooling_object.h"

namespace brawlix {
namespace {

// A hole pair comes up one time in two, and then one or two of them.
constexpr int kFewestHolePairs = -1;
constexpr int kMostHolePairs = 2;
constexpr float kJitter = 0.1f;
constexpr const char* kBoardPlacement = "brawlix";
constexpr float kBoardClickReach = 80;

Vec3 Flat(Vec3 position) { return {position.x, 0, position.z}; }

std::vector<Ref<Object>> ChildrenOf(const Ref<Object>& parent) {
    return parent ? parent->Children() : std::vector<Ref<Object>>{};
}

// The collider may sit on a child of the fighter, hence the search up through its parents.
Ref<BaseCharacter> FighterOf(const Collider& collider) {
    if (collider.object.GetLayer() != Layer(Constant::layerPlayer)) return {};
    return collider.object.GetInParents<BaseCharacter>();
}

}  // namespace

// ---- GameMap

void GameMap::AtCreation() {
    if (colliderLandMap && LandInitCharacter) {
        const Vec3 extent = colliderLandMap->GetBounds().HalfSize();
        const Vec3 scale = LandInitCharacter->LocalScale();
        // The bounds are in world units, so dividing by the land's scale makes the grid local to
        // it. A land 30 wide has a half size of 15: at scale 1 the grid reaches 10 from the
        // middle, at scale 2 it reaches 5.
        CornerMap = {2 * extent.x / (3 * scale.x), 0, 2 * extent.z / (3 * scale.z)};
    }
    if (TransfPosInit) TransfPosInit->SetActive(false);
}

void GameMap::AtStart() {
    setTeleportHoleToMap();
    for (const Ref<Object>& crate : ListBreakObj) {
        // A crate that already has the component keeps it, so none gets a second.
        if (crate && !crate->Get<BreakableObj>()) crate->Add<BreakableObj>();
    }
    getListCornerPos();
    RequestAdBoards();
}

void GameMap::RequestAdBoards() {
    if (const Ref<CameraCtrl> camera = CameraCtrl::Instance()) AdCanvasHelper::OnChangeCamera(camera->cameraMain);
    const Ref<BaseCharacter> player = GameplayCtrl::Instance ? GameplayCtrl::Instance->GetPlayer() : nullptr;
    const Ref<Object> facing = player ? Ref<Object>(player->object) : nullptr;
    for (const Ref<Object>& point : allAdCanvasPos) {
        if (!point) continue;
        AdCanvasHelper::GenAd(kBoardPlacement, Size6x5, point->Position(), false, Vec3(0), facing, kLookAtEachFrame,
                              false, -1);
    }
    AdCanvasHelper::InitClick(true, kBoardClickReach, "");
}

void GameMap::addToLand(Object& node) { node.SetParent(LandInitCharacter, Keep::WorldPose); }

Vec3 GameMap::getGlobalPosLand() const { return LandInitCharacter ? LandInitCharacter->Position() : Vec3{}; }

Vec3 GameMap::getRandomPosInit() {
    // The flag, not an empty list, decides whether to collect. Otherwise the markers would be
    // gathered again once used up, and fighters could share a spawn point.
    if (!std::exchange(spawnsCollected_, true)) listPosInit = ChildrenOf(TransfPosInit);
    if (listPosInit.empty()) return {};
    const int index = Random::Range(0, static_cast<int>(listPosInit.size()));
    const Vec3 position = listPosInit[index]->LocalPosition();
    listPosInit.erase(listPosInit.begin() + index);
    return position;
}

void GameMap::hideBreakObj() {
    for (const Ref<Object>& crate : ListBreakObj) {
        if (crate) crate->SetActive(false);
    }
}

void GameMap::freeTeleportHole() {
    for (const Ref<TeleportHole>& hole : listTeleHoleInMap) {
        if (hole) hole->freeObj();
    }
    // The pool may hand these holes out again, so no reference to them is kept here.
    listTeleHoleInMap.clear();
}

void GameMap::setTeleportHoleToMap() {
    if (!TransfPosTeleFrom || !TransfPosTeleTo) return;
    const std::vector<Ref<Object>> from = ChildrenOf(TransfPosTeleFrom), to = ChildrenOf(TransfPosTeleTo);
    // Surplus marks in the longer list are ignored: with 3 on one side and 2 on the other, the
    // first 2 of each take part.
    const size_t pairs = std::min(from.size(), to.size());
    std::vector<Ref<Object>> fromMarks(from.begin(), from.begin() + pairs), toMarks(to.begin(), to.begin() + pairs);
    listTeleHoleInMap.clear();
    if (pairs > 0 && InitTeleportRandom && GameplayCtrl::Instance) {
        const int count = Random::Range(kFewestHolePairs, kMostHolePairs + 1);
        if (count <= 0) return;
        const auto place = [this](std::vector<Ref<Object>>& marks) -> TeleportHole& {
            auto& hole = PoolingObject::GetObjectFree<TeleportHole>(GameplayCtrl::Instance->templateTeleHole);
            // A pooled hole may still carry the parent and pose of its last use, so all of these
            // are set anew.
            hole.object.SetParent(LandInitCharacter, Keep::LocalPose);
            hole.object.SetLocalScale(1);
            hole.object.SetLocalEuler({});
            const int index = Random::Range(0, static_cast<int>(marks.size()));
            const Vec3 mark = marks[index]->LocalPosition();
            hole.object.SetLocalPosition({mark.x, 0, mark.z});
            // A used mark leaves the list, so two holes never draw the same one.
            marks.erase(marks.begin() + index);
            listTeleHoleInMap.push_back(hole);
            return hole;
        };
        // Marks can run out before the count is reached: a count of 2 with one pair of marks
        // places one pair.
        for (int pair = 0; pair < count && !fromMarks.empty() && !toMarks.empty(); ++pair) {
            TeleportHole& entry = place(fromMarks);
            TeleportHole& exit = place(toMarks);
            // Linking both ways lets fighters travel in either direction.
            entry.setDestHole(exit);
            exit.setDestHole(entry);
        }
    }
    TransfPosTeleFrom->SetActive(false);
    TransfPosTeleTo->SetActive(false);
}

void GameMap::getListCornerPos() {
    // This may run by hand before the map starts and again in AtStart; clearing keeps the list at
    // eight points.
    listCornerPos.clear();
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (i != 0 || j != 0) listCornerPos.push_back({i * CornerMap.x, 0, j * CornerMap.z});
        }
    }
}

// Expects a position local to the land, like the points themselves. The middle is not a grid
// point, so a fighter there gets an edge: with CornerMap (10, 0, 6), the points (0, 0, -6) and (0,
// 0, 6) tie, and the strict comparison keeps the first. With no points built the result is zero.
Vec3 GameMap::getCorner(Vec3 position) const {
    const Vec3 flat = Flat(position);
    Vec3 nearest{};
    float best = std::numeric_limits<float>::max();
    for (const Vec3& corner : listCornerPos) {
        const float distance = glm::distance(corner, flat);
        if (distance < best) {
            best = distance;
            nearest = corner;
        }
    }
    return nearest;
}

Vec3 GameMap::getRandPosNearCorner(Vec3 position) {
    // The jitter is a share of the value, so 10 becomes something from 9 to 11, while a zero stays
    // zero and the point keeps to its axis.
    const auto jitter = [](float value) { return value == 0 ? 0 : value * Random::Range(1 - kJitter, 1 + kJitter); };
    const float x = jitter(position.x);
    return {x, 0, jitter(position.z)};
}

Vec3 GameMap::getRandPosInMap(int type, Vec3 posChar) const {
    if (type < 0) return getRandPosNearCorner(listCornerPos.empty() ? Vec3{} : Random::Pick(listCornerPos));
    if (type == 0) return getRandPosNearCorner(getCorner(posChar));
    if (type > 1) return {};
    const Vec3 corner = getCorner(posChar);
    // Range leaves out its upper end, so the factor is 0 or 1: from a corner with x at 10 this
    // gives the middle column or -10. From the middle column any of the three columns may come up.
    const float x = corner.x != 0 ? -corner.x * Random::Range(0, 2) : CornerMap.x * Random::Range(-1, 2);
    float z;
    if (corner.z != 0) {
        z = -corner.z;
        // When x is 0, z keeps its full opposite value, as halting at 0 too would give the arena's
        // middle. From (10, 0, 6) the outcomes are (0, 0, -6), (-10, 0, 0) and (-10, 0, -6),
        // before the jitter.
        if (x != 0) z *= Random::Range(0, 2);
    } else {
        z = CornerMap.z * Random::Range(-1, 2);
    }
    return getRandPosNearCorner({x, corner.y, z});
}

CORNER_DIRECT GameMap::checkComparePos(Vec3 from, Vec3 to) const {
    const Vec3 cf = getCorner(from), ct = getCorner(to);
    // Exact comparison of floats works here because both points are copies from the same list.
    if (cf.x == ct.x) {
        if (cf.z == ct.z) return CORNER_DIRECT::SAME;
        // Only the destination decides this: (10, 0, 6) to (10, 0, 0) is COLUMN_CENTER, but the
        // way back is COLUMN. Rows work alike.
        return ct.z == 0 ? CORNER_DIRECT::COLUMN_CENTER : CORNER_DIRECT::COLUMN;
    }
    if (cf.z == ct.z) return ct.x == 0 ? CORNER_DIRECT::ROW_CENTER : CORNER_DIRECT::ROW;
    // True for the middles of two adjoining edges, such as (0, 0, 6) and (10, 0, 0), which give
    // CROSS. Opposite corners fall to CROSS_CENTER.
    const bool crossesMiddle = (cf.x == 0 && ct.z == 0) || (ct.x == 0 && cf.z == 0);
    return crossesMiddle ? CORNER_DIRECT::CROSS : CORNER_DIRECT::CROSS_CENTER;
}

std::array<Vec3, 2> GameMap::getNextCorner(Vec3 position) const {
    const Vec3 corner = getCorner(position);
    std::array<Vec3, 2> next{corner, corner};
    if (corner.x == 0) {
        next[0].x = -CornerMap.x;
        next[1].x = CornerMap.x;
    } else if (corner.z == 0) {
        next[0].z = -CornerMap.z;
        next[1].z = CornerMap.z;
    } else {
        // From a corner the answers are the far ends of its two edges, past their middles: (10, 0,
        // 6) gives (-10, 0, 6) and (10, 0, -6).
        next[0].x = -corner.x;
        next[1].z = -corner.z;
    }
    return next;
}

// ---- TeleportHole

void TeleportHole::AtStart() { mCollider = object.Get<Collider>(); }

void TeleportHole::AtTriggerBegin(Collider& other) {
    const Ref<BaseCharacter> fighter = FighterOf(other);
    if (!fighter || fighter->IsDead() || fighter->IsJumping) return;
    listPlayerNearHole.push_back(fighter);
    // One routine serves all fighters in the hole; if it already runs, its next pass finds the
    // newcomer.
    if (!isCheckPlayer) Start(CheckPlayers());
}

void TeleportHole::AtTriggerEnd(Collider& other) {
    if (const Ref<BaseCharacter> fighter = FighterOf(other)) std::erase(listPlayerNearHole, fighter);
}

Routine TeleportHole::CheckPlayers() {
    isCheckPlayer = true;
    while (true) {
        co_await Seconds(kCheckSeconds);
        // Fighters that no longer exist go first, so that they neither keep the routine alive nor
        // get dereferenced below.
        std::erase_if(listPlayerNearHole, [](const Ref<BaseCharacter>& fighter) { return !fighter; });
        if (listPlayerNearHole.empty()) break;
        const Bounds inside = mCollider ? mCollider->GetBounds() : Bounds{object.Position(), object.Position()};
        // One that slides into the place of one sent waits for the next pass.
        for (size_t index = 0; index < listPlayerNearHole.size(); ++index) {
            const Ref<BaseCharacter> fighter = listPlayerNearHole[index];
            // Touching the trigger is not enough: the fighter's own position must lie within the
            // box, so one at the rim stays listed and is tested again on each pass.
            if (!inside.Contains(fighter->object.Position())) continue;
            teleportPlayer(*fighter);
            // Dropped once sent, so that the next pass does not send him again; he must enter the
            // trigger anew to be listed.
            listPlayerNearHole.erase(listPlayerNearHole.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // Lets the next fighter to enter start a fresh routine.
    isCheckPlayer = false;
}

void TeleportHole::teleportPlayer(BaseCharacter& fighter) {
    if (NextHole) fighter.jumpInHole(NextHole->object.Position());
}

void TeleportHole::freeObj() { PoolingObject::FreeObject(object); }

}  // namespace brawlix
