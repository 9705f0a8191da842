// shaders.h — GLSL shading of the view window.
// Only switching it off stands so far.
#pragma once

// GLSL shading off, shaders deleted
void glsl_off();

// chooses the shading program for what is drawn next: 1 tube surfaces, 2 beads, 0 none; nothing
// while shading is off (no shader can be made yet)
void glsl_set(int n);
// hands component c's colour to the active shading program
void set_glsl_component_colours(int c, double r, double g, double b);
