// The time of day, and the sun, sky and fog that go with it. Nights are short and never too dark to build in.
#pragma once

#include <optional>

#include "engine/render/atmosphere.h"

class VantrelEnvironment;

class DayCycle {
public:
    explicit DayCycle(VantrelEnvironment& env) : env_(env) {}

    // Between these two, the atmosphere is the world's.
    void Begin();
    void End();
    void Advance();

    float Hours() const { return hours_; }
    void SetHours(float hours);

private:
    struct Surroundings {
        Color ambient;
        Sun sun;
        Fog fog;
        Sky sky;
    };

    void Show() const;

    VantrelEnvironment& env_;
    float hours_ = 0;
    std::optional<Surroundings> before_;
};
