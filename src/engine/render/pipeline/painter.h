// Turns draw calls into OpenGL calls, for one view of one destination.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/gl/mesh_object.h"
#include "engine/render/gl/state.h"

namespace gl {
class Program;
class Surface;
class TextureObject;
}  // namespace gl

// Where pixels go: a framebuffer of `size`, in which `area` stands for the screen.
struct Destination {
    GLuint framebuffer = 0;
    gl::Area area;
    Int2 size;

    static Destination Of(const gl::Surface& surface);
    // A share of the area.
    gl::Area AreaOf(Rect viewport) const;
};

struct View {
    Rect viewport{{0, 0}, {1, 1}};
    Mat4 viewProjection{1};
    Vec3 eye;
    std::optional<Fog> fog;  // none for clear air
    const gl::TextureObject* shadowMap = nullptr;
    Mat4 worldToShadow{1};
    bool castingShadows = false;  // only the depth of the back faces is drawn
};

class Painter {
public:
    static inline Drawing::Statistics statistics;

    Painter(const Destination& destination, const View& view);

    // The depth, and the colour when one is given, within the viewport.
    void Clear(std::optional<Color> color = std::nullopt) const;
    // A call with a faulty mesh or shader is reported and left out.
    void Draw(const DrawCall& call, bool receivesShadows = false);
    // Calls that differ only in which of the part's triangles they draw, in one: `call` for what they share.
    void Draw(const DrawCall& call, std::span<const gl::TriangleShare> shares, bool receivesShadows);

private:
    void DrawOrThrow(const DrawCall& call, std::span<const gl::TriangleShare> shares, bool receivesShadows);
    int FeaturesOf(const Material& material, bool textured, bool receivesShadows) const;
    gl::Switches SwitchesOf(const DrawCall& call) const;
    void Use(gl::Program& program);
    void SetViewValues(gl::Program& program) const;

    Destination destination_;
    View view_;
    gl::Area viewport_;
    gl::Program* inUse_ = nullptr;
    std::vector<gl::Program*> informed_;  // those that have this view's values
};

// Where a fog starts and where it is complete.
struct FogReach {
    float start, end;
    bool hidesSky;
};
FogReach ReachOf(const Fog& fog);
