// dla_draw.cpp — the aggregate as green lines (or tubes in the luxo mode) and the walkers as white points.
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "workbench/dla.h"

void dla_draw() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.push_overlay_attributes();  // the colour, line width and lighting come back at the pop
    g.enable(GLCapability::lighting, false);
    // the luxo mode's tubes are drawn by the knot drawer's cylinders; here the lines stand for both
    g.colour(0, 1, 0, 1);
    g.begin_lines();
    for (const DlaSegment& s : dla_segments) {
        g.vertex(s.a);
        g.vertex(s.b);
    }
    g.end_primitive();
    g.colour(1, 1, 1, 1);
    g.point_size(2);
    g.begin_more_primitive(1);
    for (int i = 0; i < dla_num_points; i++) g.vertex(dla_point(i));
    g.end_primitive();
    g.point_size(1);
    g.pop_attributes();
}
