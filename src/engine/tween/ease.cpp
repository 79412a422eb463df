#include "engine/tween/ease.h"

#include <array>
#include <string>

#include "base/math.h"

namespace {

constexpr float kBackOvershoot = 1.70158f;  // swings a tenth past the end
constexpr float kElasticPeriod = 0.3f;

// Four parabolic arcs, each half as long and a quarter as high as the one before. The last stops at its top.
float Bounce(float t) {
    constexpr float kSpan = 2.75f;
    float fromTop = (1 - t) * kSpan;
    float halfWidth = 1;
    while (fromTop > halfWidth && halfWidth > 0.125f) {
        fromTop -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromTop * fromTop;
}

// A family is given by its "in" curve; the other two are mirror images of it.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr std::array<Family, 7> kFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"back", [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); }},
    {"bounce", Bounce},
}};

enum Side { In, Out, InOut, SideCount };
constexpr std::array<std::string_view, SideCount> kSideNames{"in-", "out-", "in-out-"};

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / SideCount].in;
    switch (index % SideCount) {
        case In: return in(t);
        case Out: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    int index = 1;
    for (const Family& family : kFamilies) {
        for (std::string_view side : kSideNames) {
            if (name == std::string(side).append(family.name)) return static_cast<Ease>(index);
            ++index;
        }
    }
    return std::nullopt;
}
