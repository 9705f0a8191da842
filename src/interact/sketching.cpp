// sketching.cpp — sketching new components with the mouse.
#include "interact/sketching.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/view_scaled.h"
#include "foundation/line_runner.h"
#include "construct/modify.h"
#include "construct/transform.h"
#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "foundation/vectors.h"
#include "interact/editing.h"
#include "interact/trackball.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "invariants/proximity_map.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "render/component_colours.h"
#include "render/draw.h"
#include "render/frame_options.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "scene/specials.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"

// Builds a knot bead by bead from mouse and key events while the program is in mode 2. sketch_knot
// saves the settings and squares up the view, the mouse callbacks turn window positions into beads
// through sketching_new_bead and place_last_bead, and sketch_knot_finish closes the strand and
// puts the settings back. The component being drawn is the last in links and its beads are the
// last in location, so adding and undoing work at the end of the arrays. sketch_component_beads
// ties the steps together: at 0 the next bead opens a component. Placing a bead yields the plane
// for the next one, which the mouse callbacks keep in bead_high_low.
int enable_auto_splitting_after_sketching = 1;
double sketching_flatten_factor = 0.5;
int sketching_mode = 1;
int sketchingThresholdDistance = 42;
int sketch_component_beads = 0;
// sketch_last_* serves the 10.2-pixel test in sketching_new_bead, xmouse_last and ymouse_last the
// longer distance a drag must cover. The start value -1022 lies far from a normal window position,
// so the first bead passes the test.
int sketch_last_x = -1022, sketch_last_y = -1022, xmouse_last = 0, ymouse_last = 0;
int button_is_down = 0, bead_high_low = 0;
int save_special_mode = 0;
unsigned char sketch_deleted_all = 0;

namespace {
// par_panic as it was before sketching; sketch_knot sets it to 0 and sketch_knot_finish puts this
// value back as nearly its last step.
int saved_panic = 0;


// the modifier drag under way: 0 none, 1 pan, 2 zoom, 3 move sketch, 4 stretch sketch
int modifier_drag = 0;
// The point at height 0 under the pointer when the modifier drag began, in the knot's coordinates.
double drag_start_point[3];
int drag_start_x = 0, drag_start_y = 0;
// The view at the press. Pan and zoom work out each new view from these values, not from the
// previous mouse event, so rounding does not build up during a long drag.
double drag_xtrans = 0, drag_ytrans = 0, drag_vscale = 1;

void refresh_view() {
    refreshWindow(0);
    if (map_window_opened) map_refresh(true);
}

void not_sketching() {
    alert_box("Not sketching, press `Draw' to sketch.", "OK", "");
    run_line("panel set 0");
}

// Shifts a bead by a random vector of size 0.001 * par_close. That is small beside the spare 0.1 *
// par_close which the factor 1.1 in place_last_bead leaves between strands, so it does not use up
// the clearance.
void jitter(double p[3]) {
    double j[3];
    random_vector(j, 0.001 * par_close);
    for (int k = 0; k < 3; k++) p[k] += j[k];
}

// links bead n as the new last bead of the last component's ring
void link_new_last_bead(int n) {
    // Bead n - 1 must be the current last bead of this component. number_of_beads and
    // sketch_component_beads are left alone, so the caller has to raise both.
    FilamentC& c = links[number_of_components - 1];
    c.last = n;
    next_bead[n - 1] = n;
    prev_bead[n] = n - 1;
    // The ring is joined even while the strand is open. The closed flag, not the links, says
    // whether the cylinder from last to first exists, and sketching_check_stuff expects this ring
    // for open components too.
    prev_bead[c.first] = n;
    next_bead[n] = c.first;
}

// the cylinders whose first bead lies below limit against the flat segment a-b: any crossing, and
// the lowest and highest end heights of the crossed cylinders (0 included)
bool crossings(const double a[3], const double b[3], int limit, double& zmin, double& zmax) {
    // Starting from 0 keeps zmin <= 0 <= zmax: crossed cylinders at heights 1 and 2 give zmin 0
    // and zmax 2. Without a crossing both stay 0, so the caller must look at the returned flag.
    zmin = zmax = 0;
    bool any = false;
    // Heights are dropped on both sides, so the test asks whether the segments cross when seen
    // along z, whatever their distance in depth.
    const double fa[3] = {a[0], a[1], 0}, fb[3] = {b[0], b[1], 0};
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& comp = links[c];
        for (int i = comp.first; i <= comp.last && i < limit; i++) {
            // An open component has no cylinder after its last bead, though next_bead leads back
            // to the first one.
            if (!comp.closed && i == comp.last) break;
            const int j = next_bead[i];
            const double p[3] = {location[i][0], location[i][1], 0}, q[3] = {location[j][0], location[j][1], 0};
            if (intersect_line_segments_2d(fa, fb, p, q)) {
                any = true;
                zmin = std::min({zmin, location[i][2], location[j][2]});
                zmax = std::max({zmax, location[i][2], location[j][2]});
            }
        }
    }
    return any;
}

