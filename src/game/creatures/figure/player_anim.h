// Drives the animator of the player's figure: moving, jumping and poses on its base layer, and shooting above that.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator_layer.h"
#include "engine/scene/component.h"

class Animator;
class Gun;

class PlayerAnim : public Component {
public:
    enum class StateAnim { Idle, Walk, Run, Swim, Jump, Clasp, Kiss, Hug, Attack, Fire };
    enum class RideStateAnim { None = -1, Broom, Horse, Dragon };

    // The animator's parameters.
    static constexpr const char* State = "StateAnim";
    static constexpr const char* Shoot = "Shoot";
    static constexpr const char* Ride = "Ride";

    // Set by the template.
    Ref<Animator> anim;
    Ref<Gun> gun;  // may be missing
    std::vector<std::string> attackAnim{"Body_Punch", "Head_Punch"};

    PlayerAnim();

    void PlayAnimation(StateAnim type);
    void PlayRiderAnimation(RideStateAnim type);
    void StopFireAnimation();
    void OnFire();

    // Of the base layer.
    AnimatorStatus GetCurrentAnim() const;
    // Whether a punch can start from the present state.
    bool HasAttack() const;
    bool IsPlayAttack() const;
    bool IsPlayShoot() const { return false; }

private:
    void AfterFrame() override;
    void AtDisable() override;

    bool IsInMidJump() const;
    bool IsPunch(const AnimatorStatus& state) const;
    bool MayFollow(float progress, float length) const;
    void StartShooting();
    void Punch();

    double lastAttackTime_ = 0;
    bool isHoleFire_ = false;
    bool shotIsDue_ = false;
};
