// Any mesh whose coordinates lie in the block atlas: plants and furniture in chunks, previews, debris.
varying vec4 vTile;  // where in the atlas, and the alpha
varying vec4 vLight;
#include "voxel_light"

#vertex
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vTile = vec4(aUv.xy, aUv.z * _Color.a, 0.0);
#ifdef CUTOUT
    vTile.z = 1.0;
#endif
    vLight = vec4(BlockLight(WorldNormal()) * _Color.rgb, FogRamp(world.xyz));
}

#fragment
void main() { oColor = Finished(texture(_Texture, vTile.xy) * vec4(vLight.rgb, vTile.z), vLight.w); }
