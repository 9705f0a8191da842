// backdrop.h — what stands behind the knot: the four-colour backdrop and the background image. Only the
// backdrop's colours and corners stand so far; the image loader answers that it is not built.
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

// the bgimage key of `3dop`: the words after it and their count
void set_bgimage(const char* a, const char* b, const char* c, int count);
// the background image behind everything (none loads yet)
void draw_background_image();
// the `backdrop` command: the property and corner word, a colour specification, three numbers, the count
void set_backdrop(const char* word, const char* spec, double x, double y, double z, int count);
// the corners at depth 0.999 of the viewport, and the quad through them
void compute_backdrop_v();
void draw_backdrop();
// the default corner colours (greys while drawing anaglyph)
void reset_backdrop_colours();
