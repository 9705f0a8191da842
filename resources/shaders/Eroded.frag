#version 120
// eroded in the component's colour
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform sampler3D sampler3d;
uniform vec3 LightPosition;
uniform float Scale;
uniform vec3 Offset;
uniform vec3 ComponentColour;

void main() {
    vec4 n = texture3D(sampler3d, ModelPos * Scale + Offset);
    float t = (n.r + n.g + n.b + n.a) - 1.0;
    if (t < 0.0) discard;
    float light = max(dot(normalize(Normal), normalize(LightPosition - EyePos)), 0.0);
    gl_FragColor = vec4(ComponentColour * (0.3 + 0.7 * light), 1.0);
}
