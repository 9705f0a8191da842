#version 120
// polka dots on a lit surface
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform vec3 LightPosition;
uniform float SpecularContribution;
uniform vec3 Spacing;
uniform float DotSize;
uniform vec3 ModelColour;
uniform vec3 PolkaDotColour;

void main() {
    vec3 cell = fract(ModelPos / Spacing) - 0.5;
    vec3 colour = length(cell) < DotSize ? PolkaDotColour : ModelColour;
    vec3 n = normalize(Normal);
    vec3 l = normalize(LightPosition - EyePos);
    float diffuse = max(dot(l, n), 0.0);
    float spec = pow(max(dot(reflect(-l, n), normalize(-EyePos)), 0.0), 16.0);
    float light = (1.0 - SpecularContribution) * diffuse + SpecularContribution * spec;
    gl_FragColor = vec4(colour * (0.2 + light), 1.0);
}
