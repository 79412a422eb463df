// The lamps at the back of a car, as objects that are shown while they shine. Either may be missing.
#pragma once

#include "engine/scene/component.h"

class CarLights : public Component {
public:
    Ref<Object> brakeLights;
    Ref<Object> reverseLights;

    void Show(bool braking, bool reversing);
};
