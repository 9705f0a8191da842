#version 120
// fire: turbulence of the noise texture between two colours
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform sampler3D sampler3d;
uniform vec3 LightPosition;
uniform float NoiseScale;
uniform float Scale;
uniform vec3 Color1;
uniform vec3 Color2;
uniform vec3 Offset;
uniform float Noise;

void main() {
    vec4 n = texture3D(sampler3d, ModelPos * Scale * NoiseScale + Offset);
    float t = abs(n.r - 0.25) + abs(n.g - 0.125) + abs(n.b - 0.0625) + abs(n.a - 0.03125);
    t = clamp(t * 4.0 + Noise, 0.0, 1.0);
    float light = max(dot(normalize(Normal), normalize(LightPosition - EyePos)), 0.0);
    gl_FragColor = vec4(mix(Color1, Color2, t) * (0.5 + 0.5 * light), 1.0);
}
