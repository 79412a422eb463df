// The faces of a chunk's cubes, merged or not. With DRIFT defined, their tiles move by that much a second.
uniform sampler2DArray _Tiles;
varying vec4 vTile;   // where in which tile, and the alpha
varying vec4 vLight;  // and the fog
#include "voxel_light"

#vertex
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vTile = vec4(TilePoint(), aUv.z);
    vLight = vec4(BlockLight(aNormal), FogRamp(world.xyz));
#ifdef DRIFT
    vTile.xy += fract(uTime * DRIFT);
#endif
#ifdef GLOW
    vLight.rgb = vec3(GLOW);
#endif
}

#fragment
void main() { oColor = Finished(texture(_Tiles, vTile.xyz) * vec4(vLight.rgb, vTile.w), vLight.w); }
