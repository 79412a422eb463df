// A crate of the arena. A swing or a bomb bursts it into pieces that fly and fade, and it leaves coins and sometimes
// a rune behind.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class PhysicsBody;

namespace brawlix {

class BreakableObj : public Component {
public:
    static constexpr float kSecondsWhole = 2, kSecondsShrinking = 0.25f, kSecondsGone = 3;

    void BeBreak();
    bool IsBroken() const { return broken_; }

private:
    void AtCreation() override;
    Routine Vanish();

    std::vector<Ref<PhysicsBody>> arrPhysic;
    bool broken_ = false;
};

}  // namespace brawlix
