#version 120
// the orbs: one colour, lit from the viewer
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform vec3 OrbColour;

void main() {
    float d = max(dot(normalize(Normal), normalize(-EyePos)), 0.0);
    gl_FragColor = vec4(OrbColour * (0.3 + 0.7 * d), 1.0);
}