// makes room for two more beads below the capacity (the magnet's spare slot stays untouched)
bool room_for_beads() {
    // Two and not one, because place_last_bead may add a rising bead besides the one asked for.
    // The test is repeated after allocating, so a failed enlargement is reported as false.
    if (number_of_beads + 2 <= max_number_beads) return true;
    allocate_beads(max_number_beads + 1022, 1);
    return number_of_beads + 2 <= max_number_beads;
}
}  // namespace

// Without par_debug_mode nothing is checked and the result is true, so true does not prove that
// the links are sound.
bool sketching_check_stuff(const char* where) {
    if (!par_debug_mode) return true;
    output_it("Sketching, checking stuff (%s) ", where);
    bool ok = (number_of_beads > 0) == (number_of_components > 0);
    for (int c = 0; ok && c < number_of_components; c++) {
        const FilamentC& f = links[c];
        // Components must fill the bead array without gaps: if component 0 ends at bead 4,
        // component 1 has to start at 5.
        const int start = c == 0 ? 0 : links[c - 1].last + 1;
        if (f.first != start || f.last < f.first || f.last >= number_of_beads) ok = false;
        else if (prev_bead[f.first] != f.last || next_bead[f.last] != f.first) ok = false;
        for (int b = f.first; ok && b <= f.last; b++) {
            if (b > f.first && prev_bead[b] != b - 1) ok = false;
            if (b < f.last && next_bead[b] != b + 1) ok = false;
        }
    }
    // The last component must reach the last bead, otherwise there would be beads that belong to
    // no component.
    if (ok && number_of_components > 0 && links[number_of_components - 1].last != number_of_beads - 1) ok = false;
    if (ok) {
        output_it("ok.\n");
        return true;
    }
    char line[200];
    snprintf(line, sizeof line, "Failing sketching check at %s.", where);
    alert_box(line, "OK", "");
    output_it("%s\n", line);
    printf("%s\n", line);
    printf("number of beads = %d.\n", number_of_beads);
    for (int b = 0; b < number_of_beads; b++) printf("%d <-- %d --> %d\n", prev_bead[b], b, next_bead[b]);
    printf("number of components = %d.\n", number_of_components);
    for (int c = 0; c < number_of_components; c++) printf("component %d:  first %d, last %d\n", c, links[c].first, links[c].last);
    return false;
}

void hideUnhideSketching() {
    run_line("hide toggle");
    refresh_view();
    output_it("\n\n *** click button again to toggle hidden components\n");
}

void init_sketching_parameters() {
    sketching_flatten_factor = 0.5;
    sketching_mode = 1;
    sketchingThresholdDistance = 42;
}

void pointOnPlaneAtHeight(int x, int y, double* out, double h) {
    double p[3], d[3];
    get_line_thru_window_pos(x, y, p, d);
    // Solves p + t * d for height h: with p[2] = 10, d[2] = -2 and h = 0, t is 5. A line parallel
    // to the plane has no such point, and t = 0 then returns p itself.
    const double t = d[2] != 0 ? (h - p[2]) / d[2] : 0;
    for (int k = 0; k < 3; k++) out[k] = p[k] + t * d[k];
}

