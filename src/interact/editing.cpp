// editing.cpp — the editing mode and the window-line utilities.
#include "interact/editing.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "construct/construct.h"
#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/ui_state.h"
#include "foundation/vectors.h"
#include "interact/manipulation.h"
#include "interact/selection.h"
#include "invariants/proximity_map.h"
#include "model/arrays.h"
#include "model/components.h"
#include "render/tubes.h"
#include "render/view.h"
#include "scene/specials.h"
#include "graphics/window_records.h"
#include "workbench/scenery.h"

// Lets the mouse drag beads of a knot and finds the bead or component under a window position.
// edit_knot_get_bead records what was grabbed, with its place in the world and in the window;
// edit_knot_move_bead turns the mouse offset since then into a world displacement and spreads it
// along the component. Both share the grab state below, and the move does nothing until a grab has
// succeeded. The displacement is filtered by edit_movement_constraint, one bit word fed by two
// callbacks. The picking functions work from a line unprojected through the window.
int edit_show_stuff = 15;
int edit_auto_set_to_BnS = 1;
int edit_movement_constraint = 1, edit_movement_constraint1 = 1, edit_movement_constraint2 = 0;
int dirman_what_to_move = 2;
unsigned char edit_knot_got_bead = 0;
int report_delta_movement = 0;
int this_component = 0, grabbed_object = -1;
double loc_at_mouse_down_world[3], grab_window_position[3];
int add_loop_fix_Nbead = 1, add_loop_fix_elength = 1;

namespace {
int mode_before_edit = 0;
bool constraints_reported_once = false;
int last_show_stuff = 15;
// the grab took a cylinder (its first bead in grabbed_object)
bool grabbed_cylinder = false;

// Masks over shared bits: 162 is 128+32+2, 100 is 64+32+4 and 200 is 128+64+8. So 2, 4 and 8 each
// block one axis, while 32 blocks x and y, 64 blocks y and z, and 128 blocks x and z.
constexpr int forbid_x = 162, forbid_y = 100, forbid_z = 200, keep_r = 16;

}  // namespace

void edit_start() {
    // Read before the mode is switched, because edit_finish goes back to it.
    mode_before_edit = nodarium_mode;
    set_nodarium_mode(3);
    enable_manipulation(1);
    saveForUndo();
    if (edit_mode_default >= 10001) edit_mode_default = 1;
    edit_mode = edit_mode_default;
    set_draw_selected_object();
    update_movement_constraints();
}

void edit_finish() {
    set_nodarium_mode(mode_before_edit);
    enable_manipulation(0);
}

void update_movement_constraints() {
    const int c = edit_movement_constraint;
    // Splits the word into its low five and next three bits: 98 gives 2 here and 3 below.
    edit_movement_constraint1 = c & 31;
    edit_movement_constraint2 = (c >> 5) & 7;
    // The first call in a run only splits the word and prints nothing.
    if (!constraints_reported_once) {
        constraints_reported_once = true;
        return;
    }
    if (c == 1) {
        output_it("\nmovement constraints off\n");
        return;
    }
    output_it("\nmovement constraints on, no movement in: ");
    if (c & forbid_x) output_it("x direction  ");
    if (c & forbid_y) output_it("y direction  ");
    if (c & forbid_z) output_it("z direction  ");
    if (c & keep_r) output_it("r direction (radius)  ");
    output_it("\n");
}

void movement_constraint_callback1(int, int* value) {
    // Replaces the whole word, so a choice here clears the upper three bits; the second callback
    // likewise clears the lower five.
    edit_movement_constraint = *value & 31;
    update_movement_constraints();
}

void movement_constraint_callback2(int, int* value) {
    edit_movement_constraint = (*value << 5) & 255;
    update_movement_constraints();
}

// Works on a displacement, not a position. The radius bit is left to edit_knot_move_bead, which
// knows the bead's location.
void apply_movement_constraints(double* v) {
    const int c = edit_movement_constraint;
    if (c == 1) return;
    if (c & forbid_x) v[0] = 0;
    if (c & forbid_y) v[1] = 0;
    if (c & forbid_z) v[2] = 0;
}

