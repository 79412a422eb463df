// An arena as the code sees it: the land that everything stands on, the spawn points, the grid of eight points that
// bots steer by, the crates, the holes and the ad boards. Positions that it hands out are local to the land.
#pragma once

#include <array>
#include <vector>

#include "base/math.h"
#include "engine/scene/object.h"

class Collider;

namespace brawlix {

class BaseCharacter;
class TeleportHole;

// How the grid cells of two positions lie to each other.
enum class CORNER_DIRECT { NONE = -1, SAME, ROW, ROW_CENTER, COLUMN, COLUMN_CENTER, CROSS, CROSS_CENTER };

class GameMap : public Component {
public:
    // Set by the template.
    Ref<Object> LandInitCharacter;
    Ref<Collider> colliderLandMap;
    Ref<Object> TransfPosInit;  // the spawn markers
    std::vector<Ref<Object>> ListBreakObj;
    Ref<Object> TransfPosTeleFrom, TransfPosTeleTo;
    bool InitTeleportRandom = false;
    bool isObstacleCenter = false;
    std::vector<Ref<Object>> allAdCanvasPos;

    // Half the grid's size, at two thirds of the land's.
    Vec3 CornerMap;
    std::vector<Vec3> listCornerPos;
    std::vector<Ref<TeleportHole>> listTeleHoleInMap;

    void addToLand(Object& node);
    Vec3 getGlobalPosLand() const;
    // Each marker once; the land's middle when they are used up.
    Vec3 getRandomPosInit();
    void hideBreakObj();
    void freeTeleportHole();

    // ---- For the bots

    Vec3 getCorner(Vec3 position) const;
    // Jitters each coordinate that is not zero by up to a tenth.
    static Vec3 getRandPosNearCorner(Vec3 position);
    // Below 0 any grid point, 0 the nearest, 1 one across the arena; higher is the middle.
    Vec3 getRandPosInMap(int type, Vec3 posChar) const;
    CORNER_DIRECT checkComparePos(Vec3 from, Vec3 to) const;
    // The two grid points beside the nearest along the edge.
    std::array<Vec3, 2> getNextCorner(Vec3 position) const;

    // Builds the grid's eight points, for a map that has not started.
    void getListCornerPos();

private:
    void AtCreation() override;
    void AtStart() override;

    void setTeleportHoleToMap();
    void RequestAdBoards();

    std::vector<Ref<Object>> listPosInit;
    bool spawnsCollected_ = false;
};

// A pooled trigger that sends a fighter standing in it to its partner.
class TeleportHole : public Component {
public:
    Ref<TeleportHole> NextHole;

    void setDestHole(TeleportHole& hole) { NextHole = hole; }
    void teleportPlayer(BaseCharacter& fighter);
    void freeObj();

private:
    static constexpr float kCheckSeconds = 0.03f;

    void AtStart() override;
    void AtEnable() override { isCheckPlayer = false; }
    void AtTriggerBegin(Collider& other) override;
    void AtTriggerEnd(Collider& other) override;

    Routine CheckPlayers();

    Ref<Collider> mCollider;
    std::vector<Ref<BaseCharacter>> listPlayerNearHole;
    bool isCheckPlayer = false;
};

}  // namespace brawlix
