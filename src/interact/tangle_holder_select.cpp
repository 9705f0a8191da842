// tangle_holder_select.cpp — tangle holders by pointer and by crossing points.
#include "interact/tangle_holder_select.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/matrices.h"
#include "foundation/parameters.h"
#include "foundation/ui_state.h"
#include "foundation/version.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "model/knot.h"
#include "model/tangle_holders.h"
#include "render/view.h"
#include "tangles/tangle_holders.h"

// Makes tangle holders out of four open strand ends, chosen by clicks or from the list of crossing
// points. A click is compared in window coordinates with the ends of the open components; the four
// nearest are sorted around their centre and passed to the tholder command, or, if one holder has
// them all, a modifier key changes that holder. compute_selection_matrices must run before points
// are projected, as project_to_viewport reads the matrices it leaves behind. tholderAutoSelectOld
// imitates clicks at the listed points, while tholderAutoSelect gets its bead groups from a Knot
// copy and needs no projection.
int tangle_holder_selecting = 0;
int tangle_holder_select_quiet = 0;

namespace {
// the selection matrices: the view's model-view matrix as the knot is drawn, projection, viewport
double model[16], proj[16];
// In the order x, y, width, height, with y counted from the bottom of the window.
int viewport[4];


void compute_selection_matrices() {
    // The translation stands in elements 12 to 14, the column order in which project_to_viewport
    // reads the matrices.
    double t[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, par_xtrans, par_ytrans, par_ztrans, 1};
    double m[16];
    mat4x4mult(m, t, rotL);
    const double s[16] = {par_vscale * nonp_scale_x, 0, 0, 0, 0, par_vscale * nonp_scale_y, 0, 0, 0, 0,
                          par_vscale * nonp_scale_z, 0, 0, 0, 0, 1};
    mat4x4mult(model, m, s);
    graphics().read_projection(proj);
    graphics().read_viewport(viewport);
}

// Shows the command and a new prompt, so that a click looks like a typed line in the console.
void run_echoed(const char* line) {
    output_it(line);
    run_line(line);
    output_it("\n");
    output_it(program_prompt.c_str());
}
}  // namespace

void project_to_viewport(double out[3], const double p[3]) {
    double eye[4], clip[4];
    for (int r = 0; r < 4; r++) eye[r] = model[r] * p[0] + model[4 + r] * p[1] + model[8 + r] * p[2] + model[12 + r];
    for (int r = 0; r < 4; r++) clip[r] = proj[r] * eye[0] + proj[4 + r] * eye[1] + proj[8 + r] * eye[2] + proj[12 + r] * eye[3];
    // A w of 0 is replaced by 1 to avoid dividing by zero; the position is then of no use, but
    // finite.
    const double w = clip[3] != 0 ? clip[3] : 1;
    // Maps -1..1 to the viewport: with a width of 800 starting at 0, 0.5 gives 800 * 1.5 / 2 =
    // 600. The depth in out[2] runs from 0 to 1 in the same way.
    out[0] = viewport[0] + viewport[2] * (clip[0] / w + 1) / 2;
    out[1] = viewport[1] + viewport[3] * (clip[1] / w + 1) / 2;
    out[2] = (clip[2] / w + 1) / 2;
}

void tangle_holder_select() {
    int open = 0;
    for (int c = 0; c < number_of_components; c++)
        if (!links[c].closed) open++;
    // A holder takes four ends, and each open component supplies two.
    if (open < 2) {
        complain("!not enough open-ended components!");
        return;
    }
    tangle_holder_selecting = 1;
    run_line("<tholder_select.nds");
    output_it("\n\n *** Create tangle holders by left clicking the mouse near the locations where you want tangle holders.\n");
    output_it("     Exit by right clicking.\n\n");
    set_nodarium_mode(12);
}

void exit_tangle_holder_select() {
    if (!tangle_holder_selecting) {
        complain("!not selecting tangle holders");
        return;
    }
    tangle_holder_selecting = 0;
    run_line("txt init");
    set_nodarium_mode(0);
    output_it("tangle holder selection ended\n");
    output_it(program_prompt.c_str());
}