void sketch_knot() {
    // Already sketching: a second call must not save the sketching settings over those of the
    // user.
    if (nodarium_mode == 2) return;
    if (nodarium_mode != 0 || !doing_graphics || (knot_drawing_mode & 0x800)) {
        complain("!Can't sketch while in this mode.");
        return;
    }
    sketching_knot = 1;
    sketch_deleted_all = 0;
    // Taken before the name, mode and view are changed.
    saveForUndo();
    std::free(knot_name);
    knot_name = nullptr;
    set_nodarium_mode(2);
    if (!(knot_drawing_mode & 2)) par_radius_cylinder = par_radius_cylinder_thin;
    // The call with 0 here pairs with the call with 1 in sketch_knot_finish, so it has to come
    // before the rotation and translation are reset below.
    save_restore_parameters(0);
    save_special_mode = special_mode;
    // Keeps bit 2 of special_mode and clears the others until the sketch is finished.
    special_mode &= 4;
    // Elements 0, 5, 10 and 15 are the diagonal of the 4x4 matrix, so this is the identity. The
    // planes of constant z then face the viewer, which the over and under logic and the zoom
    // formula rely on.
    for (int k = 0; k < 16; k++) rotL[k] = (k % 5 == 0) ? 1.0 : 0.0;
    par_xtrans = par_ytrans = 0;
    current_projection_needs_update = 1;
    saved_panic = par_panic;
    par_panic = 0;
    knot_drawing_mode = 18;
    refreshWindow(1);
    refreshWindow(0);
    // Forgets the last position of an earlier sketch, so a first click at the same spot is not
    // refused.
    sketch_last_x = sketch_last_y = -1022;
    sketch_component_beads = 0;
}

int sketching_new_bead(int high, int x, int y) {
    if (number_of_beads > max_number_beads || !room_for_beads()) {
        complain("!too many beads");
        return high;
    }
    // Refuses a bead nearer than 10.2 pixels to the last one: an offset of (6, 8) is 10 pixels and
    // is dropped, (8, 8) is about 11.3 and passes. The plane comes back unchanged, as nothing was
    // laid.
    if (std::hypot(x - sketch_last_x, y - sketch_last_y) < 10.2) return high;
    sketch_last_x = x, sketch_last_y = y;
    const int n = number_of_beads;
    if (sketch_component_beads != 0) {
        // The links and counts are set before the position, because place_last_bead works on a
        // bead that is already the last of its component.
        link_new_last_bead(n);
    } else {
        FilamentC& c = links[number_of_components];
        c.first = c.last = n;
        c.closed = 0;
        // A lone bead is a ring of one, which gives link_new_last_bead a valid ring to extend.
        prev_bead[n] = next_bead[n] = n;
        number_of_components++;
    }
    sketch_component_beads++;
    number_of_beads++;
    high = place_last_bead(high, x, y);
    // Read anew and not taken from n: placement may have added a rising bead or removed the new
    // one, in which case the line printed shows the bead that is now last.
    const int last = number_of_beads - 1;
    char line[160];
    snprintf(line, sizeof line, "Bead #%d at (%.3f, %.3f, %.3f)\n", last, location[last][0], location[last][1],
             location[last][2]);
    output_it(line);
    refresh_view();
    sketching_check_stuff("new bead");
    return high;
}

