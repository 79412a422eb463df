#include "game/creatures/roaming/roamer.h"

#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "game/creatures/actors/ground_search.h"
#include "game/creatures/player/player.h"
#include "game/creatures/roaming/front_check.h"
#include "game/screens/prefs_utils.h"
#include "game/screens/sounds.h"
#include "game/world/editing/block_ray.h"
#include "game/world/editing/interact_able.h"
#include "game/world/game_utils.h"
#include "game/world/props/coin.h"
#include "game/world/world_layers.h"

namespace {

constexpr float kArrived = 0.1f;
constexpr float kGlanceDegrees = 60;
constexpr float kRising = 0.5f;  // an upward speed from which a jump counts as under way
constexpr float kCoinForce = 70;
constexpr float kCoinLifeSeconds = 15;
// A walker that keeps below this share of its speed for so long gives up, as it does in front of a wall.
constexpr float kStallingShare = 0.2f;
constexpr float kStallSeconds = 0.75f;  // a walker that makes no headway for so long gives up

void AddChecker(Component& owner, const char* name, Vec3 center, Vec3 size, FrontCheck::Callback onStay) {
    Object& checker = owner.object.AddChild(name);
    checker.SetLayer("Checker");
    checker.Add<BoxCollider>(size, center).SetTrigger(true);
    checker.Add<FrontCheck>().TriggerStay = Bind(&owner, std::move(onStay));
}

// Half a block before the ray enters the cell.
float ShortOf(Vector3i cell, const Ray& way, float dist) {
    const auto entry = GameUtils::PositionToBounds(cell).Hit(way);
    return entry ? std::max(*entry - 0.5f, 0.0f) : dist;
}

}  // namespace

void Roamer::AtStart() {
    object.Get<InteractAble>()->ClickAction.Add(this, [this](Object& go, Vec3 at) { return ClickAction(go, at); });
    if (Sound) object.Get<AudioSource>()->clip = Sound;
    InitChecker();
}

void Roamer::Init() {
    ForgetContacts();
    Actor::Init();
}

void Roamer::EachFrame() {
    // The body has no friction, or it would cling to a step that it jumps at. So it stops unless it walks on.
    m_RigidBody->SetVelocity(kUp * m_RigidBody->Velocity().y);
    Think();
    if (object.Position().y < 0 && !topRoutine_.IsRunning() && object.IsActive()) topRoutine_ = Start(GoToTop());
    ForgetContacts();
}

void Roamer::AtDisable() {
    topRoutine_ = {};
    Tweens::Kill(object);  // or a hop would drag it back from wherever it is put next
}

// ---- Feeling the way

void Roamer::InitChecker() {
    const BoxCollider& body = *object.Get<BoxCollider>();
    const Vec3 center = body.Center(), size = body.Size();
    const auto noteIn = [](std::unordered_set<const Collider*>& contacts) {
        return [&contacts](Collider& other) {
            if (!other.IsTrigger()) contacts.insert(&other);
        };
    };
    AddChecker(*this, "StickChecker", center, size - 0.5f, [this](Collider& other) { StickStay(other); });
    AddChecker(*this, "FrontChecker", center + kForward * 0.5f, size - 0.15f, noteIn(FrontDetect));
    AddChecker(*this, "JumpChecker", center + Vec3(0, 1, 0.5f), size + Vec3(-0.2f, -0.2f, 0.8f), noteIn(JumpDetect));
}

void Roamer::StickStay(const Collider& other) {
    if (other.object.GetLayer() == world_layer::kGround) object.Move(kUp);
}

void Roamer::ForgetContacts() {
    FrontDetect.clear();
    JumpDetect.clear();
}

Routine Roamer::GoToTop() {
    const Vector3i fallen = Vector3i::Floor(object.Position());
    GroundSearch search({fallen.x, fallen.z});
    m_RigidBody->SetVelocity({});
    m_RigidBody->SetGravity(false);
    for (int cells = 1; !search.IsOver(); ++cells) {
        if (cells % cellsPerRescueStep_ == 0) co_await NextPhysicsStep();
        search.Step(search.cell.x > search.cell.z);
    }
    if (waitsAfterRescue_) co_await NextPhysicsStep();
    m_RigidBody->SetVelocity({});
    m_RigidBody->SetGravity(true);
    object.SetPosition(Vec3(search.cell) + Vec3(0.5f, 1.15f, 0.5f));
}

Ray Roamer::RandomHeading(const Collider& collider) {
    const Bounds bounds = collider.GetBounds();
    const Vec3 direction{Random::Value() - 0.5f, 0, Random::Value() - 0.5f};
    return {WithY(bounds.Center(), bounds.min.y + 0.5f), Normalized(direction)};
}

float Roamer::ShortOfWall(const Ray& way, float dist) {
    Vector3i wall;
    return BlockRay::Raycast(way, wall, dist, /*ignoreRayCast=*/true) ? ShortOf(wall, way, dist) : dist;
}

