// drawing.h — the 4-D knot style: the spun surface in its drawing modes, the suspended double cone, the
// hyper cube and the labelled axes of 4-space; the display options, the curve colour map and the colour
// scale.
#pragma once

#include <string>

// the parts drawn: 1 the surface (s), 2 the hyper cube (c), 4 the axes (a), 8 a polytope (p)
extern int drawing_mode_4d;
extern int polytope_cell_index;
// the labels of the x, y, z and w axes, and their bitmap font
extern std::string axes4d_labels[4];
extern int axes4d_label_font;

// the curve colour map of `4dcurve`: hue ha below a, hb above b, linear between
struct CurveColourMap4d {
    bool on = false;
    double a = 0, b = 1, ha = 0, hb = 0, slope = 0;
};
extern CurveColourMap4d curve_colour_map_4d;
// the map's hue of x
double curve_colour_map_hue(double x);
// `4dcurve [a b ha hb]`: with no argument the map is off; b = a is refused
void set_4d_curve_colour_map(double a, double b, double ha, double hb, int npar);

// the colour scale of mode 28: its number of points (0 none) and the phase step between them
extern int colour_scale_segments;
extern double colour_scale_phase_incr;

// `set_drawing_mode_4d`: "~" toggles, "+" adds, else the letters replace the flags
void set_drawing_mode_4d(const char* letters, const char* arg, int n);
// `4doptions` (w1 the option, w2 .. w5 its words, npar the argument count)
void set_4d_display_options(const char* w1, const char* w2, const char* w3, const char* w4, const char* w5,
                            int npar);
void draw_4dknot();
void draw_spun_knot();
void draw_suspended_knot();
void draw_hyper_cube();
void draw_projection_colour_scale();
