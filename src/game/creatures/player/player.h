// The player of the block world. It keeps the level, experience and name, which belong to the whole install, and each
// world's pose, save point and teleport networks. When a world is entered it waits for the ground, takes its place and
// then starts everything that lives there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "game/creatures/actors/creature.h"
#include "game/world/voxel/vector3i.h"

struct BuildingInstance;
class Equip;
class PlayerEquip;
class PlayerMounts;

class Player : public Creature {
public:
    static constexpr int IdBlockSavePoint = 441;
    static constexpr int LevelCoin = 100;
    static constexpr int LevelGem = 4;
    static constexpr int kTeleportChannels = 4;

    static inline Ref<Player> Instance;
    // Where a visitor arrives; set before the visited village loads.
    static inline Vec3 postVisit;

    // Set by the template.
    Ref<PlayerEquip> playerEquip;
    Ref<PlayerMounts> playerRider;

    std::shared_ptr<::Equip> Equip;  // the hotbar, from the player's start on
    bool isVisible = true;           // the player stands still while a view hides the world
    int GroundBlock = 0;             // the id of the block underfoot
    bool groundSideBlock = false;    // the last ground check ended on a slide block
    int area = 15;
    int animalCullDist = 70;
    float raycastDist = 14;  // the reach of taps
    Vector3i lastPos;        // the block position at the last physics step
    Vector3i postSavePoint;
    std::vector<std::vector<Vector3i>> allTeleportPoint{kTeleportChannels};

    // ---- Progress. The setters throw std::invalid_argument for a negative value.

    static inline Event<int> LevelChanged;
    static inline Event<int> ExpChanged;
    static inline Event<std::string> NameChanged;

    static int Level();
    // Pays that level's rewards.
    static void SetLevel(int level);
    static int Exp();
    // Passes as many levels as the experience is enough for.
    static void SetExp(int exp);
    static void AddExp(int gain) { SetExp(Exp() + gain); }
    // The experience needed to leave the present level; 0 at the last.
    static int ExpMax();
    static std::string Name();
    static void SetName(const std::string& name);
    static int GetEarnCoin(int level) { return level * LevelCoin; }
    static int GetEarnGem(int level) { return level * LevelGem; }

    // ---- The record of this world

    static void DeleteAllWorldKey();
    void Init() override;
    void Load();
    void Save();
    void UpdatePosition() override;

    // Moves the flag next to the player.
    void UpdateSavePoint();
    void SaveSavePoint(Vec3 pos);
    // Along the ground.
    float CheckDistanceFlagPoint() const;

    // `flags` is the channel. One that does not exist is ignored.
    void AddTeleportPoint(int flags, Vector3i point);
    void RemoveTeleportPoint(int flags, Vector3i point);

    // ---- Standing and looking

    Vector3i Position() const { return lastPos; }
    Vector3i CellUnderfoot() const;
    bool CheckGround() override;
    bool IsJumpGround() const;
    bool IsBoostSpeedGround() const;
    bool IsSideGround() const;
    // (cos, 0, sin) of the camera's yaw, which is not the way that it looks.
    Vec3 getDirectionView() const;
    void LookAt(Vec3 pos, bool isSmooth);
    void UpdateOutfit();
    void SetVisible(bool visible);
    // Brings in the creatures round the player.
    void ReloadActor();
    // Sets up the chests, parked cars and house markers round the viewer.
    static void UpdateSpots();

    // ---- Travelling

    // The topmost block of the column that one can stand on.
    static Vector3i GetTopPosition(Vector3i point, bool createChunkIfNotExists = false, int deepCall = 0);
    void OnGotoFlagPoint(bool isShowTransition);
    void OnGoToPosition(Vec3 target);
    // To `dist` blocks before its front, looking at it.
    void MoveToBuilding(const BuildingInstance& b, int dist = 4);
    Routine GoToPosition(Vec3 to, bool isShowTransition);
    Routine OnTeleport(int flags, Vector3i currentPoint);
    Routine FireTransition();

private:
    void AtCreation() override;
    void AtStart() override { Start(StartUp()); }
    void EachPhysicsStep() override;
    void AtDestruction() override;

    static void LevelUp();
    Routine DelayShowLevelUp();

    Routine StartUp();
    bool HasGroundBelow() const;
    void StandOn(Vec3 top);
    void PlaceAsVisitor();
    void PlaceAtHome();
    void LoadSavePoint();
    void PlantFlagOn(Vector3i column);
    void OpenWorld();

    void LoadTeleportPoints();
    void SaveTeleportPoints() const;
    void ReactToGround();

    Vector3i lastCullAnimal_;
    float movedSeconds_ = 0;  // since the pose was saved
    double inGameTime_ = 0;   // when the play-time level last rose
    bool isFireTransition_ = false;
    bool isTeleport_ = true;  // until the player steps off a teleport block, so that arriving on one is safe
    RoutineHandle levelUpRoutine_;
};
