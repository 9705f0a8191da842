// shaders_gl.h — the GLSL shading's GL backend. Part of nodarium_gl; the program installs it with its
// graphics.
#pragma once

void install_shaders_gl();
