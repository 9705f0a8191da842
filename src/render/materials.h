// materials.h — materials, colour schemes and surface state of the knot drawing.
// Holds the one hue-to-colour function every feature that colours by hue goes through.
#pragma once

// a hue-to-colour function: hue in degrees, saturation and value 0 .. 1 to red, green and blue
// 0 .. 1 (each output may be null); returns the colour packed 0xAABBGGRR, alpha 255
using HueColourFunction = unsigned (*)(double h, double s, double v, double* r, double* g, double* b);

// the current hue-to-colour function; hsv_to_rgb at start (the colour-scheme commands choose others)
extern HueColourFunction pfun_RGB_Colour;

// the transparency of textures, 0 .. 1
extern double texture_alpha;
// textures are being drawn
extern bool doing_textures;

// the colour scheme: reset passes mode 2 (amplitudes) with zero values
void set_RGB_Colour_mode(int mode, int n, double a, double b, double c, int npar);
// with nargs 5 sets one part ("e" emission, "d" diffuse, "s" specular, "a" ambient) of the named
// material ("bead", "knot", "s" smooth tubes) to r, g, b clamped to 0 .. 1, and sets par_dirty
void new_set_material_rgb(const char* material, double r, double g, double b, const char* part, int nargs);
// resets the default material colours and rebuilds them
void set_surfaces();
// with drop true: drops the per-bead surface colours and the variable-radius mode
void init_surface_colours(bool drop);
// frees the radial-function operations and resets the radial stack
void surface_properties_init();
// the surface break-up transform; 1 the default
void set_break_up_function(int which);
// blending: "off" disables it
void set_blending_function(const char* source, const char* destination, int npar);
// back-face culling on (1) or off (0); redisplay posts a redraw
void set_back_face(int on, int redisplay);
// the depth test on (1) or off (0)
void set_depth_buffer_test(int on, int redisplay);

// makes the material of slot n current; nothing without graphics
void bind_material(int n);
