// The player's dealings with the city: house markers, cars and conversations.
#include "engine/audio/audio_source.h"
#include "engine/kits/driving/chase_camera.h"
#include "engine/kits/traffic/traffic.h"
#include "engine/kits/traffic/traffic_car.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/city/ai_npc.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/city/player_car.h"
#include "game/creatures/figure/person_display.h"
#include "game/creatures/figure/player_anim.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/services/fir_helper.h"
#include "game/startup/pages/popup_manager.h"
#include "game/village/houses/house_point.h"
#include "game/village/houses/ui_preview_house.h"
#include "game/world/block_world.h"

namespace {

// Squared distances from the door.
constexpr float kAtTheDoor = 1.4f;
constexpr float kLostTheCar = 16;
// Metres beyond the door's distance when the walk began: a car offered from in front or behind has its doors farther
// than kLostTheCar, and only one that drives off is lost.
constexpr float kDrivenOff = 1;
// A walk that carries the player less than this far in kStalledSeconds is pressed against something between him and
// the door, such as a street tree at the kerb: it goes round to the other door, and gives up when that one is
// blocked too, so that the stick is not kept pushing into the trunk for ever.
constexpr float kStalledMetres = 0.05f;
constexpr double kStalledSeconds = 0.75;

constexpr float kGlideSeconds = 2;
constexpr CameraProfile kConversation{.yMinLimit = -20, .yOffset = 1};

struct Pose {
    PlayerAnim::StateAnim animation;
    float distance;  // from the character
    const char* event;
};

// By InteractState, from Kiss on.
constexpr Pose kPoses[] = {
    {PlayerAnim::StateAnim::Kiss, 1.85f, "player_interact_npc_kiss"},
    {PlayerAnim::StateAnim::Clasp, 1.625f, "player_interact_npc_clasp"},
    {PlayerAnim::StateAnim::Hug, 1.85f, "player_interact_npc_hug"},
};

void SwitchControl(ControlState type) {
    if (UIInGame::Instance) UIInGame::Instance->SwitchControl(type);
}

// Without a car, the player's own camera takes over again.
void Chase(const Ref<Object>& car) {
    PersonCamera& camera = *PersonCamera::Instance;
    ChaseCamera& chase = *camera.object.Get<ChaseCamera>();
    chase.target = car;
    chase.SetEnabled(static_cast<bool>(car));
    camera.SetEnabled(!car);
    camera.SelfBody->SetActive(!car);
}

// Straight to the door, or from the car's far side first to a corner.
Vec3 WayToDoor(const PlayerCar& car, bool isLeft, Vec3 from) {
    auto towards = [&](Vec3 point) { return Normalized(WithY(point - from, 0)); };
    const Vec3 way = towards((isLeft ? car.leftDoor : car.rightDoor)->Position());
    if (Dot(way, isLeft ? -car.object.Right() : car.object.Right()) <= 0) return way;
    if (Dot(way, car.object.Forward()) < 0) return towards(isLeft ? car.HeadLeft() : car.HeadRight());
    return towards(isLeft ? car.RearLeft() : car.RearRight());
}

}  // namespace

// ---- Houses

void PlayerController::CheckHouseInBounds() {
    if (isInCar || NpcManager::IsTalking() || !UIInGame::Instance) return;
    for (const auto& found : Physics::OverlapSphere(object.Position(), HousePoint::kReach, {"BreakableObject"})) {
        if (const auto marker = found->object.Get<HousePoint>()) {
            firstHouse_ = marker;
            return UIInGame::Instance->SetHousePointBtn(true, &marker->myHouse);
        }
    }
    UIInGame::Instance->SetHousePointBtn(false, nullptr);
}

void PlayerController::ViewHouse() {
    if (firstHouse_) PopupManager::ShowPopup<UIPreviewHouse>().Initialized(firstHouse_->myHouse);
}

void PlayerController::RefreshHouseNode() {
    if (firstHouse_) firstHouse_->Initialized(firstHouse_->myHouse);
}

// ---- Cars

void PlayerController::CheckCarInBounds() {
    const auto found = Physics::OverlapSphere(object.Position(), radiusCheckCar, {"Car", "PlayerCar"});
    // The walk keeps to the car it set out for, which waits for it: another that passes within reach meanwhile would
    // lead it after a car that drives on, and lose both.
    const bool walking = isCarRobbery_ && firstCar_;
    if (!found.empty() && !walking) firstCar_ = found.front()->object.GetInParents<PlayerCar>();
    if (UIInGame::Instance) UIInGame::Instance->SetJoinCarInput(!found.empty() && !NpcManager::IsTalking());
}

void PlayerController::CarRobbery() {
    if (isInCar) return UnJoinCar();
    isCarRobbery_ = true;
    carWalkFrom_.reset();
    carWalkLeftDoor_.reset();
    carWalkMark_ = {object.Position(), Time::Now()};
    // A car of the traffic would drive off while the player walks to its door.
    if (heldCar_) std::exchange(heldCar_, nullptr)->Hold(false);
    const auto traffic = firstCar_ ? firstCar_->object.Get<TrafficCar>() : nullptr;
    if (traffic && traffic->IsEnabled()) {
        traffic->Hold(true);
        heldCar_ = traffic;
    }
}

