// The boulder that rolls after the hero, block by block. It keeps its distance by the length of its hops: longer when
// it has fallen behind, shorter when it is close.
#pragma once

#include <cstdint>
#include <functional>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace runner {

class Track;

class BoulderChase : public Component {
public:
    // Set by the run.
    Ref<Object> Boulder;
    Ref<Track> track;
    std::function<Vec3()> heroPosition;
    std::function<bool()> runIsOver;
    float playerSpeed = 10;

    uint8_t flagSpeedBox = 0;
    Tween BoulderTween;

    bool IsShown() const;
    void Hide();
    // Plans the next hop and starts it; the hop ends by calling this again.
    void UpdateBoulder();
    // Rolls again in a second.
    void StartAfter(float seconds);
    // After a continue: it drops from the sky onto the start of the hero's segment.
    void DropIn(Vec3 segmentStart, Action landed);
    // The step length for the distance to the hero, which also moves the pace state on.
    float Pace(float gap);
};

}  // namespace runner
