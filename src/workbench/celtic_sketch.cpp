// celtic_sketch.cpp — program mode 17: the view window as a flat drawing of the Celtic grid, where the
// pointer hovers sides and segments, clicks toggle breaklines or active cells and keys trace, complete and
// copy the diagram. Drawn through the graphics services, so the headless stand-in draws nothing.
#include <cmath>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "model/component_hues.h"
#include "workbench/celtic.h"
#include "workbench/celtic_diagram.h"
#include "workbench/scenery.h"

// Turns pointer and key events into changes of the grid's breaklines, active cells and strands,
// and draws the result as flat layers chosen by the bits of show_grids. celtic_mouse_reshape sets
// the extents that the pointer conversions use, celtic_mouse_move records what lies under the
// pointer, and celtic_mouse acts on that record instead of its own coordinates, so a move has to
// come before a click. Changes request a redraw, and draw_celtic does the drawing.
// sketch_celtic_start and sketch_celtic_finish bracket the mode, swapping the view scale and
// pairing the matrix push and pop. The surrounding program is reached through optional callbacks
// in celtic_services.
CelticSketchServices celtic_services;

int sketching_celtic = 0;
// Bit mask of the layers tested in draw_celtic. 43 is 32 + 8 + 2 + 1: interlace, breaklines,
// secondary and primary grid.
int show_grids = 43;
int modify_active_cells = 0, show_cell_info = 0, show_primary_info = 0;
int celtic_debug = 0;
// A negative celtic_vscale means the mode has not yet been left once, and entry then uses 1.5.
// save_vscale holds the scale to put back on leaving.
double celtic_vscale = -1, save_vscale = 1;
int shouldAddPortal = 1;
int celtic_symmetry = 0;
// Cell indices start at 0, so this start value matches none and the first hovered cell is printed.
int last_info_cell = -1022;
int primary_grid_ncols = 4, primary_grid_nrows = 2, primary_grid_ncircum = 12, primary_grid_nrad = 3;
double primary_grid_innerR = 3.0;
int gui_celtic_grid_autocreate = 1, gui_celtic_grid_autocreate_circ = 1;

CelticColours celtic_colours = {
    {0, 0.4, 0.4}, {0, 1, 1}, {1, 0.6, 0}, {0.2, 0.2, 0.2}, {1, 1, 1},
    {1, 0, 0},     {0, 0.5, 0}, {0.2667, 0.2667, 0.2667}, {1, 1, 1},
};

// Gives a pointer into celtic_colours itself, so writing through it changes the live colour. An
// unknown name gives null.
double* celtic_colour_named(const char* w) {
    CelticColours& c = celtic_colours;
    const struct {
        const char* name;
        double* rgb;
    } table[] = {{"p", c.p}, {"ph", c.ph}, {"pb", c.pb}, {"s", c.s}, {"sh", c.sh},
                 {"sb", c.sb}, {"t", c.t}, {"bg", c.bg}, {"nd", c.nd}};
    for (const auto& e : table)
        if (strcmp(w, e.name) == 0) return e.rgb;
    return nullptr;
}

