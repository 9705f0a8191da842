// drawing.h — the 4-D knot style: the spun surface in its drawing modes, the suspended double cone, the
// hyper cube and the labelled axes of 4-space.
#pragma once

// the parts drawn: 1 the surface (s), 2 the hyper cube (c), 4 the axes (a), 8 a polytope (p)
extern int drawing_mode_4d;
extern int polytope_cell_index;
// the axis labels
extern char axes4d_labels[4][16];

// `set_drawing_mode_4d`: "~" toggles, "+" adds, else the letters replace the flags
void set_drawing_mode_4d(const char* letters, const char* arg, int n);
void draw_4dknot();
void draw_spun_knot();
void draw_suspended_knot();
void draw_hyper_cube();
