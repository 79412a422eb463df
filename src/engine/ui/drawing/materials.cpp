/*
 * Defines the shaders of the interface and builds the materials that use them, each through a
 * function handed to SharedAsset. The flat materials join one vertex stage to a fragment stage of
 * their own and skip the depth test, so the order of drawing decides what lies on top. The world
 * letters and the models do test depth.
 */
#include "engine/ui/drawing/materials.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/shared_asset.h"
#include "engine/ui/text/glyph_atlas.h"

namespace ui {
namespace {

// The text ends with the fragment marker, so a fragment stage must be appended directly. The third
// part of the UV carries the edge value that the batcher writes for each vertex.
constexpr const char* kFlatVertexStage = R"(
varying vec3 vUv;
varying vec4 vColor;
#vertex
void main() {
    vUv = aUv.xyz;
    vColor = aColor * _Color;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#fragment
)";

// Uses the same brightness weights as the batcher's greying, then lifts the dark end: black comes
// out at 0.12.
constexpr const char* kGreyStage = R"(
void main() {
    vec4 color = texture(_Texture, vUv.xy) * vColor;
    oColor = vec4(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))) * 0.9 + 0.12, color.a);
}
)";

// vUv.z is the value of the distance field at the edge, or 0 for an emoji, which is an ordinary picture. The edge is
// softened over one pixel of the screen at any scale.
constexpr const char* kLetterStage = R"(
uniform float _Field;  // the texels over which the field runs from 0 to 1
void main() {
    vec4 texel = texture(_Texture, vUv.xy);
    float texelsPerPixel = max(length(fwidth(vUv.xy) * vec2(textureSize(_Texture, 0))) * 0.707, 0.001);
    float cover = clamp(min((texel.a - vUv.z) * _Field / texelsPerPixel + 0.5, texel.a * 16.0), 0.0, 1.0);
    oColor = vColor * (vUv.z > 0.0 ? vec4(1.0, 1.0, 1.0, cover) : texel);
}
)";

// The light direction is about one unit long, so for a unit normal the light runs from 0.36 to
// 1.08. Nearly clear texels are discarded, which also keeps them from writing depth.
constexpr const char* kModelShader = R"(
varying vec2 vUv;
varying vec4 vColor;
#include "light"
#vertex
void main() {
    float light = 0.72 + 0.36 * dot(WorldNormal(), vec3(-0.36, 0.72, -0.59));
    vUv = aUv.xy * _TextureArea.xy + _TextureArea.zw;
    vColor = aColor * _Color * vec4(vec3(light), 1.0);
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#fragment
void main() {
    vec4 texel = texture(_Texture, vUv);
    if (texel.a < 0.1) discard;
    oColor = texel * vColor;
}
)";

Ref<Material> MakeFlat(std::string_view shader, const char* fragmentStage) {
    Shader::Define(shader, std::string(kFlatVertexStage) + fragmentStage);
    return Material::Create({.shader = shader, .pass = Pass::Transparent, .sides = Sides::Both, .depthTest = false});
}

}  // namespace

Material& GreyPictureMaterial() {
    return SharedAsset([] { return MakeFlat("interface grey", kGreyStage); });
}

Material& LetterMaterial() {
    return SharedAsset([] {
        Ref<Material> material = MakeFlat("letters", kLetterStage);
        // The field reaches kSpread texels to either side of its middle, and the shader wants the
        // whole span.
        material->SetFloat("_Field", 2 * GlyphAtlas::kSpread);
        return material;
    });
}

Material& WorldLetterMaterial() {
    return SharedAsset([] {
        // A copy, so that turning on the depth test leaves the flat letters as they are.
        Ref<Material> material = LetterMaterial().Copy();
        material->depthTest = true;
        return material;
    });
}

Material& ModelMaterial() {
    return SharedAsset([] {
        Shader::Define("interface model", kModelShader);
        Ref<Material> material =
            Material::Create({.shader = "interface model", .pass = Pass::Transparent, .sides = Sides::Both});
        // Lets the near side of a model hide its far side, in whatever order the triangles come.
        material->depthWrite = true;
        return material;
    });
}

}  // namespace ui
