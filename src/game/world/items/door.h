// A door or trapdoor. Its state is the flags byte of its cell.
#pragma once

#include "game/world/items/world_item.h"

class Door : public Vantrel::Item {
public:
    enum State : uint8_t { kClosed, kOpen, kMirroredOpen, kMirroredClosed };

    bool verticalOpen = false;  // tilts up instead of swinging

    void Initialized() override;
    bool OnClickItem() override;

private:
    void Show(State state);

    float closedYaw_ = 0;
};
