// draw.cpp — the knot drawing.
#include "render/draw.h"

int knot_drawing_mode = 1;
int per_component_ncur_nseg = 0;
int max_par_ncur = 60;
int max_par_nseg = 40;
