#include "game/creatures/figure/player_anim.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/time.h"
#include "game/creatures/player/player.h"
#include "game/creatures/weapons/gun.h"

namespace {

constexpr int kUpperBody = 1;
constexpr float kShotStart = 0.2f;  // as a share of the clip
constexpr float kFadeSeconds = 0.2f;

const char* PoseOf(PlayerAnim::StateAnim type) {
    using enum PlayerAnim::StateAnim;
    return type == Clasp ? "Clasp" : type == Kiss ? "Kiss" : type == Hug ? "Hug" : nullptr;
}

}  // namespace

// The event comes before the arm has been aimed, so the shot waits for the end of the frame.
PlayerAnim::PlayerAnim() {
    Listen("OnFire", [this](const Message&) { shotIsDue_ = true; });
}

void PlayerAnim::AfterFrame() {
    if (std::exchange(shotIsDue_, false)) OnFire();
}

// Hiding the figure resets its animator.
void PlayerAnim::AtDisable() { isHoleFire_ = shotIsDue_ = false; }

void PlayerAnim::OnFire() {
    if (gun) gun->OnFire();
}

void PlayerAnim::PlayAnimation(StateAnim type) {
    if (!anim->IsRunning() || IsInMidJump()) return;
    if (type == StateAnim::Fire && !isHoleFire_) return StartShooting();
    if (type == StateAnim::Attack && HasAttack()) return Punch();
    if (IsPlayAttack()) return;
    anim->SetInt(State, static_cast<int>(type));
    // The next physics step asks for Idle again, perhaps before the animator has seen the request.
    if (const char* pose = PoseOf(type)) anim->CrossFade(pose, kFadeSeconds);
}

// A jump plays at least half through, and ends only near the top or the bottom of the flight.
bool PlayerAnim::IsInMidJump() const {
    if (anim->GetInt(State) != static_cast<int>(StateAnim::Jump)) return false;
    if (Player::Instance && std::abs(Player::Instance->m_RigidBody->Velocity().y) > 0.1f) return true;
    const AnimatorStatus current = GetCurrentAnim();
    return !current.Is("Jump") || current.progress < 0.5f;
}

// Whether the attack that is playing has gone far enough for another.
bool PlayerAnim::MayFollow(float progress, float length) const {
    return progress > 0.7f && Time::Now() - lastAttackTime_ > length / 2;
}

void PlayerAnim::StartShooting() {
    const AnimatorStatus current = anim->CurrentState(kUpperBody);
    if (current && !current.Is("Empty") && !MayFollow(Repeat(current.progress, 1), current.length)) return;
    if (anim->NextState(kUpperBody).Is("Rifle_Shoot")) return;
    anim->Play("Rifle_Shoot", kShotStart);
    anim->SetInt(Shoot, 1);
    lastAttackTime_ = Time::Now();
    isHoleFire_ = true;
}

void PlayerAnim::StopFireAnimation() {
    anim->Play("Empty", kShotStart);
    isHoleFire_ = false;
}

void PlayerAnim::Punch() {
    std::string punch = attackAnim.front();
    if (IsPlayAttack()) {
        const AnimatorStatus current = GetCurrentAnim();
        if (!MayFollow(current.progress, current.length)) return;
        std::vector<std::string> others = attackAnim;
        std::erase(others, current.name);
        if (!others.empty()) punch = Random::Pick(others);
    }
    anim->CrossFade(punch, kFadeSeconds);
    anim->SetInt(State, static_cast<int>(StateAnim::Attack));
    lastAttackTime_ = Time::Now();
}

void PlayerAnim::PlayRiderAnimation(RideStateAnim type) {
    constexpr int kParameters[] = {0, 3, 2, 1};
    const size_t index = static_cast<int>(type) - static_cast<int>(RideStateAnim::None);
    if (index >= std::size(kParameters)) return;
    anim->SetInt(Ride, kParameters[index]);
    // Nothing asks a rider for a gait, so a jump that was under way would never end.
    if (type != RideStateAnim::None) anim->SetInt(State, static_cast<int>(StateAnim::Idle));
}

AnimatorStatus PlayerAnim::GetCurrentAnim() const { return anim->CurrentState(); }

bool PlayerAnim::IsPunch(const AnimatorStatus& state) const {
    return std::find(attackAnim.begin(), attackAnim.end(), state.name) != attackAnim.end();
}

bool PlayerAnim::HasAttack() const {
    const AnimatorStatus state = GetCurrentAnim();
    return IsPunch(state) || state.Is("Run") || state.Is("Walk") || state.Is("Swimming") || state.Is("Idle");
}

bool PlayerAnim::IsPlayAttack() const {
    const AnimatorStatus state = GetCurrentAnim();
    return (IsPunch(state) && state.progress < 1) || IsPunch(anim->NextState());
}