void edit_knot_get_bead(int, int state) {
    if (state == 1) {
        edit_knot_got_bead = 0;
        report_delta_movement = 0;
        return;
    }
    current_projection_needs_update = 1;
    const int b = object_selected_ID;
    if (type_of_object_selected == 2 && b >= 0 && b < number_of_beads) {
        grabbed_object = b;
        grabbed_cylinder = true;
        // A cylinder runs from its bead to the next one, so it is held by its midpoint.
        for (int k = 0; k < 3; k++) loc_at_mouse_down_world[k] = 0.5 * (location[b][k] + location[next_bead[b]][k]);
    } else if (type_of_object_selected == 1 && b >= 0 && b < number_of_beads) {
        grabbed_object = b;
        grabbed_cylinder = false;
        for (int k = 0; k < 3; k++) loc_at_mouse_down_world[k] = location[b][k];
    } else {
        return;
    }
    project(grab_window_position, loc_at_mouse_down_world);
    edit_knot_got_bead = 1;
    report_delta_movement = 1;
    this_component = which_component(grabbed_object);
}

void edit_knot_move_bead(int x, int y) {
    if (!edit_knot_got_bead || grabbed_object < 0 || grabbed_object >= number_of_beads) return;
    // Mouse y grows downward and projected y upward, hence the reversed difference: from (100,
    // 200) to (110, 190) adds 10 to both. The depth stays that of the grab, so the drag keeps a
    // constant window depth.
    double w[3] = {grab_window_position[0] + (x - x_mouse_down), grab_window_position[1] + (y_mouse_down - y),
                   grab_window_position[2]};
    double target[3], d[3];
    unproject(target, w);
    const FilamentC& comp = links[this_component];
    const int n = comp.last - comp.first + 1;
    // With 2 the move fades by the decay factor per ring and stops after par_dirman_size rings; at
    // decay 0.5 the neighbours get a half, then a quarter. Otherwise the whole component moves by
    // the same amount.
    const double decay = dirman_what_to_move == 2 ? par_dirman_decay : 1.0;
    const int rings = dirman_what_to_move == 2 ? par_dirman_size : n;
    const int b = grabbed_object;
    int back = b, fwd = b, allowance;
    double radius = -1;
    if (grabbed_cylinder) {
        double mid[3];
        for (int k = 0; k < 3; k++) mid[k] = 0.5 * (location[b][k] + location[next_bead[b]][k]);
        sub_vector(d, target, mid);
        apply_movement_constraints(d);
        // The two walks start at different beads here, so n moves reach each bead of a component
        // once.
        fwd = next_bead[b];
        allowance = n;
    } else {
        sub_vector(d, target, location[b]);
        apply_movement_constraints(d);
        if (edit_movement_constraint & keep_r) radius = magnitude(location[b]);
        // Both walks start at this bead and would move it twice, so one displacement is taken off
        // beforehand and the allowance is one larger. On a closed component of 5 beads the 6 moves
        // are the grabbed bead twice and the other four once each.
        for (int k = 0; k < 3; k++) location[b][k] -= d[k];
        allowance = n + 1;
    }
    const bool open = !comp.closed;
    for (int ring = 0; ring <= rings && allowance > 0; ring++) {
        if (back >= 0) {
            for (int k = 0; k < 3; k++) location[back][k] += d[k];
            // -1 retires this walk at the end of an open component while the other one carries on.
            back = (open && back == comp.first) ? -1 : prev_bead[back];
            if (--allowance <= 0) break;
        }
        if (fwd >= 0) {
            for (int k = 0; k < 3; k++) location[fwd][k] += d[k];
            fwd = (open && fwd == comp.last) ? -1 : next_bead[fwd];
            if (--allowance <= 0) break;
        }
        for (int k = 0; k < 3; k++) d[k] *= decay;
    }
    // Puts the grabbed bead back at its old distance from the origin: with radius 5, a new place
    // (6, 8, 0) of length 10 becomes (3, 4, 0). Its neighbours are not rescaled.
    if (radius >= 0) {
        const double m = magnitude(location[b]);
        if (m > 0)
            for (int k = 0; k < 3; k++) location[b][k] *= radius / m;
    }
    if (map_window_opened) map_refresh();
    par_location_dirty = 1;
    par_dirty = 1;
    postRedisplayForWindow(0);
}

