// Shrinks its object once, at the start, on a screen that is shaped like a tablet's.
#pragma once

#include "engine/scene/object.h"
#include "game/startup/util/sdk_util.h"

class ScaleInIpad : public Component {
public:
    float scaleRate;

    explicit ScaleInIpad(float scaleRate = 0.9f) : scaleRate(scaleRate) {}

private:
    void AtStart() override {
        if (SdkUtil::isiPad()) object.SetLocalScale(object.LocalScale() * scaleRate);
    }
};
