// What is seen, heard and counted as the player moves: water, gaits, mounts, footsteps, tunes and distances.
#include "engine/audio/audio_source.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/figure/player_anim.h"
#include "game/creatures/figure/player_mounts.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/shop/ui_shop.h"
#include "game/screens/sounds.h"
#include "game/screens/ui_notification.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/stored_setting.h"
#include "game/village/quests/quest_events.h"
#include "game/world/block_world.h"
#include "game/world/editing/special_blocks.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr StoredSwitch kIsRide{"IsRide"};

// Water at level 6 or 7 is enough to swim in, but the view counts as submerged only from level 8.
constexpr int kDeepWater = 8;  // water levels
constexpr int kSwimmingWater = 6;
constexpr float kSurfaceHeight = 0.9f;  // within a cell of water

// Empty where it is hard to tell: inside a block, or with only the camera itself in the water.
std::optional<bool> IsSubmerged(Vec3 camera, Vec3 lens) {
    // The caller keeps its last answer when this one is empty, so the fog doesn't flicker as the
    // camera brushes a block.
    if (VantrelEnvironment::VoxelAt(camera).isSolid()) return std::nullopt;
    if (VantrelEnvironment::VoxelAt(lens).GetWaterLevel() >= kDeepWater) {
        // With more water overhead the lens is under at any height; in the top cell it must be
        // below 0.9 of it. At y 12.85 it is submerged, at 12.95 it is out.
        return VantrelEnvironment::VoxelAt(lens + kUp).hasWater() || lens.y < std::floor(lens.y) + kSurfaceHeight;
    }
    if (VantrelEnvironment::VoxelAt(camera).GetWaterLevel() >= kDeepWater) return std::nullopt;
    return false;
}

void OfferMounts() {
    PopupManager::ShowPopup<UINotification>().SetNotification(
        "You do not have any riding animals. Do you want to buy one right now?", "Yes", "",
        [] { PopupManager::ShowPopup<UIShop>().OnChangePage(ShopPage::Rider); }, {}, true);
}

}  // namespace

// Looks at the point just beyond the near plane, the first that is drawn, since the camera's own
// position can be on the other side of the surface.
void PlayerController::CheckWaterStatus() {
    const Camera& camera = *PersonCamera::Instance->mainCamera;
    const Vec3 lens = camera.object.Position() + camera.object.Forward() * (camera.nearPlane + 0.001f);
    // The exchange stores the new point while comparing it with the old one, so nothing below is
    // worked out again until the camera moves or turns.
    if (lens == std::exchange(lastNearClipPos_, lens)) return;

    isUnderwater = IsSubmerged(camera.object.Position(), lens).value_or(isUnderwater);
    VantrelEnvironment::updateFog = !isUnderwater;
    Atmosphere::fog.density = isUnderwater ? 0.2f : 0.01f;
    if (isUnderwater) {
        Atmosphere::fog.color = fogColor;
    } else {
        // Looked up only with the view above water: a diver keeps the last value, and with it the
        // swimming animation.
        isSwimming = VantrelEnvironment::VoxelAt(object.Position() - kUp * 0.5f).GetWaterLevel() >= kSwimmingWater;
    }
}

// A player who leaves while diving must not take the water's fog along.
void PlayerController::AtDestruction() {
    VantrelEnvironment::updateFog = true;
    Atmosphere::fog.density = 0;
}

// Chooses between the mount's gaits and the player's own animations. A rider returns early, so the
// footsteps below are neither started nor stopped while mounted.
void PlayerController::SetupAnimation() {
    using enum PlayerAnim::StateAnim;
    using Gait = PlayerMounts::Gait;
    // False in flight even when moving, so a flying mount gets Idle, and a player flying without
    // one gets Walk, without footsteps.
    const bool strides = walking && state_ != MoveState::Fly;
    const bool runs = state_ == MoveState::Run;
    if (IsRideMounts()) return playerMounts->PlayAnim(!strides ? Gait::Idle : runs ? Gait::Run : Gait::Walk);

    // The order decides: standing still beats everything, and swimming beats running.
    playerAnim->PlayAnimation(!walking ? Idle : strides && isSwimming ? Swim : runs ? Run : Walk);
    WalkSoundSource->loop = walking;
    // Started only when silent; otherwise each call would begin the clip anew.
    if (strides && !WalkSoundSource->IsPlaying()) WalkSoundSource->Play();
}

// ---- Riding

bool PlayerController::isRide() { return kIsRide(); }

void PlayerController::SetRide(bool ride) { kIsRide.Set(ride); }

// A rider gets off to talk, since the poses of a conversation are struck on foot.
bool PlayerController::IsRideMounts() const {
    if (!isRide() || NpcManager::IsTalking()) return false;
    // Flying and riding have separate mounts, so a player with only a ground mount is on foot, so
    // to speak, once in the air.
    return (state_ == MoveState::Fly ? PlayerMounts::currentFlyId() : PlayerMounts::currentRideId()) >= 0;
}

void PlayerController::UpdateCameraState() { ShowMount(state_ == MoveState::Fly); }

