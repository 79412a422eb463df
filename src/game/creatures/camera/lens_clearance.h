// Someone who walks right up to the player's camera would fill the picture with a sliver of themselves, which nobody
// can make out. While a creature, a passer-by, a car or the save point's flag is within reach of the lens it is not
// drawn; it shows again once it is clear. So it is with a traffic light's post that stands in the view close before the
// lens, where it would hide the player like a pillar, and with a car or the flag that stands in the view between the
// lens and what the camera follows, the player or the car that he drives, close before the lens: a van that queues
// behind his car, the car that he has just left. The player's camera comes in only for blocks, and the car's only for
// the ground and posts. The car that he drives is never left out, nor is he. What is left out is still there, to bump
// into and to get into, but taps go through it.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

class Renderer;

class LensClearance : public Component {
public:
    // From the lens to what is drawn of the creature, the car or the flag.
    static constexpr float kReach = 0.6f;

    // Whether this is, or is part of, someone kept out of the picture: a tap goes through them as through the air
    // that the player sees there.
    static bool Hides(const Object& part);

private:
    // After the camera has moved for the frame.
    void AfterFrame() override;
    void AtEnable() override;
    void AtDisable() override;
    void Show(std::pair<Ref<Object>, std::vector<Ref<Renderer>>>& hidden);

    // Each one kept out of the picture, with what of it was drawn until then.
    std::vector<std::pair<Ref<Object>, std::vector<Ref<Renderer>>>> hidden_;
};