int place_last_bead(int high, int x, int y) {
    const double h = high == 1 ? par_alpha : -par_alpha, c = par_close;
    double p[3], d[3], X[3];
    // The line of sight itself is needed here, not just the point on the plane, because a
    // component's first bead may be slid along it to another height.
    get_line_thru_window_pos(x, y, p, d);
    const double t = d[2] != 0 ? (h - p[2]) / d[2] : 0;
    for (int k = 0; k < 3; k++) X[k] = p[k] + t * d[k];
    const int n = number_of_beads, k = sketch_component_beads, comp = number_of_components - 1;
    const int nb = n - 1;
    // First bead of a component: there is no segment to test yet, so it just has to clear the
    // beads lying along its line of sight.
    if (k == 1) {
        double lo = h, hi = h;
        for (int i = 0; i < n - 1; i++) {
            double u[3], w[3];
            sub_vector(u, location[i], p);
            // For a direction d of unit length, the length of this cross product is the distance
            // of bead i from the line of sight.
            cross(w, u, d);
            if (magnitude(w) <= c) {
                lo = std::min(lo, location[i][2] - 1.1 * c);
                hi = std::max(hi, location[i][2] + 1.1 * c);
            }
        }
        // With h = -1, par_close = 0.5 and a bead in the way at height -1, lo becomes -1.55 and
        // the new bead goes below it. With nothing in the way z is h.
        const double z = h < 0 ? lo : hi;
        // Sliding along the line of sight, and not straight along z, keeps the bead under the
        // pointer.
        const double s = d[2] != 0 ? (z - p[2]) / d[2] : 0;
        for (int j = 0; j < 3; j++) location[nb][j] = p[j] + s * d[j];
        return high;
    }
    // The bead before the new one. Both must be neighbours in the array, as the limits below are
    // counted back from b.
    const int b = prev_bead[nb];
    if (b != n - 2) {
        complain("!Bad data in place_bead.");
        alert_box("Very bad data in place_bead.", "OK", "");
    }
    double zmin1, zmax1, zmin2 = 0, zmax2 = 0;
    // The limit leaves out the cylinder that ends at b, since it shares that bead with the new
    // segment and would count as a crossing. At k == 2 bead b starts the component, so there is no
    // such cylinder and every earlier one is tested.
    const bool i1 = crossings(X, location[b], k == 2 ? b : b - 1, zmin1, zmax1);
    bool i2 = false;
    // The same test for the segment before, with the limit moved back by one bead. It tells
    // whether b may change height without spoiling a crossing already made.
    if (k >= 3) i2 = crossings(location[b], location[b - 1], k == 3 ? b - 1 : b - 2, zmin2, zmax2);
    // Nothing crossed: the bead stays on its plane and the next one uses the same plane. If
    // check_test_location refuses the position, the bead is taken away again.
    if (!i1) {
        for (int j = 0; j < 3; j++) location[nb][j] = X[j];
        jitter(location[nb]);
        if (!check_test_location(location[nb], nb, n - 2, comp)) undo_last_bead_drawn();
        return high;
    }
    // The segment before b crosses nothing, so b is moved to the new height together with the new
    // bead and the whole new segment passes over or under.
    if (k == 2 || !i2) {
        // The extra 0.1 * par_close is clearance. With h = -1, par_close = 0.5 and zmin1 = -1, z
        // is -1.55; with zmin1 = 0 the first term is just -0.55 and the plane's own -1 wins.
        const double z = h < 0 ? std::min(zmin1 - 1.1 * c, h) : std::max(zmax1 + 1.1 * c, h);
        location[b][2] = z;
        jitter(location[b]);
        location[nb][0] = X[0], location[nb][1] = X[1], location[nb][2] = z;
        jitter(location[nb]);
        if (!check_test_location(location[nb], nb, n - 2, comp)) {
            undo_last_bead_drawn();
            return high;
        }
        // The planes alternate after each crossing that succeeds, so a strand that went under goes
        // over next.
        return 1 - high;
    }
    // both segments cross: the strand first rises or falls straight above b
    link_new_last_bead(n);
    sketch_component_beads++;
    number_of_beads++;
    // The third term keeps the rising bead at least 1.1 * par_close away from b, even if b already
    // lies beyond the plane and the crossed strands.
    const double z = h < 0 ? std::min({std::min(zmin1, zmin2) - 1.1 * c, h, location[b][2] - 1.1 * c})
                           : std::max({std::max(zmax1, zmax2) + 1.1 * c, h, location[b][2] + 1.1 * c});
    location[nb][0] = location[b][0], location[nb][1] = location[b][1], location[nb][2] = z;
    jitter(location[nb]);
    if (!check_test_location(location[nb], nb, b, comp)) {
        // Two removals: the bead asked for in slot n, not yet placed, and then the rising bead in
        // nb.
        undo_last_bead_drawn();
        undo_last_bead_drawn();
        return high;
    }
    location[n][0] = X[0], location[n][1] = X[1], location[n][2] = z;
    jitter(location[n]);
    if (!check_test_location(location[n], n, nb, comp)) {
        // Just the outer bead goes. The rising bead passed its test and stays as the end of the
        // strand.
        undo_last_bead_drawn();
        return high;
    }
    return 1 - high;
}

