// shaders.cpp — GLSL shading.
#include "scene/shaders.h"

// No shader can be made yet.
void glsl_off() {}