void PlayerController::FollowCar() {
    if (!isCarRobbery_ || !firstCar_) return;
    const Vec3 position = object.Position();
    const float left = LengthSquared(firstCar_->leftDoor->Position() - position);
    const float right = LengthSquared(firstCar_->rightDoor->Position() - position);

    if (Length(WithY(position - carWalkMark_.position, 0)) >= kStalledMetres) {
        carWalkMark_ = {position, Time::Now()};
    } else if (Time::Now() - carWalkMark_.time > kStalledSeconds) {
        if (carWalkLeftDoor_.has_value()) return UnFollowCar();
        carWalkLeftDoor_ = left > right;  // the farther one
        carWalkMark_ = {position, Time::Now()};
    }

    // As a deflection of the stick, which steers relative to the camera.
    const Quat view = FromEuler(0, PersonCamera::Instance->object.Euler().y, 0);
    const Vec3 way = Inverse(view) * WayToDoor(*firstCar_, carWalkLeftDoor_.value_or(left <= right), position);
    followCarAxis_ = {way.x, way.z};

    const float nearest = std::min(left, right);
    if (!carWalkFrom_) carWalkFrom_ = std::sqrt(nearest);
    if (nearest < kAtTheDoor) {
        OnJoinCar(*firstCar_);
    } else if (nearest > kLostTheCar && std::sqrt(nearest) > *carWalkFrom_ + kDrivenOff) {
        UnFollowCar();
    }
}

void PlayerController::UnFollowCar() {
    if (heldCar_) std::exchange(heldCar_, nullptr)->Hold(false);
    firstCar_ = nullptr;
    isCarRobbery_ = false;
    followCarAxis_ = {};
}

void PlayerController::OnJoinCar(PlayerCar& selectCar) {
    if (const auto traffic = selectCar.object.Get<TrafficCar>(); traffic && traffic->IsEnabled()) {
        Traffic::RemoveCar(*traffic);
        traffic->StopDriving();
    }
    heldCar_ = nullptr;
    selectCar.SetEnabled(true);
    selectCar.SetUpCar(true);
    selectCar.SetDrag(0.1f);
    selectCar.SetConstraints(Freeze::None);
    selectCar.object.SetLayerOfAll("PlayerCar");
    Traffic::SetTracked(selectCar.object);

    // The body waits here. Without its collider it would otherwise drift, or fall out of the world.
    collider_->SetEnabled(false);
    body_->SetConstraints(Freeze::All);
    body_->SetVelocity({});
    Chase(selectCar.object);
    RemoveWalkSoundClip();
    WalkSoundSource->loop = false;

    currentCar = selectCar;
    isInCar = true;
    SwitchControl(ControlState::Car);
    FIRhelper::logEvent("player_join_car");
}

void PlayerController::UnJoinCar() {
    UnFollowCar();
    Chase(nullptr);
    collider_->SetEnabled(true);
    body_->SetConstraints(Freeze::Rotation);
    if (currentCar) {
        object.SetPosition(currentCar->leftDoor->Position() + kUp);
        currentCar->SetEnabled(false);
        currentCar->SetDrag(3);
        currentCar->SetConstraints(Freeze::PositionY);
    }
    currentCar = nullptr;
    isInCar = false;
    Traffic::SetTracked(object);
    SwitchControl(ControlState::Default);
    FIRhelper::logEvent("player_un_join_car");
}

// ---- Conversations

void PlayerController::NpcInteract(AINpc& aiNpc) {
    NpcManager::Instance->interactNpc = aiNpc;
    PersonCamera& camera = *PersonCamera::Instance;
    camera.SetTarget(aiNpc.object, kGlideSeconds);
    camera.SetUpCamera(kConversation);
    camera.UpdateCameraState(false);
    SwitchControl(ControlState::NpcInteract);
    FIRhelper::logEvent("player_interact_npc");
}

bool PlayerController::Interaction(InteractState state, Component& aiNpc) {
    if (state == InteractState::None || !playerAnim->GetCurrentAnim().Is("Idle")) return false;
    const Pose& pose = kPoses[static_cast<int>(state) - static_cast<int>(InteractState::Kiss)];
    playerAnim->PlayAnimation(pose.animation);
    if (state == InteractState::Kiss) breedingParticle->Play();
    player_->playerEquip->SetWeaponeActive(false);

    const Object& character = aiNpc.object;
    const Vec3 place = character.Position() + character.Forward() * pose.distance;
    const int ground = BlockWorld::Instance->GetVoxelNearestTop(place.x, character.Position().y, place.z);
    object.SetPosition(WithY(place, ground + 2));
    personDisplay->Face(character.Euler().y + 180);
    FIRhelper::logEvent(pose.event);
    return true;
}

void PlayerController::UnInteraction() {
    if (!NpcManager::IsTalking()) return;
    SwitchControl(ControlState::Default);
    std::exchange(NpcManager::Instance->interactNpc, nullptr)->UnInteraction();

    PersonCamera& camera = *PersonCamera::Instance;
    camera.target = nullptr;
    camera.ResetTarget(kGlideSeconds);
    camera.SetUpCamera({});
    camera.UpdateCameraState(camera.FirstPerson());
    playerAnim->PlayAnimation(PlayerAnim::StateAnim::Idle);
    player_->playerEquip->SetWeaponeActive(true);
}
