// backdrop.h — what stands behind the knot: the four-colour backdrop, the background image (fixed to the
// view behind everything, or turning with the knot as the bgimage special) and the skybox's faces.
#pragma once

// 1 while a background image is shown behind the knot, fixed to the view
extern int show_background_image;
// colours with alpha switch blending on (the key colour of loaded images)
extern bool trigger_alpha_on_colour;
// corner colours (lower-left, lower-right, upper-right, upper-left), packed with red in the low byte
extern unsigned backdrop_colour[4];
// corner positions in camera space, recomputed every frame while use_compute_backdrop_v is 1
extern double backdrop_v[4][3];
extern int use_compute_backdrop_v;

// the background texture (0 none), its rectangle's corners (z the depth), pixels per unit of the loaded
// image (10), the scale used for a given 0 (54), the factor of every given scale (1), autofit to 1280
// pixels (1), the drawing scale (1), the depth added when drawing (-6)
extern unsigned bgimage_tex;
extern double bgimage_ll[3], bgimage_ur[3];
extern double bgimage_scale, bgimage_default_scale, bgimage_default_scale_multiplier;
extern int bgimage_autofit;
extern double bgiscale, bgimage_z;
// the key colour made transparent while trigger_alpha_on_colour
extern int r_alpha, g_alpha, b_alpha;
// the six skybox faces (up, down, back, front, left, right) and whether all loaded
extern unsigned skybox_tex[6];
extern int skybox_initialized;

// the bgimage key of `3dop`: the words after it and their count
void set_bgimage(const char* a, const char* b, const char* c, int count);
// the textured rectangle, and the same behind everything (depth test and lighting off)
void draw_bgimage();
void draw_background_image();
// loads up.ppm, dn.ppm, bk.ppm, ft.ppm, lf.ppm and rt.ppm; 1 when all six loaded
int init_skybox();
// the `backdrop` command: the property and corner word, a colour specification, three numbers, the count
void set_backdrop(const char* word, const char* spec, double x, double y, double z, int count);
// the corners at depth 0.999 of the viewport, and the quad through them
void compute_backdrop_v();
void draw_backdrop();
// the default corner colours (greys while drawing anaglyph)
void reset_backdrop_colours();