float Roamer::ShortOfHole(const Ray& way, float dist) {
    const Ray underfoot{way.origin - kUp, way.direction};
    Vector3i hole;
    const bool isFound = BlockRay::RaycastEmpty(underfoot, hole, dist, false, /*ignoreTrigger=*/true);
    return isFound ? ShortOf(hole, underfoot, dist) : dist;
}

Vec3 Roamer::FindTargetInView(const Collider& collider, float dist) const {
    const Ray way = RandomHeading(collider);
    return way.PointAt(ShortOfHole(way, ShortOfWall(way, dist)));
}

Vec3 Roamer::PickBlockInView(float dist) const {
    const Vector3i block = GameUtils::ObjectToWorld(FindTargetInView(*object.Get<Collider>(), dist));
    const Vector3i aside{Random::Range(-2, 2), 0, Random::Range(-2, 2)};
    return WithY((block + aside).Center(), object.Position().y);
}

// ---- Idling and walking

void Roamer::ResetIdle() {
    Idle.time = Random::Range(Idle.TimeRange.x, Idle.TimeRange.y);
    Idle.LookDirect = object.Forward();
}

void Roamer::MaybeLookElsewhere() {
    if (Random::Value() <= Idle.changeLookRate) return;
    Idle.LookDirect = FromEuler(0, object.Euler().y + Random::Range(-kGlanceDegrees, kGlanceDegrees), 0) * kForward;
}

// About the vertical only, which keeps everybody upright.
void Roamer::TurnTowards(Vec3 direction, float rate) {
    direction.y = 0;
    if (Length(direction) <= 0.01f) return;
    const Quat turned = Slerp(object.Rotation(), LookRotation(direction), rate * Time::Delta());
    object.SetEuler({0, ToEuler(turned).y, 0});
}

Vec3 Roamer::WayToPlayer() const { return Player::Instance->object.Position() - object.Position(); }

BehaviourStatus Roamer::StepAlong(Walking& walk, bool canBeBlocked) {
    const bool meetsSomething = !FrontDetect.empty();
    if ((canBeBlocked && meetsSomething && !JumpDetect.empty()) || IsStalled(walk)) {
        walk.Target = object.Position();
        stalledSeconds_ = 0;
        lastStep_ = object.Position();
        return BehaviourStatus::Failure;
    }
    const Vec3 way = WithY(walk.Target - object.Position(), 0);
    // On a slow frame it would otherwise step over its target, back and forth for ever.
    if (Length(way) <= std::max(kArrived, walk.Speed * Time::Delta())) {
        stalledSeconds_ = 0;
        lastStep_ = object.Position();
        return BehaviourStatus::Success;
    }

    const float rise = m_RigidBody->Velocity().y;
    m_RigidBody->SetVelocity(WithY(Normalized(way) * walk.Speed, rise));
    // `Ground` lags a step or two behind a take-off, and the impulses must not add up.
    if (meetsSomething && Ground && rise < kRising) m_RigidBody->AddImpulse(kUp * walk.JumpSpeed);
    TurnTowards(way, walk.RotSpeed);
    return BehaviourStatus::Running;
}

// Something that the feelers miss, such as the edge of a slab or a lamp post, can hold a walker where it is, or let it
// only shake to and fro against it: what counts is its headway over a stretch of time, not any one step.
bool Roamer::IsStalled(const Walking& walk) {
    stalledSeconds_ += Time::Delta();
    if (stalledSeconds_ < kStallSeconds) return false;
    const float headway = Length(WithY(object.Position() - lastStep_, 0));
    lastStep_ = object.Position();
    stalledSeconds_ = 0;
    return headway < kStallingShare * walk.Speed * kStallSeconds;
}

// ---- Being hit

bool Roamer::LoseHealth() {
    if (--health > 0) return false;
    health = MaxHealth;
    return true;
}

void Roamer::Hop() { TweenJump(object, object.Position() + kUp * 0.2f, /*height=*/1, /*jumps=*/1, 0.15f); }

void Roamer::GetDropItem() {
    const int coins = CeilToInt(Random::Range(droppedQuantity.x, droppedQuantity.y));
    for (int coin = 0; coin < coins; ++coin) {
        const float spread = Random::Range(0.5f, 1.5f);
        const float angle = Random::Range(0, 360) * kDegreesToRadians;
        const Vec3 toss(spread * std::cos(angle), Random::Range(5, 10), spread * std::sin(angle));
        Coin::Drop(object.Position(), toss * kCoinForce, kCoinLifeSeconds);
    }
    Sounds::PlayOneShot("system_money");
}

// ---- The voice

void Roamer::Speak() {
    if (Sound && PrefsUtils::isSoundEnable()) object.Get<AudioSource>()->Play();
}

void Roamer::SpeakInTurn() {
    if (!Sound || Time::Now() <= timePlayAudio) return;
    timePlayAudio = Time::Now() + Random::Range(80, 150);
    Speak();
}