namespace {
constexpr int left_button = 0, pressed = 0;
// Set while a button other than the left is down; drags are passed on to the trackball only then.
int handoff_mouse_drag_events = 0;
// the orthographic extents the reshape set, and the window size
double view_xmin = -10, view_xmax = 10, view_ymin = -10, view_ymax = 10;
// Zero until the first reshape, which makes celtic_click do nothing before that.
int view_w = 0, view_h = 0;

GraphicsServices& g() { return graphics(); }
void colour(const double c[3]) { g().colour(float(c[0]), float(c[1]), float(c[2]), 1); }

void raised(double out[3], const double v[3], double dz) {
    out[0] = v[0];
    out[1] = v[1];
    out[2] = v[2] + dz;
}

void line(const double a[3], const double b[3], double dz) {
    double p[3], q[3];
    raised(p, a, dz);
    raised(q, b, dz);
    g().begin_primitive(2);
    g().vertex(p);
    g().vertex(q);
    g().end_primitive();
}

void outline(const CelticCell* c, double dz) {
    g().begin_primitive(3);
    for (const auto& v : c->corner) {
        double p[3];
        raised(p, v, dz);
        g().vertex(p);
    }
    g().end_primitive();
}

void text_at(const double v[3], const char* s) {
    g().raster_position(v[0], v[1], v[2] + 0.2);
    for (; *s; s++) g().bitmap_character(BitmapFont::helvetica_10, *s);
}

// Wraps a corner or side number into 0 to 3, negative ones too: 4 gives 0 and -1 gives 3.
int m4(int k) { return ((k % 4) + 4) % 4; }

// distance in the plane from p to the segment from a to b
double segment_distance(const double p[2], const double a[3], const double b[3]) {
    const double dx = b[0] - a[0], dy = b[1] - a[1], len2 = dx * dx + dy * dy;
    // t is the position of p's foot along the segment, clamped to its ends. For a = (0, 0), b =
    // (2, 0) and p = (3, 1) it is 6 / 4 = 1.5, cut to 1, so the distance is measured to b. A
    // segment of no length counts as the point a.
    double t = len2 > 0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy));
}

void draw_tertiary() {
    colour(celtic_colours.t);
    for (CelticCell* c = firstcell; c; c = c->next) {
        if (!c->active) continue;
        g().begin_primitive(3);
        for (const auto& v : c->tert_centre) {
            double p[3];
            raised(p, v, 0.1);
            g().vertex(p);
        }
        g().end_primitive();
        line(c->tert_centre[0], c->tert_centre[2], 0.1);
        line(c->tert_centre[1], c->tert_centre[3], 0.1);
        for (int k = 0; k < 4; k++) {
            const CelticCell* n = c->nbr[k];
            // Each shared side is met from both cells; the index test draws its links once, from
            // the cell with the lower index.
            if (n && n->active && n->index >= c->index) {
                // Neighbours run along their shared side in opposite directions, so corner k meets
                // the neighbour's corner iden + 1. In a rectangular grid side 1 has iden 3, and
                // corner 1 touches corner 0 of the cell to the right.
                const int a = m4(c->iden[k] + 1), b = m4(c->iden[k]);
                line(c->tert_centre[k], n->tert_centre[a], 0.1);
                line(c->tert_centre[m4(k + 1)], n->tert_centre[b], 0.1);
                // The two links before this join quarters that face each other over the side;
                // these two cross it diagonally.
                line(c->tert_centre[k], n->tert_centre[b], 0.1);
                line(c->tert_centre[m4(k + 1)], n->tert_centre[a], 0.1);
            }
            const CelticCell* d = c->diag[k];
            if (d && d->active) {
                // the diagonal neighbour's quarter nearest the shared corner
                int best = 0;
                double bd = 1e300;
                // diag holds no matching corner number, unlike iden for sides, so the corner is
                // found by distance.
                for (int j = 0; j < 4; j++) {
                    const double dd = length_segment(d->corner[j], c->corner[k]);
                    if (dd < bd) bd = dd, best = j;
                }
                line(c->tert_centre[k], d->tert_centre[best], 0.1);
            }
        }
    }
}

void draw_secondary() {
    for (CelticCell* c = firstcell; c; c = c->next) {
        if (!c->active) continue;
        colour(celtic_colours.s);
        outline(c, 0);
        for (int k = 0; k < 4; k++) line(c->centre, c->edge_mid[k], 0);
        const int k = c->hover_side;
        // The same test as in celtic_mouse, so the highlight shows just what a click would toggle:
        // a segment needs a neighbour across its side and no primary breakline there.
        if (c->hovered && hovering_over_secondary && c->nbr[k] && !c->pbreak[k]) {
            colour(celtic_colours.sh);
            line(c->centre, c->edge_mid[k], 0.05);
        }
    }
}

