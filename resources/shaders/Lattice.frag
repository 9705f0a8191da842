#version 120
// a lattice: the surface cut away between the bars
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform vec3 LightPosition;
uniform vec3 LightColor;
uniform vec3 EyePosition;
uniform vec3 Specular;
uniform vec3 Ambient;
uniform float Kd;
uniform vec3 SurfaceColor;
uniform vec2 Scale;
uniform vec2 Threshold;

void main() {
    vec2 bars = fract(vec2(ModelPos.x + ModelPos.y, ModelPos.z) * Scale);
    if (bars.x > Threshold.x && bars.y > Threshold.y) discard;
    vec3 n = normalize(Normal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = normalize(LightPosition - EyePos);
    vec3 v = normalize(EyePosition - EyePos);
    float spec = pow(max(dot(reflect(-l, n), v), 0.0), 16.0);
    vec3 colour = LightColor * (Kd * max(dot(l, n), 0.0) * SurfaceColor + Specular * spec) + Ambient * SurfaceColor;
    gl_FragColor = vec4(colour, 1.0);
}
