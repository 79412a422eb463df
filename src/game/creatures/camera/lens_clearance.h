// Someone who walks right up to the player's camera would fill the picture with a sliver of themselves, which nobody
// can make out. While a creature or a passer-by is within reach of the lens it is not drawn; it shows again once it
// steps away. So it is with a traffic light's post that stands in the view close before the lens, where it would hide
// the player like a pillar: the camera comes in only for blocks.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

class Renderer;

class LensClearance : public Component {
public:
    // From the lens to what is drawn of the creature.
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