void draw_primary() {
    for (CelticCell* c = firstcell; c; c = c->next) {
        if (!c->active) continue;
        colour(celtic_colours.p);
        outline(c, 0.02);
        if (show_primary_info) {
            char s[16];
            snprintf(s, sizeof s, "%d", c->index);
            text_at(c->centre, s);
            for (int k = 0; k < 4; k++) {
                snprintf(s, sizeof s, "%d", k);
                text_at(c->tert_centre[k], s);
            }
        }
        const int k = c->hover_side;
        // A side with a secondary breakline can't be toggled by a click, so it isn't highlighted
        // either.
        if (!modify_active_cells && c->hovered && hovering_over_primary && !c->sbreak[k]) {
            colour(celtic_colours.ph);
            line(c->corner[k], c->corner[m4(k + 1)], 0.05);
        }
    }
    // Drawn outside the loop, which skips inactive cells, so that a switched-off cell still shows
    // its outline under the pointer and can be switched on again.
    if (modify_active_cells && primary_cell_hovering_over) {
        colour(celtic_colours.ph);
        outline(primary_cell_hovering_over, 0.05);
    }
}

void draw_breaklines() {
    for (CelticCell* c = firstcell; c; c = c->next) {
        if (!c->active) continue;
        colour(celtic_colours.sb);
        for (int k = 0; k < 4; k++)
            if (c->sbreak[k]) line(c->centre, c->edge_mid[k], 0.1);
        colour(celtic_colours.pb);
        for (int k = 0; k < 4; k++)
            if (c->pbreak[k]) line(c->corner[k], c->corner[m4(k + 1)], 0.1);
    }
}

void draw_centrelines() {
    for (KnotPath* path = first_path; path; path = path->next) {
        if (!path->first) continue;
        colour(path->colour);
        g().begin_primitive(2);
        for (KnotPathPoint* p = path->first; p; p = p->next) {
            double v[3];
            raised(v, p->location, 0.1);
            g().vertex(v);
        }
        // The first point is sent once more so that the line returns to its start.
        if (path->closed) {
            double v[3];
            raised(v, path->first->location, 0.1);
            g().vertex(v);
        }
        g().end_primitive();
    }
}

// Shows over and under by leaving gaps: a step marked -1 loses its middle half, where it crosses
// the side, and other steps are drawn whole. Strands that aren't closed are left out.
void draw_interlace() {
    g().line_width(5 * par_vscale);
    for (KnotPath* path = first_path; path; path = path->next) {
        if (!path->closed || !path->first) continue;
        colour(path->colour);
        for (KnotPathPoint* p = path->first; p; p = p->next) {
            // The last point joins back to the first, which is right because open strands were
            // skipped above.
            const KnotPathPoint* q = p->next ? p->next : path->first;
            if (p->crossing == -1) {
                double a[3], b[3];
                // Draws from 0 to 0.25 and from 0.75 to 1 of the step, leaving the part between
                // clear for the strand above.
                interp_vector(a, p->location, q->location, 0.25);
                interp_vector(b, p->location, q->location, 0.75);
                line(p->location, a, 0.2);
                line(b, q->location, 0.2);
            } else {
                line(p->location, q->location, 0.2);
            }
        }
    }
    g().line_width(1);
}

// Emits a bare vertex, so it must run between the begin and end calls in draw_nugatory_points.
void plot_nugatory(const double mid[3]) {
    double v[3];
    raised(v, mid, 0.3);
    g().vertex(v);
}

void draw_nugatory_points() {
    g().point_size(16);
    g().colour(0.3f, 0.5f, 0.7f, 1);
    g().begin_more_primitive(1);
    draw_nugatory = 1;
    nugatory_kounter = 0;
    // Starts above any expected count so that the first strand replaces it; with no strands it
    // stays at 1000000.
    smallest_component = 1000000;
    for (KnotPath* path = first_path; path; path = path->next) {
        const int n = draw_nugatories(path, plot_nugatory);
        if (n < smallest_component) smallest_component = n;
    }
    draw_nugatory = 0;
    g().end_primitive();
    g().point_size(1);
}

// Asks for a frame without drawing one, and does nothing when there is no window, so handlers can
// call it freely.
void redisplay() {
    if (doing_graphics && view_window_ready()) {
        select_view_window();
        g().post_redisplay();
    }
}

