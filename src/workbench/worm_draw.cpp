// worm_draw.cpp — the worms special: at the start of every embedded segment its frame as three unit
// axes in red, green and blue, through the graphics services.
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "workbench/worm.h"

namespace {
void axis(const double p[3], const double d[3]) {
    const double q[3] = {p[0] + d[0], p[1] + d[1], p[2] + d[2]};
    graphics().vertex(p);
    graphics().vertex(q);
}
}  // namespace

void render_worms() {
    if (!doing_graphics || !has_worms) return;
    GraphicsServices& g = graphics();
    g.push_overlay_attributes();  // the colour, line width and lighting come back at the pop
    g.enable(GLCapability::lighting, false);
    g.begin_lines();
    worm_for_each_segment([](const WormSegment& s) {
        if (s.id < 0) return;  // not embedded
        graphics().colour(1, 0, 0, 1);
        axis(s.position, s.u);
        graphics().colour(0, 1, 0, 1);
        axis(s.position, s.v);
        graphics().colour(0, 0, 1, 1);
        axis(s.position, s.w);
    });
    g.end_primitive();
    g.pop_attributes();
}
