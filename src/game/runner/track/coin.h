// A coin over the track: it spins until the hero takes it, then leaps up and shrinks away.
#pragma once

#include "engine/scene/component.h"

namespace runner {

class Coin : public Component {
public:
    bool IsCollected() const { return collected_; }
    void SetCollected(bool collected);

private:
    void EachFrame() override;

    bool collected_ = false;
};

// The end of a bonus coin's animation takes its object away; a time bonus's only hides it.
class CoinBonusBehaviour : public Component {
public:
    void Disable();
};

class TimeBonusController : public Component {
public:
    void Disable();
};

}  // namespace runner
