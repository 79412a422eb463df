/*
 * Runs the city's people as a machine of tasks, each of which goes through the phases Begin,
 * Runing and End. Think moves the machine on, then fits the collider to a figure that falls or
 * lies, and last places the name tag. When a task ends, NextStep draws the following one by rate.
 * Clicks and hits break in through SwitchTo, which starts the new task at Begin without the End of
 * the old one.
 */
#include "game/creatures/city/ai_npc.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/text/world_text.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/figure/player_equip.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/village/catalogue/equipment_data.h"
#include "game/village/quests/quest_events.h"
#include "game/world/editing/float_notify.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr float kWalkReach = 8;
constexpr float kRunTaskReach = 18;
constexpr float kTalkingDistance = 7.5f;
constexpr float kClipStart = 0.2f;  // idle clips and gestures start this far in
constexpr int kFlinchPercent = 70;
constexpr int kAccessoryPercent = 70;
constexpr float kTagTrueSizeWithin = 5;
constexpr const char* kHitClip = "Hit";
constexpr const char* kDeathClip = "Die";

// Null when the roll lies beyond the rates.
template <class Entry>
const Entry* DrawByRate(const std::vector<Entry>& entries) {
    // Each entry takes its rate off the roll until it falls below zero. With rates of 30 and 50, a
    // roll of 45 goes to 15 and then -35, which picks the second; a roll of 85 ends at 5 and picks
    // none.
    int roll = Random::Range(0, 100);
    for (const Entry& entry : entries) {
        if ((roll -= entry.rate) < 0) return &entry;
    }
    return nullptr;
}

