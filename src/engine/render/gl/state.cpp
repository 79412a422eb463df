/*
 * Remembers the switches last applied and passes on only the differences to OpenGL. The record is
 * shared by all callers, so a switch that is changed elsewhere goes unnoticed here and may stay
 * wrong.
 */
#include "engine/render/gl/state.h"

namespace gl {
namespace {

// The defaults are those of a new context.
Switches current;

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ApplyBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    if (blend == Blend::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Adds to the colour but leaves the target's alpha as it was.
    if (blend == Blend::Add) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void ApplyCull(Cull cull) {
    Switch(GL_CULL_FACE, cull != Cull::None);
    if (cull != Cull::None) glCullFace(cull == Cull::Clockwise ? GL_FRONT : GL_BACK);
}

void ApplyScissor(const std::optional<Area>& area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (area) glScissor(area->corner.x, area->corner.y, area->size.x, area->size.y);
}

}  // namespace

void SetUpContext() {
    // Clockwise triangles count as front faces, which is why ApplyCull maps Cull::Clockwise to
    // GL_FRONT.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // What a mesh without these lists reads.
    glVertexAttrib4f(kNormal, 0, 1, 0, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib4f(kUv, 0, 0, 0, 0);
}

void Apply(const Switches& switches) {
    if (switches.blend != current.blend) ApplyBlend(switches.blend);
    if (switches.cull != current.cull) ApplyCull(switches.cull);
    if (switches.depthTest != current.depthTest) Switch(GL_DEPTH_TEST, switches.depthTest);
    if (switches.depthWrite != current.depthWrite) glDepthMask(switches.depthWrite);
    if (switches.scissor != current.scissor) ApplyScissor(switches.scissor);
    current = switches;
}

void Clear(std::optional<Color> color, std::optional<Area> area) {
    // glClear obeys the depth mask and the scissor. The default switches turn depth writing on,
    // without which the depth would not be cleared, and they stay applied afterwards.
    Apply({.scissor = area});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace gl
