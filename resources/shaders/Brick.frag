#version 120
// bricks and mortar laid over the surface in model space
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform vec3 BrickColor;
uniform vec3 MortarColor;
uniform vec2 BrickSize;
uniform vec2 BrickPct;
uniform vec3 LightPosition;

void main() {
    vec2 position = vec2(ModelPos.x + ModelPos.y, ModelPos.z + 0.5 * (ModelPos.x - ModelPos.y)) / BrickSize;
    if (fract(position.y * 0.5) > 0.5) position.x += 0.5;
    position = fract(position);
    vec2 use = step(position, BrickPct);
    vec3 colour = mix(MortarColor, BrickColor, use.x * use.y);
    vec3 n = normalize(Normal);
    vec3 l = normalize(LightPosition - EyePos);
    float diffuse = max(dot(l, n), 0.0);
    float spec = pow(max(dot(reflect(-l, n), normalize(-EyePos)), 0.0), 16.0);
    gl_FragColor = vec4(colour * (0.25 + 0.75 * diffuse) + 0.2 * spec, 1.0);
}