void make_link_component_while_sketching(int closed) {
    if (!sketching_knot) {
        not_sketching();
        return;
    }
    if (sketch_component_beads < 2) {
        alert_box("Need at least 2 beads in component.", "OK", "");
        refreshWindow(0);
        return;
    }
    FilamentC& c = links[number_of_components - 1];
    // The flag is set before the test, so that the closing cylinder from last to first counts as
    // part of the component. It is cleared again if the test fails, and drawing can go on with the
    // same strand.
    c.closed = closed;
    if (closed && !check_test_location(location[c.last], c.last, next_bead[c.last], number_of_components - 1)) {
        output_it("\n *** Can't close component without becoming unsafe!\n");
        output_it("     Try adding a few beads so there is no obstruction between end points.\n");
        c.closed = 0;
        return;
    }
    // Ends the component: the next bead takes the branch in sketching_new_bead that starts a new
    // one.
    sketch_component_beads = 0;
    refresh_view();
    sketching_check_stuff("open closed");
    run_line(".sketch-complete");
}

void undo_last_bead_drawn() {
    if (!sketching_knot) {
        not_sketching();
        return;
    }
    // With no component under way the last finished one is taken up again. Undoing after a closed
    // ring of 5 beads leaves an open strand of 4 as the current component, and the next bead
    // extends it.
    int count = sketch_component_beads;
    if (count == 0 && number_of_components > 0)
        count = links[number_of_components - 1].last - links[number_of_components - 1].first + 1;
    if (number_of_components == 0 || count <= 0) {
        complain("!No beads to delete.\n");
        return;
    }
    const int n = number_of_beads;
    FilamentC& c = links[number_of_components - 1];
    if (count > 1) {
        c.closed = 0;
        c.last = n - 2;
        prev_bead[c.first] = n - 2;
        next_bead[n - 2] = c.first;
        count--;
    } else {
        // The last bead takes its component with it. The count of 0 makes a further undo go on
        // with the component before.
        number_of_components--;
        count = 0;
    }
    sketch_component_beads = count;
    number_of_beads--;
    refresh_view();
    output_it("Bead number #%d deleted.\n", number_of_beads);
    sketching_check_stuff("delete bead");
}

void sketching_delete_all() {
    if (!sketching_knot) {
        not_sketching();
        return;
    }
    // Tells sketch_knot_finish to set the rotation to the identity, as the view saved before
    // belonged to a knot that is gone.
    sketch_deleted_all = 1;
    sketch_component_beads = 0;
    delete_knot_component(0, "all", 1);
    refreshWindow(0);
}

void sketch_knot_finish() {
    if (!sketching_knot) return;
    run_line("unhide all");
    if (enable_auto_splitting_after_sketching && par_auto_split_stuck_cylinders <= 0) par_auto_split_stuck_cylinders = 11;
    // Beads of the component still being drawn. Components completed earlier have set the count to
    // 0 and are kept, even those with 2 or 3 beads.
    const int count = sketch_component_beads;
    if (count >= 1 && count <= 3) {
        number_of_components--;
        number_of_beads -= count;
        sketch_component_beads = 0;
        complain("!last component deleted due to lack of beads");
    } else if (count >= 4) {
        // Must run while sketching_knot is still 1, as it refuses otherwise. If the closing
        // cylinder is refused the strand stays open and finishing goes on.
        make_link_component_while_sketching(1);
    }
    sketching_knot = 0;
    set_nodarium_mode(0);
    sketching_check_stuff("finish");
    save_restore_parameters(1);
    // Has to follow save_restore_parameters(1), or the restored settings could replace the
    // identity.
    if (sketch_deleted_all)
        for (int k = 0; k < 16; k++) rotL[k] = (k % 5 == 0) ? 1.0 : 0.0;
    special_mode = save_special_mode;
    par_xtrans = par_ytrans = 0;
    current_projection_needs_update = 1;
    knot_drawing_mode = 18;
    refresh_view();
    output_it("\n\n");
    if (par_centre_link_after_sketching) {
        centre_link();
        output_it("centering link...  Click on `undo' button if you don't want it centered\n");
    }
    if (par_auto_split_stuck_cylinders > 0)
        output_it("auto-splitting enabled, change `stusplit' to 0 if you don't want auto-splitting\n");
    else
        output_it("auto-splitting disabled, change `stusplit' to a non-zero value if things get stuck during relaxation\n");
    fix_next_prev_numbering();
    reset_stuff_for_new_knot();
    if (par_autocolour_upon_loading) autocolour_it();
    else set_component_colours(0);
    sketching_check_stuff("End Game");
    par_panic = saved_panic;
    run_line("panel set Main");
}

