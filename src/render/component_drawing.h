// component_drawing.h — the per-component knot drawer of `dfunc new`.
#pragma once

// draws each component in its own drawing style; until those styles are built it draws as draw_knot
void draw_knot_by_component();
