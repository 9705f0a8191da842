#version 120
// Toon: eye-space position and normal for the lighting, model position for the pattern
varying vec3 EyePos;
varying vec3 Normal;
varying vec3 ModelPos;

void main() {
    EyePos = vec3(gl_ModelViewMatrix * gl_Vertex);
    Normal = normalize(gl_NormalMatrix * gl_Normal);
    ModelPos = gl_Vertex.xyz;
    gl_FrontColor = gl_Color;
    gl_Position = ftransform();
}