namespace {
// the press went to the in-view control panel or a txt button: its drags go there too
bool sketch_txt_owns_mouse = false;
}  // namespace

void process_mouse_sketch(int button, int state, int x, int y) {
    const int mods = graphics().modifiers() & (modifier_shift | modifier_control | modifier_alt);
    // State 0 is a press. Shift alone does not start a drag; it swaps the plane of the bead
    // further down.
    if (state == 0 && mods && mods != modifier_shift) {
        drag_start_x = x, drag_start_y = y;
        drag_xtrans = par_xtrans, drag_ytrans = par_ytrans, drag_vscale = par_vscale;
        pointOnPlaneAtHeight(x, y, drag_start_point, 0);
        if (mods == modifier_control) modifier_drag = 1;
        else if (mods == modifier_alt) modifier_drag = 2;
        else if (mods == (modifier_shift | modifier_control)) modifier_drag = 3;
        else if (mods == (modifier_shift | modifier_alt)) modifier_drag = 4;
        if (modifier_drag) {
            // Moving and stretching scale or shift this copy on each event, so the changes do not
            // pile up on beads already moved.
            if (modifier_drag >= 3) copy_location_to_spare_bead_buffer();
            return;
        }
    }
    x = sstereo_window_x(x);
    const bool taken_by_txt = view_overlay.mouse_up_down && view_overlay.mouse_up_down(button, state, x, y);
    // Set by the press and cleared by the release, so a drag that began on a control lays no beads
    // on its way.
    sketch_txt_owns_mouse = taken_by_txt && state == 0;
    if (taken_by_txt) return;
    current_projection_needs_update = 1;
    if (state == 0) {
        xmouse_last = x, ymouse_last = y;
        button_is_down = 1;
        // Button 0 starts on the low plane, 1 and 2 on the high one, and shift reverses that.
        // Beads laid by dragging on then follow the plane returned by the last one.
        if (button == 0) bead_high_low = 0;
        else if (button == 1 || button == 2) bead_high_low = 1;
        if (mods == modifier_shift) bead_high_low = 1 - bead_high_low;
        bead_high_low = sketching_new_bead(bead_high_low, x, y);
    } else {
        button_is_down = 0;
        // Pan and zoom changed view parameters, so the sliders are told once, at the release.
        if ((modifier_drag == 1 || modifier_drag == 2) && sliders_changed) sliders_changed();
        modifier_drag = 0;
    }
}

