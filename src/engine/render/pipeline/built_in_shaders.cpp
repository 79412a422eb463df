/*
 * Holds the GLSL of the engine's shaders as text and finds a piece by its name. The pieces are not
 * plain GLSL yet: `#vertex` and `#fragment` mark where a stage begins and `#include` names another
 * entry, so these have to be resolved before a driver compiles the result. What stands before the
 * first mark is shared by both stages, and macros such as TEXTURED or FOG choose the variant of a
 * body.
 */
#include "engine/render/pipeline/built_in_shaders.h"

#include <utility>

namespace {

// Goes before every shader. No precision is lowered: a software renderer would only spend time converting.
constexpr std::string_view kPrelude = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DArray;
precision highp sampler2DShadow;
uniform mat4 uModel, uViewProjection;
uniform vec3 uEye;
uniform float uTime;
uniform vec4 _Color, _TextureArea;
uniform sampler2D _Texture;
#vertex
#define VERTEX
#define varying out
in vec3 aPosition, aNormal;
in vec4 aColor, aUv;
#fragment
#define FRAGMENT
#define varying in
out vec4 oColor;
)";

// Takes the stronger of two linear ramps, from 0 for clear to 1 for full fog. Adding the eye's
// height gives back the world height. With x = 0.01 and y = -0.2, fog begins at a distance of 20
// and is full at 120.
constexpr std::string_view kFog = R"(
uniform vec3 uFogColor;
uniform vec4 uFogRamp;  // by distance from the eye, then by height
float FogAmount(vec3 fromEye) {
    float far = length(fromEye) * uFogRamp.x + uFogRamp.y;
    float low = (fromEye.y + uEye.y) * uFogRamp.z + uFogRamp.w;
    return clamp(max(far, low), 0.0, 1.0);
}
)";

// Stretched by 2 along x, a normal along (1, 1, 0) has to become (1, 2, 0), which the cross
// products give without an inverse, so a model flattened to no height keeps its upward normal. A
// mirroring matrix has a negative determinant and would turn normals inward, hence the sign.
constexpr std::string_view kLight = R"(
uniform vec3 uAmbient, uSunColor, uToSun;
vec3 Sunlight(vec3 normal) { return uSunColor * max(dot(normal, uToSun), 0.0); }
#ifdef VERTEX
// The cofactors of the model matrix keep a normal upright on its face under any scale.
vec3 WorldNormal() {
    vec3 x = uModel[0].xyz, y = uModel[1].xyz, z = uModel[2].xyz;
    vec3 normal = mat3(cross(y, z), cross(z, x), cross(x, y)) * aNormal;
    return normalize(dot(x, cross(y, z)) < 0.0 ? -normal : normal);
}
#endif
)";

// Shadows fade out before the rim of the map instead of ending at an edge: `faded` is 0 up to a
// squared distance of 0.75 from the middle, and 1 from 1.0 on. Without SHADOWS the functions
// return constants, so callers need no second variant.
constexpr std::string_view kShadow = R"(
#ifdef SHADOWS
uniform mat4 uWorldToShadow;
uniform sampler2DShadow uShadowMap;
vec3 ShadowPoint(vec3 world) { return (uWorldToShadow * vec4(world, 1.0)).xyz; }
float Unshadowed(vec3 point) {
    vec2 fromMiddle = point.xy * 2.0 - 1.0;
    float faded = clamp(dot(fromMiddle, fromMiddle) * 4.0 - 3.0, 0.0, 1.0);
    return max(texture(uShadowMap, point), faded);
}
#else
vec3 ShadowPoint(vec3 world) { return vec3(0.0); }
float Unshadowed(vec3 point) { return 1.0; }
#endif
)";

// The common body of "lit", "unlit" and "interface".
constexpr std::string_view kSurface = R"(
#ifndef LIT
#undef SHADOWS
#endif
#include "fog"
#include "light"
#include "shadow"
varying vec4 vColor;
#ifdef TEXTURED
varying vec2 vUv;
#endif
#ifdef FOG
varying vec3 vFromEye;
#endif
#ifdef SHADOWS
varying vec3 vSunlight, vShadowPoint;
#endif

#vertex
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vec4 color = aColor * _Color;
#ifdef LIT
    vec3 normal = WorldNormal();
    // Ambient light comes more from above and from two sides, so that the faces of a box differ in the shade too.
    vec3 light = uAmbient * (0.92 + 0.1 * normal.y - 0.08 * normal.x * normal.x);
#ifdef SHADOWS
    vSunlight = color.rgb * Sunlight(normal);
    vShadowPoint = ShadowPoint(world.xyz);
#else
    light += Sunlight(normal);
#endif
    color.rgb *= light;
#endif
    vColor = color;
#ifdef TEXTURED
    vUv = aUv.xy * _TextureArea.xy + _TextureArea.zw;
