// tangle_stack_view.cpp — the tangle calculator's stack in the view window.
#include "render/tangle_stack_view.h"

#include <cmath>
#include <cstdio>

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "graphics/graphics.h"
#include "graphics/text.h"
#include "graphics/window_records.h"
#include "render/draw.h"
#include "render/frame_options.h"
#include "render/materials.h"
#include "tangles/tangle_arena.h"
#include "tangles/tangle_calc.h"
#include "tangles/tangle_model.h"

namespace {
// the size of a tangle in its cell
constexpr double tangle_drawing_scale = 3.0;

// Draws the list of tangles as a square grid of cells in the current window. draw_stack swaps in
// its own drawing mode and radii, gives each tangle a viewport and a scissor box, and calls
// draw_tangle, which reads those radii; everything it changed is put back before the buffers are
// swapped. The remaining functions enter and leave the calculator's program mode, or serve as
// window callbacks around the same drawing.
void report_gl_errors(const char* stage) {
    char text[200];
    if (graphics().gl_error(text, sizeof text) != 0) fprintf(stderr, "GL error (%s): %s\n", stage, text);
}

void draw_stack(int width, int height) {
    GraphicsServices& g = graphics();
    const int saved_mode = knot_drawing_mode;
    const double saved_cradius = par_cradius, saved_bradius = par_bradius;
    knot_drawing_mode = 0x12;
    par_cradius = 0.06;
    par_bradius = 0.18;
    // Cleared while the scissor test is still off, so that the whole window is wiped and not one
    // cell.
    g.clear(clear_colour_bit | clear_depth_bit);
    report_gl_errors("clear");
    const int n = number_of_tangles;
    if (n > 0) {
        // The smallest square grid that holds all: 5 tangles give k = 3, so each cell is a third
        // of the window's width and height.
        const int k = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
        const int cw = width / k, ch = height / k;
        g.enable(GLCapability::scissor_test, true);
        Tangle* t = first_tangle;
        for (int i = 0; i < n; i++, t = t->next) {
            if (!t) {
                fputs("\n\n\n **** This can't happen in tangle_calc_display_function()!\n", stderr);
                break;
            }
            // The first tangle goes to the right end of row 0, which is the lowest since viewports
            // count from the bottom; the rest follow leftwards. With k = 3, tangle 3 starts row 1
            // at column 2.
            const int column = k - 1 - (i % k), row = i / k;
            g.viewport(column * cw, row * ch, cw, ch);
            g.scissor_box(column * cw, row * ch, cw, ch);
            char label[32];
            snprintf(label, sizeof label, "`H%d", i);
            draw_tangle(t, label);
        }
        report_gl_errors("tangles");
    }
    knot_drawing_mode = saved_mode;
    par_cradius = saved_cradius;
    par_bradius = saved_bradius;
    g.viewport(0, 0, width, height);
    g.enable(GLCapability::scissor_test, false);
    g.swap_buffers();
    report_gl_errors("swap");
}
}  // namespace

void draw_tangle(Tangle* t, const char* label) {
    GraphicsServices& g = graphics();
    if (!t->centred) centre_tangle(t);
    g.push_matrix();
    const double s = tangle_drawing_scale * t->draw_scale;
    g.scale(s, s, s);
    bind_material(cylinder_slot);
    // each link once: from the bead to a neighbour later in the list
    for (Bead* b = t->first_bead; b; b = b->next)
        for (Bead* n : b->link) {
            if (!n) continue;
            // A link held by both of its beads is met twice, but only the earlier bead finds the
            // other one further on. For A before B it is drawn at A and skipped at B.
            bool later = false;
            for (Bead* c = b->next; c; c = c->next)
                if (c == n) {
                    later = true;
                    break;
                }
            if (later) draw_cylinder(b->pos, n->pos, par_cradius);
        }
    bind_material(bead_slot);
    for (Bead* b = t->first_bead; b; b = b->next) draw_bead(b->pos, par_bradius);
    // Popped before the label is drawn, so the label's place and size do not depend on the
    // tangle's draw_scale.
    g.pop_matrix();
    g.enable(GLCapability::lighting, false);
    g.colour(1, 1, 1, 1);
    draw_marked_up_text(3.0, -3.0, 1.02, label);
    g.enable(GLCapability::lighting, true);
}

void tangle_calc_display_function() { draw_stack(view_window_width, view_window_height); }

void initialize_interactive_tangle_calculator() {
    // The test for mode 4 keeps a repeated call from running save_restore_parameters(0) again
    // while the calculator is already on.
    if (!doing_graphics || nodarium_mode == 4) return;
    set_nodarium_mode(4);
    save_restore_parameters(0);
    interactive_tc = 1;
}

void exit_interactive_tangle_calculator() {
    set_nodarium_mode(0);
    interactive_tc = 0;
}

void set_interactive_tangle_value(char c) {
    set_nodarium_mode(4);
    interactive_tc = 1;
    execute_tc_command(c);
}

void stack_draw() {
    graphics().clear_colour(0, 0.4f, 0, 1);
    int v[4];
    // The size is taken from the current viewport. This works from frame to frame because
    // draw_stack ends by setting the full viewport again after the cells.
    graphics().read_viewport(v);
    draw_stack(v[2], v[3]);
}

void stack_reshape(int width, int height) {
    static const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    graphics().load_matrix(true, identity);
    graphics().load_matrix(false, identity);
    graphics().viewport(0, 0, width, height);
}

void stack_special(int, int, int) {}
void stack_kbd(unsigned char, int, int) {}
void stack_drag(int, int) {}
void stack_mouse(int, int, int, int) {}
