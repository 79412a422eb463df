// The lamps of a traffic light: of its three objects, it shows the one for the present colour.
#pragma once

#include "engine/kits/traffic/traffic_lane.h"
#include "engine/scene/component.h"

class TrafficLight : public Component {
public:
    LightTiming timing;
    Ref<Object> red;  // each may be missing
    Ref<Object> amber;
    Ref<Object> green;

private:
    void EachFrame() override;
};
