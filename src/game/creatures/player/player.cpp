/*
 * Keeps the player's pose in this world and reacts to the ground. Init loads the pose and applies
 * it to figure, camera and body. The physics step does most of its work only when the player
 * enters another cell: it reloads creatures and saves now and then, and looks up the block
 * underfoot, which can start the fire or teleport routine. The answers about ground type rest on
 * that block and on the last CheckGround.
 */
#include "game/creatures/player/player.h"

#include "engine/kits/traffic/traffic.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/figure/person_display.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/player/player_controller.h"
#include "game/creatures/player/player_keys.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/settings/pref_objects.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/editing/block_ray.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr float kPlayTimeLevelSeconds = 90;
constexpr float kCeiling = VoxelConfig::ChunkY + 4;

Actor::ActorInfo FirstPose() { return {.Type = 100, .Position = {442, 29, 606}, .Rotation = FromEuler(0, 90, 0)}; }

}  // namespace

void Player::AtCreation() {
    Creature::AtCreation();
    Instance = this;
}

void Player::AtDestruction() {
    Instance = nullptr;
    Traffic::Dispose();
    // Info is empty until Load has run, and Save writes through it.
    if (Info) Save();
}

// ---- The record

void Player::DeleteAllWorldKey() {
    using namespace player_key;
    for (const std::string& key : {SavePoint(), Pose(), PortalPoint(), TeleportPoints()}) Pref::DeleteKey(key);
}

void Player::Init() {
    Load();
    // Only the yaw of the saved rotations is used, so figure and camera start level.
    PlayerController::Instance->personDisplay->Face(ToEuler(Info->Rotation).y);
    PersonCamera::Instance->SetAngles({0, ToEuler(Info->CamRotation).y, 0});
    object.SetPosition(BlockWorld::IsVisiting() ? postVisit : Info->Position);
    LoadTeleportPoints();
}

void Player::Load() {
    const std::string key = player_key::Pose();
    // A world without a saved pose starts from FirstPose.
    Info = std::make_shared<ActorInfo>(Pref::HasKey(key) ? Pref::GetObj<ActorInfo>(key) : FirstPose());
}

void Player::Save() {
    // A visitor stands in another village, and that position must not replace the pose at home.
    if (BlockWorld::IsVisiting()) return;
    UpdatePosition();
    Pref::SetObj(player_key::Pose(), *Info);
}

void Player::UpdatePosition() {
    Actor::UpdatePosition();
    // The figure turns separately from the player object, so its facing is taken from
    // personDisplay.
    Info->Rotation = object.Get<PlayerController>()->personDisplay->object.Rotation();
    Info->CamRotation = PersonCamera::Instance->object.Rotation();
}

// ---- Standing and looking

void Player::EachPhysicsStep() {
    if (!isVisible || !BlockWorld::initialized || !VantrelEnvironment::instance->initialized) return;
    // Compares clock times and does not add up steps, so a gap of 300 seconds still raises the
    // level once, not three times.
    if (Time::Now() - inGameTime_ > kPlayTimeLevelSeconds) {
        inGameTime_ = Time::Now();
        GameRes::IncreaseLevel(Level_type::Normal);
    }

    const Vector3i cell = Vector3i::Floor(object.Position());
    if (cell == lastPos) return;
    // Must be set before ReloadActor, which loads creatures round lastPos.
    lastPos = cell;
    // Only the steps that enter another cell count, so this comes round every fifty cells or so.
    movedSeconds_ += Time::kPhysicsStep;
    if (movedSeconds_ > 1) {
        ReloadActor();
        Save();
        movedSeconds_ = 0;
    }

    ReactToGround();
    if (cell.y > kCeiling) object.SetPosition(WithY(object.Position(), kCeiling));
}

// The object's origin lies more than a block above the ground: from a height of 29 this looks at
// 27.75, which is cell 27.
Vector3i Player::CellUnderfoot() const { return Vector3i::Floor(object.Position() - kUp * 1.25f); }

void Player::ReactToGround() {
    const Voxel voxel = VantrelEnvironment::instance->GetVoxel(CellUnderfoot());
    GroundBlock = IsFirm(voxel) ? voxel.type().DefId : 0;

    if (GroundBlock == block_id::kFire && !isFireTransition_) Start(FireTransition());
    // The flag is cleared only on other ground, so while it is set, going from one teleport block
    // straight to the next starts nothing.
    if (GroundBlock != block_id::kTeleport) {
        isTeleport_ = false;
    } else if (!isTeleport_) {
        Start(OnTeleport(voxel.GetFlags(), CellUnderfoot()));
    }

    PlayerController& controller = *PlayerController::Instance;
    controller.SetWalkClip(BlockDef::Get(controller.isSwimming ? block_id::kWater : GroundBlock).WalkSound);
}

bool Player::CheckGround() {
    // Keeps the id from the last cell that StandsOn tried, for the slide test below.
    int lastId = 0;
    const bool stands = StandsOn([&](Vector3i cell) {
        const Voxel voxel = VantrelEnvironment::instance->GetVoxel(cell);
        lastId = voxel.hasContent ? voxel.type().DefId : 0;
        // A save point block does not count as ground by itself; a CustomGround collider found by
        // the ray still does.
        return (IsFirm(voxel) && lastId != IdBlockSavePoint) ||
               BlockRay::PhysicRaycast({cell, kUp}, kPropReach, {"CustomGround"});
    });
    groundSideBlock = stands && lastId == block_id::kSlide;
    return stands;
}

bool Player::IsJumpGround() const { return GroundBlock == block_id::kBounce; }
bool Player::IsBoostSpeedGround() const { return GroundBlock == block_id::kBoost; }
// GroundBlock changes only on entering a cell, while groundSideBlock follows each ground check;
// either one is enough.
bool Player::IsSideGround() const { return GroundBlock == block_id::kSlide || groundSideBlock; }

Vec3 Player::getDirectionView() const {
    if (!PersonCamera::Instance) return {};
    const float yaw = PersonCamera::Instance->object.LocalEuler().y * kDegreesToRadians;
    // A yaw of 0 gives (1, 0, 0) and one of 90 gives (0, 0, 1).
    return {std::cos(yaw), 0, std::sin(yaw)};
}

void Player::LookAt(Vec3 pos, bool isSmooth) { PersonCamera::Instance->LookAt(pos, isSmooth); }

void Player::UpdateOutfit() { playerEquip->SetDefaultEquip(); }

void Player::SetVisible(bool visible) {
    isVisible = visible;
    if (visible) ReloadActor();
}

void Player::ReloadActor() {
    NpcManager::Instance->LoadNpc(lastPos);
    const Vector3i cell = Vector3i::Floor(object.Position());
    // Animals wait until the player is 28 cells from the last reload, at a cull distance of 70.
    // Height does not count, and the NpcManager call above is made every time.
    if (Vector2i::Distance({cell.x, cell.z}, {lastCullAnimal_.x, lastCullAnimal_.z}) < animalCullDist / 2.5f) return;
    ActorManager& actors = *ActorManager::Instance;
    // New animals are created only where LoadAnimal reports none to load.
    if (!actors.LoadAnimal(lastPos, animalCullDist)) actors.CreateAnimals(lastPos);
    actors.LoadNpc(lastPos, animalCullDist);
    lastCullAnimal_ = lastPos;
}
