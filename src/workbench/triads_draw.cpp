// triads_draw.cpp — the base-pair triads along the knot: at every bead its frame's axes in red, green and
// blue and a small box in that frame, through the graphics services.
#include <algorithm>

#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "model/arrays.h"
#include "workbench/triad_models.h"
#include "workbench/worm.h"

namespace {
constexpr int prim_quads = 0;
constexpr int molecule_material = 3;

void axes() {
    GraphicsServices& g = graphics();
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    g.begin_lines();
    g.colour(1, 0, 0, 1);
    g.vertex(o);
    g.vertex(x);
    g.colour(0, 1, 0, 1);
    g.vertex(o);
    g.vertex(y);
    g.colour(0, 0, 1, 1);
    g.vertex(o);
    g.vertex(z);
    g.end_primitive();
}

// the six faces of the box of corners +-2 bp_box
void box() {
    GraphicsServices& g = graphics();
    const double a = 2 * bp_box[0], b = 2 * bp_box[1], c = 2 * bp_box[2];
    static const int faces[6][4][3] = {
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},     {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},     {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
        {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},     {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}};
    static const double normals[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    g.colour(0.8f, 0.8f, 0.8f, 1);
    g.begin_primitive(prim_quads);
    for (int f = 0; f < 6; f++) {
        g.normal(normals[f]);
        for (const auto& q : faces[f]) {
            const double p[3] = {a * q[0], b * q[1], c * q[2]};
            g.vertex(p);
        }
    }
    g.end_primitive();
}
}  // namespace

void draw_triads() {
    if (!doing_graphics || !bp_triad || triad_kounter <= 0) return;
    GraphicsServices& g = graphics();
    g.push_overlay_attributes();  // the colour, line width and lighting come back at the pop
    if (bp_fancy) {
        // the molecules are lit in their atoms' colours
        g.colour_material(true);
        if (triad_model_services.bind_material) triad_model_services.bind_material(molecule_material);
    } else {
        g.enable(GLCapability::lighting, false);
    }
    const int n = std::min(number_of_beads, triad_kounter);
    for (int k = 0; k < n; k++) {
        const BpTriad& t = bp_triad_at(k);
        const double m[16] = {t.u[0], t.u[1], t.u[2], 0, t.v[0], t.v[1], t.v[2], 0,
                              t.w[0], t.w[1], t.w[2], 0, location[k][0], location[k][1], location[k][2], 1};
        g.push_matrix();
        g.multiply_matrix(m);
        if (bp_fancy) {
            g.scale(bp_triad_size, bp_triad_size, bp_triad_size);
            bp_call_base(t.base);
        } else {
            axes();
            g.scale(bp_triad_size, bp_triad_size, bp_triad_size);
            box();
        }
        g.pop_matrix();
    }
    if (bp_fancy) g.colour_material(false);
    g.pop_attributes();
}