void draw_cell_info(const CelticCell* c) {
    // Pointer moves within one cell would otherwise print the same line again and again.
    if (c->index == last_info_cell) return;
    char line[160];
    snprintf(line, sizeof line, "index: %d mark:%d %d %d %d  pbreak %d %d %d %d\n", c->index, c->visits[0],
             c->visits[1], c->visits[2], c->visits[3], c->pbreak[0], c->pbreak[1], c->pbreak[2], c->pbreak[3]);
    output_it(line);
    last_info_cell = c->index;
}
}  // namespace

// Fits the range -10 to 10 to the shorter side of the window and widens the other to keep the
// proportions. At 800 by 400 the ratio is 2, so x runs from -20 to 20 and y from -10 to 10. Sizes
// below 1 are raised to 1, which also keeps the division defined.
void celtic_mouse_reshape(int w, int h) {
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    const double a = double(w) / h;
    if (a <= 1) {
        view_xmin = -10, view_xmax = 10, view_ymin = -10 / a, view_ymax = 10 / a;
    } else {
        view_xmin = -10 * a, view_xmax = 10 * a, view_ymin = -10, view_ymax = 10;
    }
    view_w = w;
    view_h = h;
    g().ortho_projection(view_xmin, view_xmax, view_ymin, view_ymax, -10, 10);
    g().viewport(0, 0, w, h);
    window_info[0].width = w;
    window_info[0].height = h;
    window_info[0].xmin = view_xmin, window_info[0].xmax = view_xmax;
    window_info[0].ymin = view_ymin, window_info[0].ymax = view_ymax;
    if (celtic_services.projection_changed) celtic_services.projection_changed();
}

// Undoes the projection, then the pan and zoom. The added 0.5 aims at the pixel's centre, and y is
// flipped because window rows count downwards. At 800 by 400, scale 1 and no pan, pixel (400, 200)
// gives (0.025, -0.025).
void celtic_window_to_grid(int x, int y, double out[3]) {
    const int w = view_w > 0 ? view_w : 1, h = view_h > 0 ? view_h : 1;
    const double wx = view_xmin + (x + 0.5) / w * (view_xmax - view_xmin);
    const double wy = view_ymin + (h - y - 0.5) / h * (view_ymax - view_ymin);
    const double s = par_vscale != 0 ? par_vscale : 1;
    out[0] = (wx - par_xtrans) / s;
    out[1] = (wy - par_ytrans) / s;
    out[2] = 0;
}

void draw_celtic() {
    if (!doing_graphics || !view_window_ready()) return;
    const double* bg = celtic_colours.bg;
    // the flat drawing turns the depth test, lighting and texturing off; the knot's frame needs them back
    g().push_all_attributes();
    g().ortho_projection(view_xmin, view_xmax, view_ymin, view_ymax, -10, 10);
    g().clear_colour(float(bg[0]), float(bg[1]), float(bg[2]), 1);
    g().clear(clear_colour_bit | clear_depth_bit);
    // later layers cover earlier ones at equal height
    g().enable(GLCapability::depth_test, false);
    g().enable(GLCapability::lighting, false);
    g().enable(GLCapability::texture_2d, false);
    g().push_matrix();
    g().translate(par_xtrans, par_ytrans, par_ztrans);
    g().scale(par_vscale, par_vscale, par_vscale);
    if (show_grids & 4) draw_tertiary();
    if (show_grids & 2) draw_secondary();
    if (show_grids & 1) draw_primary();
    if (show_grids & 8) draw_breaklines();
    if (show_grids & 16) draw_centrelines();
    if (show_grids & 32) draw_interlace();
    if (show_grids & 64) draw_nugatory_points();
    // Drawn before the matrix is popped, so it pans and zooms with the grid.
    if (scenery_on == 1) render_scenery();
    g().pop_matrix();
    g().pop_attributes();
    g().swap_buffers();
}

