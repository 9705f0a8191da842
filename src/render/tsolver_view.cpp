// tsolver_view.cpp — the four quarters of a tangle-solver solution.
#include "render/tsolver_view.h"

#include <cmath>

#include "foundation/parameters.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "model/internal_knots.h"
#include "render/draw.h"
#include "scene/specials.h"
#include "scene/view_window_texts.h"
#include "tangles/tangle_calc.h"
#include "tangles/tangle_solver.h"

namespace {
unsigned tsolver_circle_dlist = 0;
// set before each left quarter, cleared once its circle is drawn
bool draw_circle = false;
// the circle of the quarter being drawn
double circle_loc[3] = {0, 0, 0};
double circle_scale = 1;
}  // namespace

void make_tsolver_circle_dlist() {
    GraphicsServices& g = graphics();
    g.begin_list(&tsolver_circle_dlist);
    g.enable(GLCapability::lighting, false);
    g.colour(1, 1, 1, 1);
    // a ring 1/19 wide round the unit circle, in 33 pieces
    g.begin_primitive(0);
    for (int k = 0; k < 33; k++) {
        const double a0 = 2 * M_PI * k / 33, a1 = 2 * M_PI * (k + 1) / 33;
        const double p[4][3] = {{std::cos(a0), std::sin(a0), 0},
                                {std::cos(a0) / 0.95, std::sin(a0) / 0.95, 0},
                                {std::cos(a1) / 0.95, std::sin(a1) / 0.95, 0},
                                {std::cos(a1), std::sin(a1), 0}};
        for (const auto& v : p) g.vertex(v);
    }
    g.end_primitive();
    g.enable(GLCapability::lighting, true);
    g.end_list();
}

void draw_tsolution() {
    GraphicsServices& g = graphics();
    g.push_matrix();
    g.scale(tangcalc_scale, tangcalc_scale, tangcalc_scale);
    draw_knot();
    if (draw_circle) {
        draw_circle = false;
        g.push_matrix();
        g.translate(circle_loc[0], circle_loc[1], circle_loc[2]);
        if (!tsolver_circle_dlist) make_tsolver_circle_dlist();
        g.scale(circle_scale, circle_scale, circle_scale);
        g.call_list(tsolver_circle_dlist);
        g.pop_matrix();
    }
    draw_specials();
    g.enable(GLCapability::lighting, true);
    g.pop_matrix();
}

void tangle_solution2_display_function() {
    GraphicsServices& g = graphics();
    const int silent = par_silent;
    par_silent = 1;
    const int w = view_window_width, h = view_window_height;
    g.clear(clear_colour_bit | clear_depth_bit);
    // lower left, upper left, lower right, upper right; the slots hold upper left, upper right, lower left,
    // lower right
    static const struct {
        const char* name;
        int slot, x, y;
        bool circle;
    } quarters[4] = {{".ll", 2, 0, 0, true}, {".ul", 0, 0, 1, true}, {".lr", 3, 1, 0, false}, {".ur", 1, 1, 1, false}};
    for (const auto& q : quarters) {
        g.viewport(q.x * (w / 2), q.y * (h / 2), w / 2, h / 2);
        loadInternally(q.name, false, false, false);
        for (int k = 0; k < 3; k++) circle_loc[k] = tsolver_slot_circle_loc[q.slot][k];
        circle_scale = tsolver_slot_circle_scale[q.slot];
        draw_circle = q.circle;
        draw_tsolution();
        // the quarter's own readouts; the view-window strings are drawn once, over all four
        const int mode = special_mode;
        special_mode &= ~0x1000000;
        draw_specials_camera();
        special_mode = mode;
    }
    g.viewport(0, 0, w, h);
    g.enable(GLCapability::lighting, false);
    draw_view_window_text_strings(1);
    g.enable(GLCapability::lighting, true);
    par_silent = silent;
    g.swap_buffers();
}