// Shoes and bags are left out about three times in ten; other types are null only if the catalogue
// has none.
const Equipment* DrawPiece(EquipType type) {
    const bool isAccessory = type == EquipType::Shoes || type == EquipType::Bag;
    if (Random::Range(0, 100) >= kAccessoryPercent && isAccessory) return nullptr;
    std::vector<const Equipment*> candidates;
    for (const Equipment& piece : EquipmentData::Packaged().allEquipments) {
        if (piece.equipType == type) candidates.push_back(&piece);
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

}  // namespace

void AINpc::AtStart() {
    Roamer::AtStart();
    visibleDistance = kCullDistance;
    body_ = object.Get<BoxCollider>();
    if (body_) standingSize_ = body_->Size();
    if (anim) hips_ = anim->object.FindDescendant("Hips");
    // The tag's height over the head, kept so that it can stay as far above the box when the
    // figure lies. It needs standingSize_, which is read just before.
    if (playerInfo) tagAbove_ = playerInfo->LocalPosition().y - standingSize_.y;
}

void AINpc::Init() {
    ForgetContacts();
    // A death may have left the box lying.
    StandUp();
    nameText->SetText(Random::Pick(NpcManager::Instance->allName));
    health = MaxHealth;
    if (playerEquip) Dress();
    SwitchTo(AIState::Idle);
}

void AINpc::Dress() {
    playerEquip->Initialized();
    for (EquipType type : {EquipType::Hat, EquipType::Clothes, EquipType::Shoes, EquipType::Bag}) {
        const Equipment* piece = DrawPiece(type);
        playerEquip->SetEquip(type, piece);
        // The portrait shows the clothes; if none are drawn it stays as it was.
        if (piece && type == EquipType::Clothes) avatar->sprite = piece->icon();
    }
}

void AINpc::Think() {
    AIUpdate();
    // A box that lies is followed until the figure is upright again, whatever the task is by then.
    if (ai_ == AIState::Dead || lying_) FollowFigure();
    UpdateNameTag();
}

// The box spans the figure from its feet along the lean of its hips, as thick as it stands.
void AINpc::FollowFigure() {
    if (!body_ || !hips_) return;
    // The hips' up direction in the object's own frame, in which the box is measured.
    const Vec3 lean = glm::inverse(object.Rotation()) * hips_->Rotation() * kUp;
    const Vec3 tip = lean * standingSize_.y;
    const float thickness = standingSize_.x;
    // A figure 1.8 high and 0.6 thick that lies flat along z has its tip at (0, 0, 1.8), which
    // gives a box of 0.6 by 0.6 by 2.4 with its middle at z 0.9.
    const Vec3 size{std::abs(tip.x) + thickness, std::max(tip.y, thickness), std::abs(tip.z) + thickness};
    // The two percent let a slight sway, up to about 11 degrees, pass as standing.
    lying_ = size.y < standingSize_.y * 0.98f;
    if (!lying_) return StandUp();
    // Spares the collider a change for differences too small to matter.
    if (Distance(size, body_->Size()) < 0.01f) return;
    body_->SetSize(size);
    body_->SetCenter({tip.x / 2, size.y / 2, tip.z / 2});
    if (playerInfo) playerInfo->SetLocalPosition({tip.x, size.y + tagAbove_, tip.z});
}

void AINpc::StandUp() {
    lying_ = false;
    if (!body_ || body_->Size() == standingSize_) return;
    body_->SetSize(standingSize_);
    body_->SetCenter(kUp * (standingSize_.y / 2));
    if (playerInfo) playerInfo->SetLocalPosition(kUp * (standingSize_.y + tagAbove_));
}

// The distance along z plays no part. Beyond a few blocks the tag grows, so that its name can still be read.
void AINpc::UpdateNameTag() {
    const VantrelEnvironment& world = *VantrelEnvironment::instance;
    const Vec3 away = glm::abs(object.Position() - world.distanceAnchor->Position());
    playerInfo->SetActive(away.x < distInfo && away.y < distInfo);
    const Object& eye = world.cameraMain->object;
    playerInfo->SetRotation(eye.Rotation());
    // True to size within 5 units of the camera; at 15 it is three times as large, and so looks as
    // big as at 5.
    playerInfo->SetLocalScale(std::max(1.0f, Distance(playerInfo->Position(), eye.Position()) / kTagTrueSizeWithin));
}

Vec3 AINpc::FindTargetInView(const Collider& collider, float dist) const {
    const Ray way = RandomHeading(collider);
    dist = ShortOfHole(way, ShortOfWall(way, dist));
    const float ahead = collider.GetBounds().Size().x + 0.2f;
    // Starts lower than the way itself, and more than the collider's width ahead, so that the ray
    // does not hit the person's own box.
    const Ray probe{way.origin - kUp + collider.object.Forward() * ahead, way.direction};
    // Stops half a unit before the hit: one at 3 gives 2.5, and one at 0.3 gives 0, not a step
    // back.
    if (const auto hit = Physics::Raycast(probe, dist)) dist = std::max(hit->distance - 0.5f, 0.0f);
    return way.PointAt(dist);
}

// ---- The task machine. A phase takes at least a frame.

void AINpc::AIUpdate() {
    if (status_ == Phase::Begin) {
        // A Begin that returns false is tried again in the next frame.
        if (Begin()) status_ = Phase::Runing;
    } else if (status_ == Phase::Runing) {
        if (Runing()) status_ = Phase::End;
    } else {
        End();
        NextStep();
    }
}

void AINpc::NextStep() {
    const TaskChange* change = DrawByRate(Next(ai_));
    // A roll beyond the rates starts the same task again, with a new target if it is a walk or a
    // run.
    SwitchTo(change ? change->type : ai_);
}

void AINpc::SwitchTo(AIState task) {
    ai_ = task;
    status_ = Phase::Begin;
    // A gesture that was asked for but not yet played is dropped with the old task.
    gesture_ = InteractState::None;
    if (task == AIState::Idle) ResetIdle();
    if (task == AIState::Walk) Walk.Target = PickBlockInView(kWalkReach);
    if (task != AIState::Run) return;
    Run.Target = hasRunTask ? FindTargetInView(*object.Get<Collider>(), kRunTaskReach) : PickBlockInView(kWalkReach);
}

bool AINpc::Begin() {
    switch (ai_) {
        case AIState::Idle: return BeginIdle();
        case AIState::Walk: anim->Play(Walk.Anim); break;
        case AIState::Run: anim->Play(Run.Anim); break;
        case AIState::Interact: BeginConversation(); break;
        case AIState::TakeDame:
            // A hit during the clip does not restart it.
            if (!IsPlaying(kHitClip)) anim->Play(kHitClip, 0);
            break;
        case AIState::Dead:
            deadSeconds_ = Random::Range(timeRange.x, timeRange.y);
            anim->Play(kDeathClip, 0);
            break;
    }
    return true;
}

bool AINpc::Runing() {
    switch (ai_) {
        case AIState::Idle: return !GoOnIdling();
        // A blocked walk is over too, or a wall that stays in the way would hold it for good.
        case AIState::Walk: return StepAlong(Walk) != BehaviourStatus::Running;
        case AIState::Run: return StepAlong(Run) != BehaviourStatus::Running;
        // A conversation does not end by itself; it takes a SwitchTo from outside, as in
        // UnInteraction or OnTakeDame.
        case AIState::Interact: GoOnTalking(); return false;
        case AIState::TakeDame: return !IsPlaying(kHitClip);
        case AIState::Dead: return (deadSeconds_ -= Time::Delta()) <= 0;
    }
    return true;
}

void AINpc::End() {
    if (ai_ == AIState::Dead) object.SetActive(false);
}

bool AINpc::IsPlaying(std::string_view clip) const {
    const AnimatorStatus state = anim->CurrentState();
    // A clip that does not loop can still be the current state after its end, with a progress
    // above 1, and then no longer counts as playing.
    return state.Is(clip) && (state.loops || state.progress <= 1);
}

bool AINpc::BeginIdle() {
    // While the camera is held fixed, idling does not begin.
    if (PersonCamera::Instance->fixedRotation) return false;
    if (const AnimInfo* info = DrawByRate(animInfos)) anim->Play(info->anim, kClipStart);
    return true;
}

bool AINpc::GoOnIdling() {
    if ((Idle.time -= Time::Delta()) <= 0) return false;
    // Drawn each frame, so playSound has to be close to 1 for rare sounds: 0.99 means about one
    // frame in a hundred.
    if (Random::Value() > Idle.playSound && (!iPlonko || PlayerPrefsUtil::EnablePlonkoSound())) SpeakInTurn();
    MaybeLookElsewhere();
    TurnTowards(Idle.LookDirect, Idle.RotSpeed);
    return true;
}

// ---- Conversations

bool AINpc::ClickAction(Object& go, Vec3 hitPoint) {
    if (!NpcManager::interactEnable) return true;
    // Only the distance over the ground counts, not the height.
    if (Length(WithY(go.Position() - object.Position(), 0)) > kTalkingDistance) {
        FloatNotify::ShowNotify("Too far", Vec2(PersonCamera::Instance->mainCamera->WorldToScreen(hitPoint)));
        return true;
    }
    SwitchTo(AIState::Interact);
    PlayerController::Instance->NpcInteract(*this);
    return true;
}

void AINpc::BeginConversation() {
    // Without the height, or the figure would lean towards a player who stands higher or lower.
    object.SetRotation(LookRotation(WithY(WayToPlayer(), 0)));
    anim->Play(Anims.front(), kClipStart);
    Speak();
}

void AINpc::GoOnTalking() {
    TurnTowards(WayToPlayer(), Idle.RotSpeed);
    // The first clip is the resting one. A gesture waits until that plays, and when the gesture's
    // own clip is over the resting one comes back and the gesture is cleared.
    if (IsPlaying(Anims.front())) {
        if (gesture_ == InteractState::None) return;
        if (gesture_ == InteractState::Clasp) ReportQuestEvent(QuestEvent::HandShaken);
        // The gesture's number is its index, so the order of Anims has to match that of
        // InteractState.
        anim->Play(Anims[static_cast<size_t>(gesture_)], kClipStart);
    } else if (std::ranges::none_of(Anims, [this](const std::string& clip) { return IsPlaying(clip); })) {
        anim->Play(Anims.front());
        gesture_ = InteractState::None;
    }
}

void AINpc::Interaction(InteractState state) {
    if (!PlayerController::Instance->Interaction(state, *this)) return;
    // Only noted here; GoOnTalking plays it.
    gesture_ = state;
    ReportQuestEvent(QuestEvent::PersonGreeted);
}

void AINpc::UnInteraction() { SwitchTo(AIState::Idle); }

// ---- Being hit

void AINpc::OnTakeDame() {
    // Further hits on a dead person would report the kill and drop the item again.
    if (ai_ == AIState::Dead) return;
    if (LoseHealth()) {
        SwitchTo(AIState::Dead);
        ReportQuestEvent(iPlonko ? QuestEvent::PlonkoKilled : QuestEvent::PersonKilled);
        GetDropItem();
    } else if (Random::Range(0, 100) >= kFlinchPercent && ai_ != AIState::TakeDame) {
        SwitchTo(AIState::Run);
    } else {
        SwitchTo(AIState::TakeDame);
        Hop();
    }
}