// A refused choice is undone by writing the old value back through the pointer.
void edit_change_edit_mode(int old, int* value) {
    if (*value < 65) {
        edit_mode = *value;
        set_draw_selected_object();
    } else {
        complain("!not implemented yet");
        *value = old;
    }
}

void abso_frac_callback(int, int* value) {
    output_it("\n\n *** Centre of the added loop will be offset by %.3f ", add_loop_offset);
    output_it(*value == 2 ? "times the radius of the loop.\n" : "absolute units (independent of the radius).\n");
}

void edit_check_for_refresh(int, int*) {
    if (edit_show_stuff != last_show_stuff) refreshWindow(0);
    last_show_stuff = edit_show_stuff;
}

void get_line_thru_window_pos(int x, int y, double* point, double* dir) {
    update_current_projection();
    const double wy = window_info[0].height - y;
    // Window depth 0 lies on the near clipping plane and 1 on the far one, so the two points span
    // the line of sight.
    double near_window[3] = {static_cast<double>(x), wy, 0.0}, far_window[3] = {static_cast<double>(x), wy, 1.0};
    double far_point[3], d[3];
    unproject(point, near_window);
    unproject(far_point, far_window);
    // The direction runs from far to near, towards the viewer. If the points coincide, dir comes
    // out as zero.
    sub_vector(d, point, far_point);
    const double m = magnitude(d);
    for (int k = 0; k < 3; k++) dir[k] = m > 0 ? d[k] / m : 0.0;
}

void get_line_thru_centre_of_window(double* point, double* dir) {
    get_line_thru_window_pos(window_info[0].width / 2, window_info[0].height / 2, point, dir);
}

// Ranks beads by angle seen from point, not by distance to the line: a bead 1 off the line scores
// 0.995 at depth 10 but 0.894 at depth 2. Equal scores keep the lower index, and without beads the
// answer is 0.
int closest_bead_to_line(double* point, double* dir) {
    int best = 0;
    double best_cos = -1.0;
    for (int b = 0; b < number_of_beads; b++) {
        double u[3];
        sub_vector(u, location[b], point);
        const double m = magnitude(u);
        // The absolute value is needed because dir points back at the viewer while the beads in
        // view lie the other way.
        const double c = m > 0 ? std::fabs(dot(dir, u) / m) : 0.0;
        if (par_debug_mode) printf("%d:  %f\n", b, c);
        if (c > best_cos) {
            best_cos = c;
            best = b;
        }
    }
    return best;
}

int closest_bead_to_line_of_window_position(int x, int y) {
    double point[3], dir[3];
    get_line_thru_window_pos(x, y, point, dir);
    return closest_bead_to_line(point, dir);
}

int closest_component_to_line_of_window_position(int x, int y) {
    return which_component(closest_bead_to_line_of_window_position(x, y));
}

void do_special_mouse_alt(int button, int x, int y) {
    // The bead search answers 0 even when there is nothing to find, so an empty scene has to stop
    // here.
    if (number_of_components < 1) return;
    const int c = closest_component_to_line_of_window_position(x, y);
    // In GLUT's numbering 1 and 2 are the middle and right buttons, and 0 is the left.
    if (button == 1 || button == 2) {
        delete_knot_component(c, "", 1);
        output_it("Component #%d deleted.\n", c);
    } else if (button == 0) {
        duplicate_component_aux(c);
        output_it("Component #%d duplicated.\n", c);
    }
    refresh_view_window();
}
