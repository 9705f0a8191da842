#version 120
// wood: rings about the z axis, no noise
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform float GrainSizeRecip;
uniform float Scale;
uniform vec3 LightPosition;
uniform vec3 DarkColor;
uniform vec3 spread;

void main() {
    vec3 p = ModelPos * Scale;
    float r = length(p.xy + spread.xy * sin(p.z * 3.0)) * GrainSizeRecip;
    float ring = fract(r + spread.z);
    vec3 light_wood = DarkColor * 1.6;
    vec3 colour = mix(light_wood, DarkColor, smoothstep(0.2, 0.8, ring));
    float light = max(dot(normalize(Normal), normalize(LightPosition - EyePos)), 0.0);
    gl_FragColor = vec4(colour * (0.3 + 0.7 * light), 1.0);
}
