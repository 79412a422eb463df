/*
 * Carries draw calls through to OpenGL for one view. The constructor binds the framebuffer and the
 * viewport, so a painter has to finish before another is made. Each call picks a program by the
 * features that its material and view need, then sets the uniforms and the switches, and draws.
 * Values of the whole view are set once for each program, those of the call every time.
 */
#include "engine/render/pipeline/painter.h"

#include <algorithm>

#include "base/fault.h"
#include "engine/render/atmosphere.h"
#include "engine/render/display.h"
#include "engine/render/gl/mesh_object.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/surface.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace {

// Exponential fog lets a twentieth of the light through at this many times 1 / density.
constexpr float kOpticalDepthOfFullFog = 3;
// The least distance between the start and the end of a linear fog, since SetViewValues divides by
// it.
constexpr float kThinnestFog = 0.001f;
// Shaders see the time wrapped, so that it keeps its precision.
constexpr double kShaderTimePeriod = 3600;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

// Reversing swaps the two windings: Front with it gives the same as Back without it.
gl::Cull CullOf(Sides sides, bool reversed) {
    if (sides == Sides::Both) return gl::Cull::None;
    return (sides == Sides::Front) != reversed ? gl::Cull::Anticlockwise : gl::Cull::Clockwise;
}

gl::Blend BlendOf(Pass pass) {
    return pass == Pass::Transparent ? gl::Blend::Alpha : pass == Pass::Additive ? gl::Blend::Add : gl::Blend::Off;
}

// Goes through shares of the screen, so that a clip from x 100 to 300 on a screen 800 wide covers
// one to three eighths of the destination's area, whatever its width.
gl::Area AreaOfPixels(const Destination& destination, const Rect& pixels) {
    Vec2 screen = Display::Size();
    return destination.AreaOf({pixels.min / screen, pixels.size / screen});
}

// White stands in for a missing texture, or the sampler would read whatever was last bound to its
// unit.
void BindTexture(const gl::Uniform& sampler, const Texture* texture) {
    if (sampler.IsUsed()) (texture ? *texture : Texture::White()).Uploaded().Bind(sampler.unit);
}

void SetProperty(gl::Uniform& uniform, const Material& material) {
    if (uniform.unit >= 0) return BindTexture(uniform, material.GetTexture(uniform.name).Get());
    std::optional<Vec4> own = material.FindVector(uniform.name);
    uniform.Set(own ? *own : Shader::Global(uniform.name));
}

}  // namespace

// With density 0.05 and end 100 the product is 5, so the fog runs from 0 to 3 / 0.05 = 60 and
// hides the sky. With end 50 it is 2.5, and the linear start and end hold. A density of zero takes
// that second way too, and is not divided by.
FogReach ReachOf(const Fog& fog) {
    if (fog.density * fog.end > kOpticalDepthOfFullFog) return {0, kOpticalDepthOfFullFog / fog.density, true};
    return {std::min(fog.start, fog.end - kThinnestFog), fog.end, false};
}

Destination Destination::Of(const gl::Surface& surface) {
    return {surface.Framebuffer(), {{0, 0}, surface.Size()}, surface.Size()};
}

// Rounds the edges and not the size, so that viewports which share an edge meet without a gap or
// an overlap.
gl::Area Destination::AreaOf(Rect viewport) const {
    Int2 from = glm::round(viewport.min * Vec2(area.size));
    Int2 to = glm::round(viewport.Max() * Vec2(area.size));
    return {area.corner + from, glm::max(to - from, Int2(0))};
}

Painter::Painter(const Destination& destination, const View& view)
    : destination_(destination), view_(view), viewport_(destination.AreaOf(view.viewport)) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    glViewport(viewport_.corner.x, viewport_.corner.y, viewport_.size.x, viewport_.size.y);
}

void Painter::Clear(std::optional<Color> color) const {
    // A clear without scissors is much the faster one.
    bool whole = viewport_.size == destination_.size;
    gl::Clear(color, whole ? std::nullopt : std::optional(viewport_));
}

void Painter::Draw(const DrawCall& call, bool receivesShadows) {
    const gl::TriangleShare share{call.firstTriangle, call.triangleCount};
    Draw(call, {&share, 1}, receivesShadows);
}

