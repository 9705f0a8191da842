#version 120
// inferno: sharp noise flames between two fire colours
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform sampler3D sampler3d;
uniform float Scale;
uniform float Extent;
uniform vec3 FireColor1;
uniform vec3 FireColor2;
uniform float Offset;

void main() {
    vec4 n = texture3D(sampler3d, ModelPos * Scale + vec3(0.0, 0.0, Offset));
    float t = abs(n.r - 0.25) + abs(n.g - 0.125) + abs(n.b - 0.0625) + abs(n.a - 0.03125);
    t = clamp(t * 4.0 / Extent, 0.0, 1.0);
    gl_FragColor = vec4(mix(FireColor1, FireColor2, t), 1.0);
}