// Rebuilds the hover state from nothing on each move. Normally the first side or segment within
// reach ends the search, so a side shared by two cells goes to the one earlier in the list. In
// active-cell mode the cell's interior is tested instead and both hovering flags stay 0.
void celtic_mouse_move(int x, int y) {
    double p[3];
    celtic_window_to_grid(x, y, p);
    hovering_over_primary = hovering_over_secondary = 0;
    primary_cell_hovering_over = nullptr;
    for (CelticCell* c = firstcell; c; c = c->next) c->hovered = 0;
    for (CelticCell* c = firstcell; c; c = c->next) {
        if (modify_active_cells) {
            // Half the distance between the midpoints of sides 3 and 1, which is 1 for a cell 2
            // units wide; the other axis runs from side 0 to side 2.
            const double w = length_segment(c->edge_mid[3], c->edge_mid[1]) / 2;
            if (inside_rect(c->edge_mid[0], c->edge_mid[2], w, p)) {
                primary_cell_hovering_over = c;
                if (show_cell_info) draw_cell_info(c);
            }
            continue;
        }
        bool hit = false;
        for (int k = 0; k < 4 && !hit; k++) {
            // Only layers that are shown can be hit. For each k the side is tried before the
            // segment, within the cell's own tolerance.
            if ((show_grids & 1) && segment_distance(p, c->corner[k], c->corner[m4(k + 1)]) <= c->size) {
                hovering_over_primary = 1;
                hit = true;
            } else if ((show_grids & 2) && segment_distance(p, c->centre, c->edge_mid[k]) <= c->size) {
                hovering_over_secondary = 1;
                hit = true;
            }
            if (hit) {
                c->hovered = 1;
                c->hover_side = k;
                primary_cell_hovering_over = c;
            }
        }
        if (hit) break;
    }
    redisplay();
}

void celtic_mouse(int button, int state, int x, int y) {
    if (celtic_debug) {
        double p[3];
        celtic_window_to_grid(x, y, p);
        output_it("loc ");
        print_vector(p);
        output_it("\n");
    }
    if (button != left_button) {
        // Remembered before the event is passed on, since celtic_mouse_drag looks at it for the
        // moves that follow.
        handoff_mouse_drag_events = state == pressed;
        if (celtic_services.trackball_mouse) celtic_services.trackball_mouse(button, state, x, y);
        return;
    }
    if (state != pressed) {
        hovering_over_secondary = 0;
        return;
    }
    CelticCell* c = primary_cell_hovering_over;
    bool toggled = false;
    if (c) {
        // Uses the cell and side that the last celtic_mouse_move stored; x and y serve the debug
        // output and the trackball.
        const int k = c->hover_side;
        CelticCell* n = c->nbr[k];
        // A secondary breakline needs a cell on the far side, while a primary one may lie on the
        // border. Each is refused where the other is set, so clicks can't put both on one side.
        if (hovering_over_secondary && n && !c->pbreak[k]) {
            c->sbreak[k] ^= 1;
            // Both cells keep a copy of the breakline. The neighbour's is at its own side number,
            // given by iden, and has to flip as well or the two would disagree.
            n->sbreak[m4(c->iden[k])] ^= 1;
            // Removes the highlight until the pointer moves again, so the new state can be seen.
            c->hovered = 0;
            toggled = true;
        } else if (hovering_over_primary && !c->sbreak[k]) {
            c->pbreak[k] ^= 1;
            if (n) n->pbreak[m4(c->iden[k])] ^= 1;
            c->hovered = 0;
            toggled = true;
        } else if (modify_active_cells) {
            c->active ^= 1;
            toggled = true;
        }
    }
    if (toggled) celtic_auto_complete();
    redisplay();
}

void celtic_mouse_drag(int x, int y) {
    if (handoff_mouse_drag_events && celtic_services.trackball_drag) celtic_services.trackball_drag(x, y);
}

// Plays a whole click: the move first, because the press depends on the hover state it sets, then
// press and release.
void celtic_click_window(int x, int y) {
    celtic_mouse_move(x, y);
    celtic_mouse(left_button, pressed, x, y);
    celtic_mouse(left_button, 1, x, y);
}