void Painter::Draw(const DrawCall& call, std::span<const gl::TriangleShare> shares, bool receivesShadows) {
    // Comes before the check for a mesh, so a call without one can still clear the depth.
    if (call.clearsDepth) gl::Clear(std::nullopt, AreaOfPixels(destination_, *call.clearsDepth));
    if (call.mesh && call.material) Guard("drawing", [&] { DrawOrThrow(call, shares, receivesShadows); });
}

void Painter::DrawOrThrow(const DrawCall& call, std::span<const gl::TriangleShare> shares, bool receivesShadows) {
    static Shader& depthShader = Shader::Named("depth");
    const Material& material = *call.material;
    const Texture* texture = call.texture ? call.texture : material.texture.Get();
    Shader& shader = view_.castingShadows ? depthShader : material.GetShader();
    gl::Program* program = shader.Compiled(FeaturesOf(material, texture != nullptr, receivesShadows));
    if (!program) return;

    Use(*program);
    program->model.Set(call.transform);
    program->color.Set((material.color * call.tint).ToVec4());
    program->textureArea.Set(Vec4(material.textureScale, material.textureOffset));
    BindTexture(program->texture, texture);
    // Needed on every call, because another material with the same program leaves its own values
    // there.
    for (gl::Uniform& uniform : program->properties) SetProperty(uniform, material);
    gl::Apply(SwitchesOf(call));

    statistics.triangles += call.mesh->Uploaded().Draw(call.part, shares);
    ++statistics.drawCalls;
}

int Painter::FeaturesOf(const Material& material, bool textured, bool receivesShadows) const {
    int features = textured ? Shader::kTextured : 0;
    if (material.pass == Pass::Cutout) features |= Shader::kCutout;
    if (material.pass == Pass::Additive) features |= Shader::kAdditive;
    if (view_.fog) features |= Shader::kFog;
    // Use follows view_.shadowMap unchecked for a program that samples it, so this bit must stay
    // off without a map.
    if (view_.shadowMap && receivesShadows) features |= Shader::kShadows;
    return features;
}

gl::Switches Painter::SwitchesOf(const DrawCall& call) const {
    const Material& material = *call.material;
    // A mirroring transform, such as a scale of (-1, 1, 1), turns the windings round. So does
    // casting shadows, and a mirrored caster, reversed twice, is culled like a plain one.
    bool mirrored = glm::determinant(glm::mat3(call.transform)) < 0;
    gl::Switches switches{.blend = BlendOf(material.pass),
                          .cull = CullOf(material.sides, mirrored != view_.castingShadows),
                          .depthTest = material.depthTest,
                          .depthWrite = material.depthWrite.value_or(!material.IsBlended())};
    if (call.clip) switches.scissor = AreaOfPixels(destination_, *call.clip);
    return switches;
}

void Painter::Use(gl::Program& program) {
    if (std::exchange(inUse_, &program) == &program) return;
    program.Use();
    ++statistics.shaderChanges;
    // Bound at each change, even to an informed program, as others may have used the unit since.
    if (program.shadowMap.IsUsed()) view_.shadowMap->Bind(program.shadowMap.unit);
    if (std::ranges::find(informed_, &program) != informed_.end()) return;
    informed_.push_back(&program);
    SetViewValues(program);
}

void Painter::SetViewValues(gl::Program& program) const {
    const Fog& shown = view_.fog ? *view_.fog : Atmosphere::fog;
    FogReach fog = ReachOf(shown);
    float slope = view_.fog ? 1 / (fog.end - fog.start) : 0;
    program.viewProjection.Set(view_.viewProjection);
    program.worldToShadow.Set(view_.worldToShadow);
    program.eye.Set(view_.eye);
    program.time.Set(Vec4(std::fmod(Time::Now(), kShaderTimePeriod)));
    program.fogColor.Set(Rgb(shown.color));
    const Fog& rising = shown;
    float rise = view_.fog && rising.top != rising.bottom ? 1 / (rising.bottom - rising.top) : 0;
    // Two pairs of factor and offset. A fog from 20 to 70 gives 0.02 and -0.4, so a distance of 45
    // comes to 0.5. The second pair runs from 0 at the top to 1 at the bottom: for 10 and 0 it is
    // -0.1 and 1, and a height of 4 comes to 0.6. Clear air makes the factors zero.
    program.fogRamp.Set(Vec4(slope, -fog.start * slope, rise, -rising.top * rise));
    program.ambient.Set(Rgb(Atmosphere::ambient));
    program.sunColor.Set(Rgb(Atmosphere::sun.color));
    program.toSun.Set(-Normalized(Atmosphere::sun.direction));
}
