// Times a long press on a block or an item, shows its progress under the finger, and acts when it is complete. While
// the finger stays down, it goes on to whatever lies behind.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/world/voxel/vector3i.h"

struct RayHit;

class HoldNotifiy : public Component {
public:
    // Set by the template.
    Ref<Object> display;
    Ref<ui::Image> sprite;  // grows with the progress

    void HoldDetect(const std::vector<RayHit>& hits);

private:
    enum class State { First, Repeating, Cancelled };
    enum class Target { Block, Item };

    struct Hold {
        Target target;
        Vector3i cell;
        Vec2 beginPos;
        double since;
    };

    void AtStart() override;
    void EachFrame() override;

    // True when that completes the hold.
    bool KeepHolding(Target target, Vector3i cell);
    bool Advance();
    void Break();

    State state_ = State::First;
    std::optional<Hold> hold_;
};
