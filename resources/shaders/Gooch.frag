#version 120
// Gooch shading: cool tones turn from the light, warm tones towards it
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform vec3 LightPosition;
uniform vec3 SurfaceColor;
uniform vec3 WarmColor;
uniform vec3 CoolColor;
uniform float DiffuseWarm;
uniform float DiffuseCool;

void main() {
    vec3 n = normalize(Normal);
    vec3 l = normalize(LightPosition - EyePos);
    float facing = (dot(l, n) + 1.0) * 0.5;
    vec3 r = reflect(-l, n);
    float spec = pow(max(dot(r, normalize(-EyePos)), 0.0), 32.0);
    vec3 cool = min(CoolColor + DiffuseCool * SurfaceColor, 1.0);
    vec3 warm = min(WarmColor + DiffuseWarm * SurfaceColor, 1.0);
    gl_FragColor = vec4(min(mix(cool, warm, facing) + spec, 1.0), 1.0);
}