// Takes grid coordinates and goes the opposite way to celtic_window_to_grid. At 800 by 400, scale
// 1 and no pan, (0, 0) lands on pixel (400, 199), whose centre maps back to (0.025, 0.025), well
// within the reach of a 2 by 2 cell's sides.
void celtic_click(double x, double y) {
    if (!doing_graphics || view_w < 1 || view_h < 1) return;
    const double wx = par_xtrans + par_vscale * x, wy = par_ytrans + par_vscale * y;
    const int px = int(floor((wx - view_xmin) / (view_xmax - view_xmin) * view_w));
    const int py = view_h - 1 - int(floor((wy - view_ymin) / (view_ymax - view_ymin) * view_h));
    celtic_click_window(px, py);
}

// Runs as the idle callback that the 't' key installs, one step per call, and takes itself off
// once trace_path_step reports no further step.
void trace_path() {
    if (!trace_path_step()) {
        if (celtic_services.set_idle) celtic_services.set_idle(nullptr);
    } else {
        redisplay();
    }
}

// A failed copy ends here, so neither the follow-up callback nor the recolouring runs on it.
void celtic_copy_and_act() {
    if (!copy_celtic_knot_to_Nodarium_arena()) return;
    if (celtic_services.after_copy) celtic_services.after_copy();
    if (par_autocolour_upon_loading) autocolour_it();
}

void celtic_keyboard_down_function(unsigned char key, int, int) {
    // Kept so that refreshWindow is called at the end only if a key changed the layer mask.
    const int shown = show_grids;
    switch (key) {
    case 'D': construct_dual_tiling(); break;
    case 'I': show_primary_info = !show_primary_info; break;
    case 'K': celtic_copy_and_act(); break;
    case 'R':
        auto_complete_knot_diagram = !auto_complete_knot_diagram;
        refreshWindow(1);
        output_it(auto_complete_knot_diagram ? "Auto complete turned on.\n" : "Auto complete turned off.\n");
        break;
    case 'a': modify_active_cells = 1; break;
    case 'c': clear_breaklines(7); break;
    case 'd': delete_knot_paths(); break;
    case 'i': show_cell_info = modify_active_cells = 1; break;
    case 'k':
        celtic_verbose = 1;
        add_knot_path_segment();
        // Keeps the four low bits, the grids and breaklines, and swaps the strand layers for
        // centrelines: 43 & 15 is 11, and 11 | 16 is 27.
        show_grids = (show_grids & 15) | 16;
        break;
    case 'n':
        find_new_knot_path(1);
        show_grids = (show_grids & 15) | 16;
        break;
    case 'p': print_out_path(last_path); break;
    case 'r':
        if (firstcell) complete_knot_diagram(nullptr, nullptr);
        // Swaps centrelines for the interlace in the same way, so 27 becomes 11 | 32 = 43.
        show_grids = (show_grids & 15) | 32;
        break;
    case 't':
        celtic_verbose = 0;
        if (celtic_services.set_idle) celtic_services.set_idle(trace_path);
        show_grids = (show_grids & 15) | 16;
        break;
    case 'x': flip_celtic_grid(0); break;
    case 'y': flip_celtic_grid(1); break;
    case 'z': randomize_primary_cell_identifications(); break;
    default: break;
    }
    redisplay();
    if (show_grids != shown) refreshWindow(1);
}

// The modes set by 'a' and 'i' last while the key is held. Releasing any key stops the cell
// printout, but active-cell mode ends only with 'a' or 'i'.
void celtic_keyboard_up_function(unsigned char key, int, int) {
    show_cell_info = 0;
    if (key == 'a' || key == 'i') modify_active_cells = 0;
    // 27 is the Escape key.
    if (key == 27 && celtic_services.exit_force) celtic_services.exit_force();
}

void refresh_celtic_grid() { refreshWindow(0); }

