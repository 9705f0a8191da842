#version 120
// toon shading: four bands of the diffuse colour and a flat highlight
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

uniform float Edge;
uniform float Phong;
uniform vec3 DiffuseColor;
uniform vec3 PhongColor;

void main() {
    vec3 n = normalize(Normal);
    vec3 v = normalize(-EyePos);
    vec3 l = normalize(gl_LightSource[0].position.xyz - EyePos * gl_LightSource[0].position.w);
    float d = dot(l, n);
    vec3 colour;
    if (pow(max(dot(reflect(-l, n), v), 0.0), 2.0) > Phong) colour = PhongColor;
    else if (d > Edge + 0.3) colour = DiffuseColor;
    else if (d > Edge) colour = DiffuseColor * 0.7;
    else if (d > Edge - 0.3) colour = DiffuseColor * 0.45;
    else colour = DiffuseColor * 0.25;
    gl_FragColor = vec4(colour, 1.0);
}
