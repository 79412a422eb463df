// OpenGL's switches, set only when they change: a software renderer revalidates a great deal after each one.
#pragma once

#include <GLES3/gl3.h>

#include <optional>

#include "base/color.h"

namespace gl {

enum Attribute : GLuint { kPosition, kNormal, kColor, kUv };

// A rectangle of whole pixels.
struct Area {
    Int2 corner;
    Int2 size;

    bool operator==(const Area&) const = default;
};

enum class Blend { Off, Alpha, Add };
enum class Cull { None, Clockwise, Anticlockwise };

struct Switches {
    Blend blend = Blend::Off;
    Cull cull = Cull::None;
    bool depthTest = false;
    bool depthWrite = true;
    std::optional<Area> scissor;
};

void SetUpContext();
void Apply(const Switches& switches);
// Clears the depth, and the colour too when one is given.
void Clear(std::optional<Color> color, std::optional<Area> area = std::nullopt);

}  // namespace gl