// Codes 1 to 3 go straight to clear_breaklines as its argument. Codes 5 and 7 both complete the
// diagram, but 5 first hides everything except the interlace. Other codes outside the cases do
// nothing.
void celtic_knot_action(int code) {
    switch (code) {
    case 1: case 2: case 3: clear_breaklines(code); break;
    case 5: show_grids = 32; break;
    case 6: case 9: celtic_copy_and_act(); return;
    case 7: break;
    case 8: construct_dual_tiling(); return;
    default: return;
    }
    if (code == 5 || code == 7) {
        if (firstcell) complete_knot_diagram(nullptr, nullptr);
        refreshWindow(0);
    }
}

// Passes nargs as 4, so the inner radius is stored while the ring width of 0 is ignored and incrR
// keeps its value.
void gui_celtic_grid_create2(int which) {
    if (which == 0) celtic_primary_grid(primary_grid_ncols, primary_grid_nrows, celt_RECT, 4, 0.0, 0);
    else celtic_primary_grid(primary_grid_ncircum, primary_grid_nrad, celt_CIRC, 4, primary_grid_innerR, 0);
    refresh_celtic_grid();
    celtic_auto_complete();
}

// The limits are written back to the settings even when automatic creation is off, so a later
// create starts from usable numbers.
void gui_celtic_grid_create() {
    if (primary_grid_ncols < 1) primary_grid_ncols = 1;
    if (primary_grid_nrows < 1) primary_grid_nrows = 1;
    if (gui_celtic_grid_autocreate) gui_celtic_grid_create2(0);
}

void gui_celtic_grid_create_circ() {
    // celtic_primary_grid refuses a circular grid with fewer than 3 cells round the ring.
    if (primary_grid_ncircum < 3) primary_grid_ncircum = 3;
    if (primary_grid_nrad < 1) primary_grid_nrad = 1;
    if (gui_celtic_grid_autocreate_circ) gui_celtic_grid_create2(1);
}

void sketch_celtic_start() {
    if (sketching_celtic) return;
    sketching_celtic = 1;
    // shouldAddPortal is cleared after use, so entering the mode again doesn't add a second
    // portal.
    if (shouldAddPortal && celtic_services.add_portal) {
        celtic_services.add_portal();
        shouldAddPortal = 0;
    }
    // Has to be read before par_vscale gets the sketch's own scale further down.
    save_vscale = par_vscale;
    if (celtic_services.set_portal_vscale) celtic_services.set_portal_vscale(par_vscale);
    if (celtic_services.build_panel) celtic_services.build_panel();
    set_nodarium_mode(17);
    celtic_drawing_cells = true;
    if (doing_graphics && view_window_ready()) {
        select_view_window();
        // Matched by pop_both_matrices in sketch_celtic_finish; it comes before the reshape, which
        // replaces the projection.
        g().push_both_matrices();
        const WindowGeometry geometry = g().window_geometry();
        // Sets the extents and window size at once, since the pointer conversions need them; a
        // size the window doesn't report is taken from the view window's settings.
        celtic_mouse_reshape(geometry.width > 0 ? geometry.width : view_window_width,
                             geometry.height > 0 ? geometry.height : view_window_height);
        g().enable(GLCapability::lighting, false);
        g().post_redisplay();
    }
    // An existing grid is kept, so leaving and coming back doesn't lose the drawing.
    if (!firstcell) celtic_primary_grid(4, 2, celt_RECT, 3, 0.0, 0);
    par_vscale = celtic_vscale < 0 ? 1.5 : celtic_vscale;
    if (celtic_services.entered) celtic_services.entered();
}

void sketch_celtic_finish() {
    if (!sketching_celtic) return;
    sketching_celtic = 0;
    const bool windows = doing_graphics && view_window_ready();
    if (windows) {
        select_view_window();
        g().pop_both_matrices();
    }
    set_nodarium_mode(0);
    if (windows) g().enable(GLCapability::lighting, true);
    // Stores the sketch's scale before the saved one overwrites it. Leaving at 2.2 makes the next
    // entry start at 2.2, not at 1.5.
    celtic_vscale = par_vscale;
    par_vscale = save_vscale;
    redisplay();
}
