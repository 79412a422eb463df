// The hum of a car while the player drives it, which rises with its speed. It plays the audio source of its object.
#pragma once

#include "engine/scene/component.h"

class EngineSound : public Component {
private:
    void EachFrame() override;
};
