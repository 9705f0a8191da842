#version 120
// eroded: the surface eaten away where the noise is low
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform sampler3D sampler3d;
uniform vec3 LightPosition;
uniform float Scale;
uniform vec3 Offset;

void main() {
    vec4 n = texture3D(sampler3d, ModelPos * Scale + Offset);
    float t = (n.r + n.g + n.b + n.a) - 1.0;
    if (t < 0.0) discard;
    float light = max(dot(normalize(Normal), normalize(LightPosition - EyePos)), 0.0);
    gl_FragColor = vec4(gl_Color.rgb * (0.3 + 0.7 * light) * (0.6 + 0.4 * t * 4.0), 1.0);
}
