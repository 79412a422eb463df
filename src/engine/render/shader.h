// A GLSL ES 3.0 program, compiled when it is first drawn with.
//
// Built in are "lit" (ambient light, sun and shadows), "unlit", and "interface" (unlit, and never in fog). Each shows
// texture x vertex colour x material colour. Any other NAME is the packaged file shaders/NAME.glsl:
//
//     uniform float _Wave;                       // what comes first is seen by both stages
//     varying vec2 vUv;
//     #vertex
//     void main() {
//         vUv = aUv.xy;
//         gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
//     }
//     #fragment
//     void main() { oColor = texture(_Texture, vUv) * _Color; }
//
// Declared for every shader, in high precision:
//     vec3 aPosition, aNormal;  vec4 aColor, aUv;  vec4 oColor;  mat4 uModel, uViewProjection;  vec3 uEye;  float uTime
//     vec4 _Color;  vec4 _TextureArea (scale in xy, offset in zw);  sampler2D _Texture (white when there is none)
// and defined where they apply: CUTOUT, ADDITIVE, TEXTURED, FOG and SHADOWS. Any further uniform of type float, int,
// vec2, vec3, vec4, sampler2D or sampler2DArray gets the material's property of that name, or else the global value.
//
// `#include "NAME"` inserts shaders/NAME.glsl, or one of these:
//     fog      float FogAmount(vec3 fromEye), in 0..1;  vec3 uFogColor
//     light    vec3 uAmbient, uSunColor, uToSun;  vec3 WorldNormal();  vec3 Sunlight(vec3 normal)
//     shadow   vec3 ShadowPoint(vec3 world) for the vertex stage;  float Unshadowed(vec3 shadowPoint), in 0..1
//
// Without a graphics card every varying, texture read and `discard` costs dearly: do what can be done per vertex.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "base/math.h"

namespace gl {
class Program;
}

// Shaders last as long as the program.
class Shader {
public:
    // What a material or the atmosphere switches on. Each combination is compiled separately.
    enum Feature { kCutout = 1, kAdditive = 2, kTextured = 4, kFog = 8, kShadows = 16, kCombinations = 32 };

    ~Shader();

    // A missing or faulty source throws only when it is drawn with, and only once.
    static Shader& Named(std::string_view name);
    // Gives a name this source instead of a packaged one.
    static Shader& Define(std::string_view name, std::string source);

    static void SetGlobal(std::string_view name, Vec4 value);
    static void SetGlobal(std::string_view name, float value) { SetGlobal(name, Vec4(value, 0, 0, 0)); }
    // Zero when it has not been set.
    static Vec4 Global(std::string_view name);

    const std::string& Name() const { return name_; }

    // None once compiling has failed. For the drawing code.
    gl::Program* Compiled(int features);

private:
    explicit Shader(std::string_view name);

    std::string name_;
    std::string source_;
    bool failed_ = false;
    std::array<std::unique_ptr<gl::Program>, kCombinations> programs_;
};
