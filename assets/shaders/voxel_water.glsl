// Water drifts on top and pours down its sides. Seen from above it is clear; at a slant it mirrors the sky.
uniform sampler2DArray _Tiles;
varying vec4 vTile;  // where in which tile, and the sine of the angle at which the eye looks onto it
varying vec4 vLight;
#include "voxel_light"

#vertex
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    bool isTop = aNormal.y > 0.0;
    vec2 drift = isTop ? fract(uTime * vec2(0.1, 0.05)) + 0.12 * sin(uTime * vec2(1.0472, 0.6981)) : vec2(0.0, fract(uTime * 1.5));
    vec3 toEye = uEye - world.xyz;
    // The distance is padded, as a lake's vertices are too far apart to follow the eye closely.
    vTile = vec4(TilePoint() + vec3(drift, 0.0), isTop ? abs(toEye.y) / (length(toEye) + 2.0) : 0.6);
    vLight = vec4(BlockLight(vec3(0.0, 1.0, 0.0)), FogRamp(world.xyz));
}

#fragment
void main() {
    float slant = (1.0 - vTile.w) * (1.0 - vTile.w);
    vec3 water = texture(_Tiles, vTile.xyz).rgb * vLight.rgb * vec3(0.8, 1.1, 1.12);
    oColor = Finished(vec4(mix(water, uFogColor, slant * 0.22), 0.7 + 0.2 * slant), vLight.w);
}
