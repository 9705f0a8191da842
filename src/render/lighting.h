// lighting.h — the lights of the view window and the GL options of the `glop` command.
// Only the resets stand so far.
#pragma once

// the lighting properties: "reset" the defaults
void set_lighting_properties(const char* word, const char* word2, int a, int b, double r, double g, double bl,
                             double al, int npar);
// the glop options; "reset" fills both polygon faces and shades smoothly
void set_opengl_option(const char* option, const char* word, int a, int b, double x, double y, int npar);
// the shade model; an empty word leaves it unchanged
void set_shademodel(const char* word, int npar);
// lighting on, texturing off (doing_textures false), fog off
void reset_lighting_and_texturing();
