// component_drawing.cpp — the per-component knot drawer.
#include "render/component_drawing.h"

#include "render/draw.h"

void draw_knot_by_component() { draw_knot(); }