// The argument picks the kind of mount, but IsRideMounts goes by state_, so state_ must already
// match when OnFly or OnUnFly is called.
void PlayerController::ShowMount(bool flying) {
    playerMounts->SetType(flying ? PlayerMounts::Kind::Fly : PlayerMounts::Kind::Ride, isRide());
    IsRideMounts() ? playerMounts->ActiveMounts() : playerMounts->HideMounts();
}

void PlayerController::OnMounts(bool isShowPopup) {
    // A mount of either kind rules out the offer, even if it doesn't suit the present way of
    // moving.
    if (PlayerMounts::currentFlyId() != PlayerMounts::kNone || PlayerMounts::currentRideId() != PlayerMounts::kNone) {
        // Read before the update, so that the sound marks only the change from unmounted to
        // mounted.
        const bool wasMounted = playerMounts->IsMounted();
        UpdateCameraState();
        if (!wasMounted && playerMounts->IsMounted()) Sounds::PlayOneShot("mount", 0.6f);
    } else if (isShowPopup && BlockWorld::GameMode != StateGame::Capture) {
        OfferMounts();
    }
}

// ---- Footsteps and tunes

// A clip that is playing is always heard to its end.
void PlayerController::SetWalkClip(std::string_view soundName) {
    // A silent source takes the new clip at once. A playing one ignores another clip, so the
    // caller has to ask again later; when no clip is found, it stops looping and is emptied at its
    // end.
    AudioSource& source = *WalkSoundSource;
    const Ref<AudioClip> clip = Sounds::Find(soundName);
    if (!source.IsPlaying()) {
        source.clip = clip;
    } else if (!clip && source.clip) {
        source.loop = false;
        // Repeated calls replace the pending removal instead of piling up. For a clip of 2 seconds
        // that has reached 1.5, it comes in 0.5.
        CancelCalls("RemoveWalkSoundClip");
        After("RemoveWalkSoundClip", source.clip->Length() - source.Position(), [this] { RemoveWalkSoundClip(); });
    }
}

void PlayerController::RemoveWalkSoundClip() { WalkSoundSource->clip = nullptr; }

// Just after a landing.
void PlayerController::OnCheckBlock() {
    if (Time::Now() - lastPlaySound_ < 0.15f) return;
    lastPlaySound_ = Time::Now();

    const Vector3i cell = player_->CellUnderfoot();
    // The cell is remembered even when the next line returns, so the following landing is compared
    // with this one.
    const bool isSameCell = std::exchange(lastVoxelIndex_, IndexOfCell(cell)) == IndexOfCell(cell);
    // A looping clip already covers steps on the same cell. Once the player stands still the loop
    // is off, and landing there again does sound.
    if (isSameCell && WalkSoundSource->loop) return;

    if (!special_blocks::Play(cell) && !WalkSoundSource->IsPlaying()) WalkSoundSource->Play();
}

// ---- Distances

void PlayerController::UpdateMoveDistance() {
    const Vec3 position = object.Position();
    // lastPosition_ stays as it is here, so very slow movement adds up until it is large enough to
    // count.
    if (Distance(position, lastPosition_) < 1e-5f) return;
    // A zero vector means no position has been taken yet; without this the way from the origin to
    // the starting place would count as walked.
    const float stride = lastPosition_ == Vec3() ? 0 : Distance(position, lastPosition_);
    lastPosition_ = position;
    moveDistance_ += stride;

    // Walking leaves the part of a metre as it is. In strides of 0.3, four bring it to 1.2, and
    // the fifth reports the metre and starts again from 0.
    if (state_ != MoveState::Walk && uncountedDistance_ < 1) {
        uncountedDistance_ += stride;
    } else if (state_ != MoveState::Walk) {
        CountMetre();
        uncountedDistance_ = 0;
    }
    if (UIInGame::Instance) UIInGame::Instance->UpdateItemRed();
    Player::UpdateSpots();
}

// One metre can count twice, as run and as ridden. Flying can count only as ridden.
void PlayerController::CountMetre() const {
    if (state_ == MoveState::Run) ReportQuestEvent(QuestEvent::MetreRun);
    if (isRide()) ReportQuestEvent(QuestEvent::MetreRidden);
}

// The two distances keep the button from blinking at a border: it appears beyond 80 and then stays
// until the player is nearer than 40, or starts building.
void PlayerController::CheckBackToVillageButton() {
    constexpr float kFarFromHome = 80, kNearHome = 40;
    constexpr float kFirstWalk = 3, kLaterWalk = 65;  // before it appears
    if (BlockWorld::IsVisiting() || !UIInGame::Instance) return;

    UIInGame& hud = *UIInGame::Instance;
    const bool isShown = hud.BackToVillageIsActive();
    const float away = player_->CheckDistanceFlagPoint();
    // Zero means the button has never changed, so 3 metres suffice the first time.
    const bool hasWalked = moveDistance_ - lastShowBackVillage_ > (lastShowBackVillage_ == 0 ? kFirstWalk : kLaterWalk);
    const bool shows = !hud.IsBuildingStateEnable() && (isShown ? away >= kNearHome : hasWalked && away > kFarFromHome);
    if (shows == isShown) return;
    hud.ActiveBackToVillageButton(shows);
    // Set on hiding as well as on showing, so after the button goes, another 65 metres must be
    // covered before it can return.
    lastShowBackVillage_ = moveDistance_;
}
