#version 120
// wood: noisy rings and grains
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform sampler3D Noise;
uniform vec3 LightPos;
uniform float Scale;
uniform vec3 LightWoodColor;
uniform vec3 DarkWoodColor;
uniform float RingFreq;
uniform vec3 NoiseScale;
uniform float Noisiness;
uniform float GrainThreshold;
uniform float LightGrains;
uniform float GrainScale;

void main() {
    vec3 p = ModelPos * Scale;
    vec3 noise = vec3(texture3D(Noise, p * NoiseScale)) * Noisiness;
    vec3 location = p + noise;
    float dist = sqrt(location.x * location.x + location.z * location.z) * RingFreq;
    float r = fract(dist + noise.r + noise.g + noise.b) * 2.0;
    if (r > 1.0) r = 2.0 - r;
    vec3 colour = mix(LightWoodColor, DarkWoodColor, r);
    r = fract((p.x + p.z) * GrainScale + 0.5);
    noise.z *= r;
    if (r < GrainThreshold) colour += LightWoodColor * LightGrains * noise.z;
    else colour -= LightWoodColor * LightGrains * noise.z;
    float light = max(dot(normalize(Normal), normalize(LightPos - EyePos)), 0.0);
    gl_FragColor = vec4(clamp(colour, 0.0, 1.0) * (0.3 + 0.7 * light), 1.0);
}
