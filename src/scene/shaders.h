// shaders.h — GLSL shading of the view window.
// Only switching it off stands so far.
#pragma once

// GLSL shading off, shaders deleted
void glsl_off();