#endif
#ifdef FOG
    vFromEye = world.xyz - uEye;
#endif
}

#fragment
void main() {
    vec4 color = vColor;
#ifdef SHADOWS
    color.rgb += vSunlight * Unshadowed(vShadowPoint);
#endif
#ifdef TEXTURED
    color *= texture(_Texture, vUv);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
    color.a = 1.0;
#endif
#if defined(FOG) && defined(ADDITIVE)
    color.a *= 1.0 - FogAmount(vFromEye);
#elif defined(FOG)
    color.rgb = mix(color.rgb, uFogColor, FogAmount(vFromEye));
#endif
    oColor = color;
}
)";

// Fills the shadow map.
constexpr std::string_view kDepth = R"(
#if defined(CUTOUT) && defined(TEXTURED)
#define HOLES
varying vec2 vUv;
#endif
#vertex
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
#ifdef HOLES
    vUv = aUv.xy * _TextureArea.xy + _TextureArea.zw;
#endif
}
#fragment
void main() {
#ifdef HOLES
    if (texture(_Texture, vUv).a < 0.5) discard;
#endif
}
)";

// A round spot on a square: opaque as `_Color` allows up to a squared radius of 0.2, gone at 1, so
// the corners stay empty. Fog lowers its alpha rather than tinting it, and is reckoned at the
// vertices only.
constexpr std::string_view kBlob = R"(
#include "fog"
varying vec2 vFromMiddle;
varying vec4 vColor;
#vertex
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vFromMiddle = aUv.xy * 2.0 - 1.0;
    vColor = vec4(_Color.rgb, _Color.a * (1.0 - FogAmount(world.xyz - uEye)));
}
#fragment
void main() { oColor = vec4(vColor.rgb, vColor.a * smoothstep(0.0, 0.8, 1.0 - dot(vFromMiddle, vFromMiddle))); }
)";

// The sky is coloured at its vertices only, because it can cover half of the screen.
constexpr std::string_view kSkyColors = R"(
uniform vec4 _Zenith, _Horizon;
varying vec4 vColor;
vec3 SkyColor(vec3 direction) {
    float fromZenith = 1.0 - clamp((direction.y - 0.03) / 0.8, 0.0, 1.0);
    return mix(_Zenith.rgb, _Horizon.rgb, fromZenith * fromZenith * fromZenith);
}
#fragment
void main() { oColor = vColor; }
#vertex
)";

// The include ends with `#vertex`, so this `main` belongs to the vertex stage and must follow it.
// The position serves as the direction too, without being normalized: at a height of 0.43 the
// colour is one eighth horizon.
constexpr std::string_view kSky = R"(
#include "sky_colors"
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = vec4(SkyColor(aPosition), 1.0);
}
)";

// aUv.xy is the middle of the vertex's cloud, which wraps round the viewer within _Span.
constexpr std::string_view kClouds = R"(
#include "sky_colors"
uniform vec2 _Drift;
uniform float _Span;
void main() {
    vec2 middle = mod(aUv.xy + _Drift, _Span) - _Span * 0.5;
    vec3 position = aPosition + vec3(middle.x, 0.0, middle.y);
    gl_Position = uViewProjection * vec4(position, 1.0);
    float clearness = 1.0 - smoothstep(0.18, 0.5, length(middle) / _Span);
    vColor = vec4(mix(SkyColor(normalize(position)), aColor.rgb * _Color.rgb, clearness * _Color.a), 1.0);
}
)";

// A picture over the whole destination, texel by texel: the lowered render scale's stretch.
constexpr std::string_view kCopy = R"(
varying vec2 vUv;
#vertex
void main() {
    vUv = aUv.xy;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
#fragment
void main() { oColor = texture(_Texture, vUv); }
)";

// Macro lines have to stand before the include, since "surface" tests them as it is read. "fog",
// "light", "shadow" and "sky_colors" are only pieces for other entries, without a complete pair of
// stages.
constexpr std::pair<std::string_view, std::string_view> kSources[] = {
    {"prelude", kPrelude},
    {"fog", kFog},
    {"light", kLight},
    {"shadow", kShadow},
    {"surface", kSurface},
    {"lit", "#define LIT\n#include \"surface\""},
    {"unlit", "#include \"surface\""},
    {"interface", "#undef FOG\n#include \"surface\""},
    {"depth", kDepth},
    {"copy", kCopy},
    {"blob", kBlob},
    {"sky_colors", kSkyColors},
    {"sky", kSky},
    {"sky_clouds", kClouds},
};

}  // namespace

// The name must match exactly. The view points into a string literal, so it stays valid for the
// whole run.
std::optional<std::string_view> BuiltInShader(std::string_view name) {
    for (auto [knownName, source] : kSources) {
        if (knownName == name) return source;
    }
    return std::nullopt;
}
