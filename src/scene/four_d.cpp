// four_d.cpp — four-dimensional knots.
#include "scene/four_d.h"

int spin_plane_positioned = 0;
double tinc_mul_4d = 1.0;
int movie_4d_active = 0;

// The four-dimensional view is not built yet; its defaults come with it.
void set_drawing_mode_4d(const char*, const char*, int) {}

void set_4dknots_axes(int, int, int, int) {}

void set_4d_3d_projection_mode(int, const char*, int) {}

void set_4d_display_options(const char*, const char*, const char*, const char*, const char*, int) {}

int projection_4d_mode = 0;
int drawing_mode_4d = 0;