void mouse_tangle_holder_select_check_bead(int x, int y, int beads[4], int distances[4], int b) {
    double w[3];
    project_to_viewport(w, location[b]);
    const double dx = w[0] - x, dy = w[1] - y;
    // The squared distance in pixels, rounded. Squares keep the order of the distances, so no root
    // is needed.
    const int d = static_cast<int>(dx * dx + dy * dy + 0.5);
    // The four slots are not sorted. The farthest one is replaced if the new bead is at least as
    // near: with distances 9, 25, 4 and 16, a bead at 10 takes the slot holding 25, and one at 30
    // is ignored.
    int worst = 0;
    for (int k = 1; k < 4; k++)
        if (distances[k] > distances[worst]) worst = k;
    if (distances[worst] >= d) {
        beads[worst] = b;
        distances[worst] = d;
    }
}

void create_new_tangle_holder_by_selection(const int beads[4]) {
    double cx = 0, cy = 0, win[4][3];
    for (int k = 0; k < 4; k++) {
        // Uses the matrices as they stand, so the caller must have computed them for the current
        // view.
        project_to_viewport(win[k], location[beads[k]]);
        cx += win[k][0] / 4;
        cy += win[k][1] / 4;
    }
    double angle[4];
    for (int k = 0; k < 4; k++) {
        angle[k] = std::atan2(win[k][1] - cy, win[k][0] - cx);
        // Brings the angles into the range above 0 up to 2 pi. A bead exactly to the right of the
        // centre gets 2 pi and so comes last, not first.
        if (angle[k] <= 0) angle[k] += 2 * M_PI;
    }
    // counter-clockwise on the screen; among equal angles the lower slot first
    int slot[4] = {0, 1, 2, 3};
    // For ends at (0,0), (10,0), (10,10) and (0,10) the centre is (5,5) and the angles are 225,
    // 315, 45 and 135 degrees, which gives the slots 2, 3, 0, 1.
    std::stable_sort(slot, slot + 4, [&](int a, int b) { return angle[a] < angle[b]; });
    int order[4];
    for (int j = 0; j < 4; j++) order[j] = beads[slot[j]];
    if (!tangle_holder_select_quiet)
        print_formatted("\n *** creating new tangle holder with beads %d %d %d %d\n", order[0], order[1], order[2],
                        order[3]);
    char line[100];
    snprintf(line, sizeof line, "tholder %d %d %d %d", order[0], order[1], order[2], order[3]);
    if (!tangle_holder_select_quiet) output_it(line);
    run_line(line);
    if (!tangle_holder_select_quiet) {
        output_it("\n");
        output_it(program_prompt.c_str());
    }
    refresh_view_window();
}

void mouse_tangle_holder_select(int button, int state, int x, int y) {
    // Any button but the left one ends the selection, already at its press.
    if (button != 0) {
        exit_tangle_holder_select();
        return;
    }
    // The left button acts on release; its press is ignored.
    if (state == 0) return;
    compute_selection_matrices();
    int beads[4] = {-1, -1, -1, -1};
    // Larger than squared pixel distances in a normal window, so the first four ends fill the
    // empty slots before any of them competes.
    int distances[4] = {1000000000, 1000000000, 1000000000, 1000000000};
    // The mouse counts y from the top, the projected points from the bottom.
    const int wy = viewport[3] - y;
    if (number_of_components == 0) {
        exit_tangle_holder_select();
        return;
    }
    for (int c = 0; c < number_of_components; c++) {
        if (links[c].closed) continue;
        mouse_tangle_holder_select_check_bead(x, wy, beads, distances, links[c].first);
        mouse_tangle_holder_select_check_bead(x, wy, beads, distances, links[c].last);
    }
    for (int b : beads)
        if (b < 0) {
            exit_tangle_holder_select();
            return;
        }
    int holder[4];
    for (int k = 0; k < 4; k++) holder[k] = tangle_holder_containing_bead(beads[k]);
    // A negative number means that the bead is in no holder. Just when all four ends are free is a
    // new one made.
    if (holder[0] < 0 && holder[1] < 0 && holder[2] < 0 && holder[3] < 0) {
        create_new_tangle_holder_by_selection(beads);
        return;
    }
    // One holder has all four ends: shift and control together flip it, shift alone runs hand,
    // control alone shifts it by 1, and a plain click leaves it alone.
    if (holder[0] >= 0 && holder[0] == holder[1] && holder[0] == holder[2] && holder[0] == holder[3]) {
        const int mods = graphics().modifiers();
        const bool shift = mods & modifier_shift, control = mods & modifier_control;
        char line[64] = "";
        if (shift && control)
            snprintf(line, sizeof line, "tholder flip %d", holder[0]);
        else if (shift)
            snprintf(line, sizeof line, "tholder hand %d", holder[0]);
        else if (control)
            snprintf(line, sizeof line, "tholder shift %d 1", holder[0]);
        if (line[0]) {
            run_echoed(line);
            refresh_view_window();
        }
        return;
    }
    // What remains is a mixture, either of different holders or of held and free ends.
    output_it("\nfour closest beads are in different tangle holders!\nignoring selection...\n");
}

