// Shows _RenderTex, a picture of the whole view, as if through moving water.
uniform sampler2D _RenderTex;
uniform float _DistortValue;
varying vec4 vClip;

#vertex
void main() {
    vClip = uViewProjection * uModel * vec4(aPosition, 1.0);
    gl_Position = vClip;
}

#fragment
void main() {
    vec2 uv = vClip.xy / vClip.w * 0.5 + 0.5;
    vec2 wave = sin(uv.yx * vec2(19.0, 27.0) + uTime * vec2(7.0, 5.0));
    // The edges stay where they are, so that nothing outside the picture is pulled in.
    vec2 room = min(min(uv, 1.0 - uv) * 10.0, 1.0);
    vec3 seen = texture(_RenderTex, uv + wave * room * _DistortValue * 0.3).rgb;
    oColor = vec4(mix(seen, vec3(0.55, 0.83, 0.97), _DistortValue * 2.0), 1.0);
}
