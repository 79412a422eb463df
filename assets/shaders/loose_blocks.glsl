// Blocks outside the chunks: blueprints, debris, animated cubes. aUv.w is the light, from 0 to 15.
varying vec2 vUv;
varying vec2 vShadeAndFog;

#vertex
#include "fog"
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(uModel) * aNormal);
    float facing = 0.82 + 0.18 * normal.y - 0.08 * abs(normal.x);
    vUv = aUv.xy;
    vShadeAndFog = vec2(facing * mix(0.45, 1.0, aUv.w / 15.0), FogAmount(world.xyz - uEye));
    gl_Position = uViewProjection * world;
}

#fragment
#include "fog"
void main() {
    vec4 color = texture(_Texture, vUv) * _Color;
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif
    oColor = vec4(mix(color.rgb * vShadeAndFog.x, uFogColor, vShadeAndFog.y), color.a);
}
