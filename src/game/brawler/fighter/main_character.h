// The player's driver of a fighter: it dresses it as the shop says, turns the stick and the keys into running and
// swinging, with a short lock between swings, and poses it for the victory.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace brawlix {

class BaseCharacter;

class MainCharacter : public Component {
public:
    static constexpr float kAttackLock = 0.2f;

    void InitMain();
    // The texture, hat and pet that the shop has selected.
    void resetItem();
    void StartPlay();

    void Attack();
    void delayAttack();
    void resetDelayAtk();
    bool IsAttackLocked() const { return delayTimeAttack > 0; }

    // Degrees counter-clockwise from the screen's right, which is +x; up is +z.
    void touchMove(float angle);
    void touchEnd();
    // Faces the camera and poses, with the effect over its head.
    void Victory(const Ref<Object>& effWin);

    BaseCharacter& Fighter() const { return *baseChar; }

private:
    void AtCreation() override;
    void AtStart() override { InitMain(); }

    Ref<BaseCharacter> baseChar;
    Vec3 previousPos;
    float delayTimeAttack = 0;
};

}  // namespace brawlix