void tholderAutoSelectOld() {
    if (!tangle_holder_points_set) {
        complain("!no point list set");
        return;
    }
    tangle_holder_select_quiet = 1;
    int n = 0;
    for (const Nodarium::XingPoint& p : tangle_holder_points) {
        if (par_verbose > 0)
            print_formatted("%d: %.3f,%.3f  angle = %.0f\n", n, p.location.x, p.location.y, p.angle * 57.29577951308232);
        n++;
        // Repeated for each point, because the click before it may have run a command and redrawn
        // the window.
        compute_selection_matrices();
        double w[3];
        project_to_viewport(w, p.location.data());
        // A left button release at the point. y is turned to count from the top, as the handler
        // turns it back.
        mouse_tangle_holder_select(0, 1, static_cast<int>(w[0]), static_cast<int>(viewport[3] - w[1]));
    }
    tangle_holder_select_quiet = 0;
}

void tempthing(const double point[3], double angle) {
    // The markers lie in the plane z = 0, whatever the height of the point.
    const double q[3] = {point[0], point[1], 0};
    const double d[3] = {0.22 * std::cos(angle), 0.22 * std::sin(angle), 0};
    char line[160];
    snprintf(line, sizeof line, "scenery object eobj/%csphere %f %f %f", 'r', q[0], q[1], q[2]);
    run_line(line);
    // Ten markers in steps of 0.22 show the direction of the angle, the last one 2.2 from the
    // point.
    for (int j = 1; j <= 10; j++) {
        snprintf(line, sizeof line, "scenery object eobj/%csphere %f %f %f", 'g', q[0] + j * d[0], q[1] + j * d[1],
                 q[2] + j * d[2]);
        run_line(line);
    }
}

void tholderAutoSelect() {
    if (!tangle_holder_points_set) {
        complain("!no point list set");
        return;
    }
    tangle_holder_select_quiet = 1;
    if (par_verbose >= 3) {
        run_line("scenery init");
        run_line("scenery on");
        run_line("scenery dscale 0.1");
        int n = 0;
        for (const Nodarium::XingPoint& p : tangle_holder_points) {
            print_formatted("%d: %.3f,%.3f,%.3f  angle = %f, type = %d\n", n++, p.location.x, p.location.y,
                            p.location.z, p.angle, p.sign);
            tempthing(p.location.data(), p.angle);
        }
    }
    Knot k;
    k.copyFromClassic();
    // Done before asking for the groups, since their bead numbers go straight into the tholder
    // commands.
    k.reIndex();
    for (const std::vector<int>& group : k.tangleHolderBeads(tangle_holder_points)) {
        std::string line = "tholder";
        for (int b : group) line += " " + std::to_string(b);
        // The shared comment buffer holds the command; a line longer than the buffer would be cut
        // off, not written past its end.
        snprintf(comment, sizeof comment, "%s", line.c_str());
        if (par_verbose >= 3) {
            output_it(comment);
            output_it("\n");
        }
        run_line(comment);
    }
    tangle_holder_select_quiet = 0;
}
