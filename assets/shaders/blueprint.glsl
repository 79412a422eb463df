// The model of a blueprint. It has a light of its own, so that it looks alike in the interface and in the world. All
// above _MaxHeight is cut away, and a band below the cut glows.
uniform float _MaxHeight;
uniform float _OutlineSize;
varying vec4 vPaint;  // u, v, shade, height

#vertex
// Towards the eye, so that it wins over the real building that it covers.
const float kLift = 0.002;
const float kFullLight = 15.0;

void main() {
    float facing = 0.9 + 0.16 * aNormal.y - 0.12 * abs(aNormal.x);
    vPaint = vec4(aUv.xy, facing * mix(0.5, 1.0, aUv.w / kFullLight), aPosition.y);
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    if (gl_Position.w != 1.0) gl_Position = uViewProjection * vec4(mix(world.xyz, uEye, kLift), 1.0);
}

#fragment
const vec3 kGlow = vec3(1.0, 0.84, 0.3);

void main() {
    vec4 paint = texture(_Texture, vPaint.xy);
    if (vPaint.w > _MaxHeight || paint.a < 0.1) discard;
    oColor = vec4(paint.rgb * vPaint.z, paint.a) * _Color;
    if (vPaint.w > _MaxHeight - _OutlineSize) oColor = vec4(kGlow, 1.0);
}
