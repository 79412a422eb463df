// The sparks that rise from a torch while it is in view.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class TorchLightAnimator : public Component {
public:
    int sparksCount = 3;
    bool isShowSpark = true;
    Template sparkTemplate;  // of unit size; without one, a glowing cube
    float sparkSpread = 0.004f;
    float sparkVerticalSpeed = 0.004f;  // a frame
    float sparkRibbonSpeed = 1.5f;
    float sparkLiftTime = 5;  // in steps of 0.1 a frame

private:
    struct Spark {
        Ref<Object> object;
        float time = 0;
        float verticalSpeed = 0;
    };

    void AtStart() override;
    void EachFrame() override;
    void Restart(Spark& spark) const;

    std::vector<Spark> sparks_;
};
