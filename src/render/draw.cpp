// draw.cpp — the knot drawing.
#include "render/draw.h"

int knot_drawing_mode = 1;