void process_mouse_drag_sketch(int x, int y) {
    if (sketch_txt_owns_mouse) {
        if (view_overlay.mouse_drag) view_overlay.mouse_drag(x, y);
        return;
    }
    double p[3];
    switch (modifier_drag) {
    case 1:
        pointOnPlaneAtHeight(x, y, p, 0);
        par_xtrans = drag_xtrans + (p[0] - drag_start_point[0]) * par_vscale;
        par_ytrans = drag_ytrans + (p[1] - drag_start_point[1]) * par_vscale;
        current_projection_needs_update = 1;
        refreshWindow(0);
        return;
    case 2: {
        // Moving 300 pixels to the right doubles the scale, 300 to the left halves it.
        const double f = std::pow(2.0, (x - drag_start_x) / 300.0);
        par_vscale = drag_vscale * f;
        view_scaled();
        // Keeps the start point fixed in the unrotated view, where a position is trans + scale *
        // p. With p = 2 and the scale going from 1 to 2, trans drops by 2, and trans + 2 * 2
        // equals the former trans + 1 * 2.
        par_xtrans = drag_xtrans + drag_start_point[0] * (drag_vscale - par_vscale);
        par_ytrans = drag_ytrans + drag_start_point[1] * (drag_vscale - par_vscale);
        current_projection_needs_update = 1;
        refreshWindow(0);
        return;
    }
    case 3:
        pointOnPlaneAtHeight(x, y, p, 0);
        for (int b = 0; b < number_of_beads; b++) {
            // Heights are not touched, so all crossings stay over or under as they were drawn.
            location[b][0] = spare_bead_buffer[b][0] + p[0] - drag_start_point[0];
            location[b][1] = spare_bead_buffer[b][1] + p[1] - drag_start_point[1];
        }
        refreshWindow(0);
        return;
    case 4: {
        // A gentle stretch about the origin: 300 pixels change an axis by 5 percent. The y
        // difference is reversed because window y grows downwards, so moving up enlarges.
        const double fx = std::pow(1.05, (x - drag_start_x) / 300.0), fy = std::pow(1.05, (drag_start_y - y) / 300.0);
        for (int b = 0; b < number_of_beads; b++) {
            location[b][0] = spare_bead_buffer[b][0] * fx;
            location[b][1] = spare_bead_buffer[b][1] * fy;
        }
        refreshWindow(0);
        return;
    }
    default:
        break;
    }
    // Measured from the last position tried, not from the press, so a long drag lays a row of
    // beads about sketchingThresholdDistance apart.
    if (button_is_down && std::hypot(x - xmouse_last, y - ymouse_last) >= sketchingThresholdDistance) {
        xmouse_last = x, ymouse_last = y;
        bead_high_low = sketching_new_bead(bead_high_low, x, y);
    }
}

void sketch_special_function(int key, int, int) {
    // Unit steps for keys 100 to 105: left, up, right, down, then +z and -z. The keys `a' and `z'
    // use the last two as 104 and 105.
    static const double steps[6][3] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    if (key < 100 || key > 105) return;
    const double* s = steps[key - 100];
    char line[120];
    snprintf(line, sizeof line, "incr by %.0f %.0f %.0f to ", s[0], s[1], s[2]);
    output_it(line);
    allowSaveForUndo = true;
    saveForUndo();
    // A step needs a bead to start from, so an empty sketch first gets one at the origin. The
    // first key press therefore leaves two beads.
    if (number_of_beads == 0) {
        add_bead_to_last_component("", 0, 0, 0, 3);
        sketch_component_beads = 1;
    }
    const int last = number_of_beads - 1;
    const double q[3] = {location[last][0] + s[0], location[last][1] + s[1], location[last][2] + s[2]};
    add_bead_to_last_component("", q[0], q[1], q[2], 3);
    sketch_component_beads++;
    refreshWindow(0);
    snprintf(line, sizeof line, "%.0f %.0f %.0f\n", q[0], q[1], q[2]);
    output_it(line);
}

void sketch_keyboard_function(unsigned char key, int x, int y) {
    char line[40];
    switch (key) {
    case 'a':
        sketch_special_function(104, x, y);
        return;
    case 'z':
        sketch_special_function(105, x, y);
        return;
    case 'd':
        // Below 3 beads the number passed to cut would be 0 or negative, so the key then just
        // redraws.
        if (number_of_beads >= 3) {
            allowSaveForUndo = true;
            saveForUndo();
            snprintf(line, sizeof line, "cut %d", number_of_beads - 2);
            run_line(line);
        }
        refreshWindow(0);
        return;
    case 'n':
        allowSaveForUndo = true;
        saveForUndo();
        run_line("delete all");
        refreshWindow(0);
        return;
    case 'q':
    case 'w':
        refreshWindow(0);
        return;
    case 'u':
        run_line("undo");
        refreshWindow(0);
        return;
    default: {
        char text[2] = {static_cast<char>(key), 0};
        complain("!unknown option `%s'", text);
    }
    }
}

void reset_sketch_splitting() {
    enable_auto_splitting_after_sketching = 1;
}
