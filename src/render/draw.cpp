// draw.cpp — the knot drawing.
#include "render/draw.h"

int knot_drawing_mode = 1;

// the window drawing is not built yet, so there is nothing to emit into
void draw_cylinder(double*, double*, double) {}

void draw_bead(double*, double) {}
