// Leads from the collider of a placed block back to the block on the track.
#pragma once

#include "engine/scene/component.h"
#include "game/runner/track/level_segment.h"

namespace runner {

class BlockScript : public Component {
public:
    BlockHandle Block;
};

}  // namespace runner
