// shaders.cpp — GLSL shading.
#include "scene/shaders.h"

// No shader can be made yet.
void glsl_off() {}

void glsl_set(int) {}

void set_glsl_component_colours(int, double, double, double) {}
