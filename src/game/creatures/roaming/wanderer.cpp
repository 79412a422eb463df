/*
 * Think ticks a behaviour tree each frame that greets, rests and strolls in that order, and draws
 * a new rest and target once the tree stops running. Taps and hits do not touch the tree: they
 * change the idle time, the target and the waiting tap, which its steps read.
 */
#include "game/creatures/roaming/wanderer.h"

#include "base/random.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/player/player.h"
#include "game/creatures/roaming/animation_controller.h"

namespace {

constexpr float kNoticesPlayerWithin = 5;
constexpr int kHopPercent = 70;

}  // namespace

void Wanderer::AtEnable() {
    // One that was switched off wounded comes back whole too, not only one that was killed.
    health = MaxHealth;
    isNewlyPlaced_ = true;
}

void Wanderer::AtStart() {
    Roamer::AtStart();
    visibleDistance = Player::Instance->animalCullDist;
    tree_ = BehaviourTreeBuilder()
                .Sequence()
                .Do([this](BehaviourTime) { return Interact(); })
                .Do([this](BehaviourTime time) { return Rest(time.deltaTime); })
                .Do([this](BehaviourTime) { return Stroll(); })
                .End()
                .Build();
}

void Wanderer::BuildTree() {
    ResetIdle();
    Walk.Target = ChooseTarget();
}

void Wanderer::CancelTasks() {
    // With no time left Rest succeeds, and a target underfoot counts as an arrival for Stroll, so
    // the round ends and Think draws a new one.
    Idle.time = 0;
    Walk.Target = object.Position();
}

void Wanderer::Think() {
    if (std::exchange(isNewlyPlaced_, false)) BuildTree();
    // Success and failure are treated alike: a walker that finds its way blocked simply rests and
    // tries another place.
    if (tree_.Tick({Time::Delta()}) != BehaviourStatus::Running) BuildTree();
}

BehaviourStatus Wanderer::Interact() {
    // A tap during a greeting stays waiting and is answered when the clip has ended.
    if (NeedInteract && !anim->IsPlaying(greetings)) {
        NeedInteract = false;
        anim->Play(Random::Pick(greetings));
        OnGreeting();
    }
    return anim->IsPlaying(greetings) ? BehaviourStatus::Running : BehaviourStatus::Success;
}

BehaviourStatus Wanderer::Rest(float seconds) {
    const bool isHeld = PersonCamera::Instance->fixedRotation;
    // While the camera holds it, the count is skipped, so the rest goes on afterwards with the
    // time it had left.
    if (!isHeld && (Idle.time -= seconds) <= 0) return BehaviourStatus::Success;
    anim->CrossFade("Idle", fadeSeconds_);
    if (isHeld) return BehaviourStatus::Running;

    if (Random::Value() > Idle.playSound) CallWhileIdle();
    // At a rate of 0.76, a draw of 0.8 looks at a near player, while 0.5 leaves the head to
    // MaybeLookElsewhere.
    if (Random::Value() > lookAtOtherRate && Length(WayToPlayer()) < kNoticesPlayerWithin) {
        Idle.LookDirect = WayToPlayer();
    } else {
        MaybeLookElsewhere();
    }
    TurnTowards(Idle.LookDirect, Idle.RotSpeed);
    return BehaviourStatus::Running;
}

BehaviourStatus Wanderer::Stroll() {
    anim->CrossFade(Walk.Anim, fadeSeconds_);
    return StepAlong(Walk, CanBeBlocked());
}

bool Wanderer::ClickAction(Object&, Vec3) {
    NeedInteract = true;
    CancelTasks();
    return true;
}

void Wanderer::OnTakeDame() {
    CancelTasks();
    if (LoseHealth()) {
        object.SetActive(false);
        OnKilled();
        GetDropItem();
    } else if (Random::Range(0, 100) < kHopPercent) {
        Hop();
    }
}
