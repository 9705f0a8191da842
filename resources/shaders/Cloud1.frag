#version 120
// clouds: the noise's octaves between sky and cloud
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform sampler3D Noise;
uniform vec3 LightPos;
uniform float Scale;
uniform vec3 SkyColor;
uniform vec3 CloudColor;

void main() {
    vec4 n = texture3D(Noise, ModelPos * Scale);
    float t = clamp((n.r + n.g + n.b + n.a) * 1.5 - 0.6, 0.0, 1.0);
    float light = max(dot(normalize(Normal), normalize(LightPos - EyePos)), 0.0);
    gl_FragColor = vec4(mix(SkyColor, CloudColor, t) * (0.4 + 0.6 * light), 1.0);
}
