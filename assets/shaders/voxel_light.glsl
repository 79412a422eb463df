// What all block shaders share. aUv is (u, v, alpha, light), and the light is packed: daylight in 0..15, plus torch
// light in 0..15 times 4096, both in quarter steps. All lighting is done per vertex.
#include "fog"
#include "light"

const float kTilesPerRow = 32.0;
const vec3 kTorchColor = vec3(1.0, 0.66, 0.3);

#vertex
vec3 BlockLight(vec3 normal) {
    float torchQuarters = floor(aUv.w / 1024.0);
    float openness = (aUv.w - torchQuarters * 1024.0) / 15.0;
    float torch = torchQuarters / 60.0;

    vec3 day = uAmbient * (1.02 + 0.12 * min(normal.y, 0.0) - 0.1 * normal.x * normal.x) + Sunlight(normal) * 0.85;
    // Corners that the sky hardly reaches go cool as well as dark.
    vec3 occlusion = mix(vec3(0.4, 0.4, 0.5), vec3(1.0), openness);
    // A torch adds most where there is least daylight.
    return day * occlusion + kTorchColor * torch * max(1.45 - day.g, 0.4);
}

// A cube's face carries only its tile's origin. The tile repeats once a block, upright as seen from outside.
vec3 TilePoint() {
    vec3 across = aNormal.y == 0.0 ? vec3(-aNormal.z, 0.0, aNormal.x) : vec3(aNormal.y, 0.0, 0.0);
    vec2 place = floor(aUv.xy * kTilesPerRow + 0.5);
    return vec3(dot(aPosition, across), aNormal.y == 0.0 ? aPosition.y : aPosition.z, place.y * kTilesPerRow + place.x);
}

// Not clamped yet, so that it is right in the middle of a large face too. The world ends sideways, where the columns in
// memory do, so in the open air the fog goes mostly by the distance across, and the ground below one who flies stays
// clear. ChunkRenderer sets uFogHeight, and leaves out a chunk by the same measure.
uniform float uFogHeight;

float FogRamp(vec3 world) {
#ifdef FOG
    vec3 fromEye = world - uEye;
    return length(vec3(fromEye.x, fromEye.y * uFogHeight, fromEye.z)) * uFogRamp.x + uFogRamp.y;
#else
    return 0.0;
#endif
}

#fragment
vec4 Finished(vec4 color, float fogRamp) {
#ifdef CUTOUT
    if (color.a < 0.5) discard;
    color.a = 1.0;
#endif
    return vec4(mix(color.rgb, uFogColor, clamp(fogRamp, 0.0, 1.0)), color.a);
}
