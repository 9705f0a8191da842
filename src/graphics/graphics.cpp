// graphics.cpp — the headless stand-in and the slot that holds the services in force.
#include "graphics/graphics.h"

namespace {
GraphicsServices headless_stand_in;
GraphicsServices* services_in_force = &headless_stand_in;
}  // namespace

GraphicsServices& graphics() { return *services_in_force; }

void install_graphics(GraphicsServices* services) { services_in_force = services ? services : &headless_stand_in; }

void project_to_window(const double p[3], double out[3]) {
    GraphicsServices& g = graphics();
    double mv[16], pr[16];
    int vp[4];
    g.read_modelview(mv);
    g.read_projection(pr);
    g.read_viewport(vp);
    double e[4], c[4];
    // Column order puts row r of column k at 4k + r.
    for (int r = 0; r < 4; r++) e[r] = mv[r] * p[0] + mv[4 + r] * p[1] + mv[8 + r] * p[2] + mv[12 + r];
    for (int r = 0; r < 4; r++) c[r] = pr[r] * e[0] + pr[4 + r] * e[1] + pr[8 + r] * e[2] + pr[12 + r] * e[3];
    const double w = c[3] != 0 ? c[3] : 1;
    // Maps -1..1 onto the viewport: 0.5 in a width of 100 from 0 gives 75.
    out[0] = vp[0] + vp[2] * (c[0] / w + 1) / 2;
    out[1] = vp[1] + vp[3] * (c[1] / w + 1) / 2;
    out[2] = (c[2] / w + 1) / 2;
}
