// Pictures that rise and fade inside a rectangle of the interface, such as sparks over a prize.
#pragma once

#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace runner {

class UIParticles : public Component {
public:
    std::vector<Template> ParticleObjects;  // one at least
    float ParticleLife = 1;
    float ParticleMidLife = 0.1f;  // the share of the life over which it appears
    float DelayBetweenParticles = 0.125f;
    float ParticleRise = 30;
    bool IsEmitting = true;
    Color Color1{1, 1, 1, 0}, Color2{1, 1, 1, 1}, Color3{1, 1, 1, 0};

    int ParticleCount() const { return created_; }

private:
    void EachFrame() override;
    void Reset(Object& particle);

    float lastSpawn_ = 3.4e38f;
    std::vector<Ref<Object>> particles_;  // done, and ready to use again
    int instanciateIdx = 0;
    int created_ = 0;
};

}  // namespace runner
