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

}  // namespace runner
