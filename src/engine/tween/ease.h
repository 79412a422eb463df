// The curves that shape a tween or the stretch between two key frames.
#pragma once

#include <optional>
#include <string_view>

enum class Ease : char {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Exactly 0 at t <= 0 and 1 at t >= 1. In between, the back and elastic curves overshoot.
float Eased(Ease ease, float t);

// From a name such as "linear", "out-back" or "in-out-sine".
std::optional<Ease> EaseNamed(std::string_view name);
