// homeomorphisms.cpp — alignment, scaling and fitting, skew, swirl, stretch and reflection of the loaded knot.
#include "construct/homeomorphisms.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "construct/construct.h"
#include "construct/link_services.h"
#include "construct/transform.h"
#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/matrices.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "invariants/crossings.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "model/component_selection.h"

// Rewrites the bead coordinates in location in place to turn, scale, twist, skew or stretch the
// loaded knot. align_knot picks an alignment, which builds an orthonormal frame or an angle about
// z and applies it to each bead; the scaling, swirl, skew and stretch workers compute new
// coordinates directly. The natural-size search instead tries a series of scales, restoring a
// stored copy before each trial. swirl_axis and the saved frame outlive a call, so a later swirl
// or "tosaved" alignment can reuse them. Changes reach the rest of the program through the dirty
// flags, which some low-level helpers leave partly or wholly to their caller.
double swirl_axis[3] = {0.0, 1.0, 0.0};
namespace {
// the step refuses to run outside a simulation, so the search runs its trials as one
void relax_one_trial_step() {
    // The earlier value is put back afterwards rather than 0, so a step taken while a simulation
    // is already running does not end it.
    const int was_running = running_simulation;
    running_simulation = 1;
    relax_knot_one_step();
    running_simulation = was_running;
}
}  // namespace

// fit_link_natural_size makes its trial moves through this pointer. A replacement has to change
// location in place, since the search compares location before and after the call.
void (*natural_size_relaxation_step)() = relax_one_trial_step;

namespace {

// the principal axes of the latest computation, a right-handed frame (v = w × u)
double saved_u[3] = {1, 0, 0}, saved_v[3] = {0, 1, 0}, saved_w[3] = {0, 0, 1};
// Set only by "save". The frame itself is rewritten by each later principal-axes form except
// "tosaved" and "ratio", so "tosaved" uses the latest one written, not necessarily the one "save"
// announced.
bool axes_saved = false;

// align_triad_to_world and align_to_triad raise only par_dirty, and scale_link(s) raises neither
// flag, so the callers here finish with this.
void mark_moved() {
    par_location_dirty = 1;
    par_dirty = 1;
}

// the matrix whose rows are u, v, w, identity outside the rotation block
void rows_matrix(double M[16], const double* u, const double* v, const double* w) {
    // Indices 0, 5, 10 and 15 are the multiples of 5 and form the diagonal of the 4 by 4 matrix;
    // the loop below then overwrites the upper 3 by 3 block.
    for (int k = 0; k < 16; k++) M[k] = (k % 5 == 0) ? 1 : 0;
    for (int j = 0; j < 3; j++) {
        M[4 * j + 0] = u[j];
        M[4 * j + 1] = v[j];
        M[4 * j + 2] = w[j];
    }
}

// turns every bead about the z axis through the origin by degrees (counter-clockwise seen from +z)
void turn_about_z(double degrees) {
    const double t = degrees * M_PI / 180, c = std::cos(t), s = std::sin(t);
    for (int b = 0; b < number_of_beads; b++) {
        // Both old coordinates are read first, because the new y still needs the old x.
        const double x = location[b][0], y = location[b][1];
        location[b][0] = c * x - s * y;
        location[b][1] = s * x + c * y;
    }
    mark_moved();
}

// The turn is 90 degrees minus the point's present angle. The point (1, 1) stands at 45 degrees,
// so everything turns by 45 and it lands on (0, 1.414).
void turn_point_to_y_axis(double x, double y) { turn_about_z(90.0 - std::atan2(y, x) * 180 / M_PI); }

// The format must hold exactly one floating-point conversion, as a is the only argument passed on.
void report(const char* format, double a) {
    snprintf(output_buffer, sizeof output_buffer, format, a);
    output_it(output_buffer);
}

}  // namespace

// ---- alignment

void align_triad_to_world(const double* u, const double* v, const double* w) {
    for (int b = 0; b < number_of_beads; b++) {
        const double* p = location[b];
        // The three products go to q before anything is written, because p points into location[b]
        // itself and each product needs all three old coordinates.
        const double q[3] = {dot(p, u), dot(p, v), dot(p, w)};
        copy_vector(location[b], q);
    }
    par_dirty = 1;
}

// For an orthonormal frame this undoes align_triad_to_world: that one takes w to +z, this one
// takes +z to w. align_by_cylinder chains the two to carry one direction onto another.
void align_to_triad(const double* u, const double* v, const double* w) {
    for (int b = 0; b < number_of_beads; b++) {
        const double* p = location[b];
        double q[3];
        for (int k = 0; k < 3; k++) q[k] = p[0] * u[k] + p[1] * v[k] + p[2] * w[k];
        copy_vector(location[b], q);
    }
    par_dirty = 1;
}

// With a = (0, 0, 0), b = (3, 0, 0), c = (0, 3, 0) the centroid is (1, 1, 0), so a moves to (-1,
// -1, 0) and the final turn puts it at (1.414, 0, 0).
void align_by_triangle(int a, int b, int c) {
    const int n = number_of_beads;
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n || a == b || b == c || a == c) {
        complain("!bad values for parameters");
        return;
    }
    double g[3];
    for (int k = 0; k < 3; k++) g[k] = (location[a][k] + location[b][k] + location[c][k]) / 3;
    saveForUndo();
    // The centroid has to be at the origin before the frame is built. Only then does the
    // triangle's plane pass through the origin, which makes the position of a perpendicular to the
    // normal and so usable as the x axis.
    translate_link(-g[0], -g[1], -g[2]);
    double e1[3], e2[3], nrm[3], u[3], v[3];
    sub_vector(e1, location[b], location[a]);
    sub_vector(e2, location[c], location[a]);
    cross(nrm, e1, e2);
    normalize_vector(nrm, nrm);
    normalize_vector(u, location[a]);
    cross(v, nrm, u);
    align_triad_to_world(u, v, nrm);
    mark_moved();
}

void align_to_axes(const char* how, int flag) {
    if (number_of_beads <= 2) {
        complain("!too few beads");
        return;
    }
    // Handled before the axes are computed, since this form applies the stored frame and must not
    // replace it with that of the present knot.
    if (!strcmp(how, "tosaved")) {
        if (!axes_saved) {
            complain("no axes saved");
            return;
        }
        align_triad_to_world(saved_u, saved_v, saved_w);
        mark_moved();
        return;
    }
    double w[3] = {0, 0, 1}, u[3] = {1, 0, 0}, v[3];
    const double ratio = align_to_axes_aux(w, u);
    if (!strcmp(how, "ratio")) {
        // the stored frame stays whole: "tosaved" needs it right-handed
        report("ratio of maximum to minimum moment is %.7g\n", ratio);
        return;
    }
    cross(v, w, u);
    copy_vector(saved_u, u);
    copy_vector(saved_v, v);
    copy_vector(saved_w, w);
    double M[16];
    rows_matrix(M, u, v, w);
    if (!strcmp(how, "save")) {
        output_it("saved the axes, to align another knot to\n");
        output_it("these axes, enter `align tosaved'\n");
        axes_saved = true;
        return;
    }
    if (!strcmp(how, "view")) {
        // Without graphics there is no view to turn, but the frame has been stored by now all the
        // same.
        if (!doing_graphics) return;
        if (par_verbose >= 2) output_it("rotating the view only\n");
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) rotL[4 * j + i] = M[4 * j + i];
        // The beads have not moved, so par_location_dirty stays as it was.
        par_dirty = 1;
        return;
    }
    if (!strcmp(how, "wkeep")) {
        align_triad_to_world(u, v, w);
        if (doing_graphics) {
            output_it("incorrect implementation\n");
            invert_rotation_matrix(M);
            multMatrix(rotL, M);
        }
        mark_moved();
        return;
    }
    // Flag 0 means that no word followed the form word, which makes the plain alignment the
    // default. An unknown word gives a nonzero flag, matches no form and leaves the beads where
    // they are.
    if (flag == 0 || !strcmp(how, "legacy")) {
        align_triad_to_world(u, v, w);
        mark_moved();
        return;
    }
    if (!strcmp(how, "keep")) {
        align_triad_to_world(u, v, w);
        if (doing_graphics) {
            // The beads have just been turned by M, so the inverse goes into the view rotation to
            // offset that turn on the screen. M is inverted in place and no longer holds the frame
            // afterwards.
            invert_rotation_matrix(M);
            multMatrix(rotL, M);
        }
        mark_moved();
        return;
    }
    par_dirty = 1;
}

// The frame built on the cylinder's direction first sends it to +z; with a target given, a second
// frame sends +z to the target. A cylinder along (0, 2, 0) with target (3, 0, 0) goes through (0,
// 0, 2) and ends along (2, 0, 0), its length unchanged.
void align_by_cylinder(int b, int keep, double x, double y, double z, int n) {
    if (b < 0 || b >= number_of_beads) {
        complain("!Bad value for cylinder number.");
        return;
    }
    double P[3];
    // A copy is needed because location[b] changes below, while the closing translation must still
    // know where the bead stood.
    copy_vector(P, location[b]);
    if (keep) {
        saveForUndo();
        // The rotations turn about the origin, so bead b is moved there first and carried back at
        // the end. Without keep the knot turns about the origin and b may move.
        translate_link(-P[0], -P[1], -P[2]);
    }
    double d[3], u[3], v[3];
    sub_vector(d, location[next_bead[b]], location[b]);
    normalize_vector(d, d);
    make_orthonormal_triad(u, v, d);
    align_triad_to_world(u, v, d);
    if (n >= 2) {
        double t[3] = {x, y, z}, u2[3], v2[3];
        normalize_vector(t, t);
        make_orthonormal_triad(u2, v2, t);
        align_to_triad(u2, v2, t);
    }
    if (keep) translate_link(P[0], P[1], P[2]);
    mark_moved();
}

// An unknown id is refused before any bead is turned.
void align_xing(int id) {
    double x = 0, y = 0;
    if (!find_xing(id, &x, &y)) {
        complain("no crossing with that ID number");
        return;
    }
    turn_point_to_y_axis(x, y);
}

void align_by_bead(int b) {
    if (b < 0 || b >= number_of_beads) {
        complain("!bad value (%d) for bead number (align xing)", b);
        return;
    }
    turn_point_to_y_axis(location[b][0], location[b][1]);
}

void align_knot(const char* w1, const char* w2, int i1, int i2, int i3, double r2, double r3, double r4, int npar) {
    if (number_of_beads <= 2) {
        if (par_verbose) complain("nothing to align");
        return;
    }
    if (scom(w1, "triangle")) {
        align_by_triangle(i1, i2, i3);
    } else if (scom(w1, "axes") || scom(w1, "axis")) {
        // "axes" centres the knot by mass before the axes are found; "ncaxes" further down differs
        // only in leaving this out.
        centre_link("mass", nullptr, nullptr);
        align_to_axes(w2, npar - 1);
    } else if (!strcmp(w1, "save") || !strcmp(w1, "tosaved")) {
        // Here the form word is itself the option, so w1 is passed on instead of w2.
        align_to_axes(w1, npar - 1);
    } else if (scom(w1, "ncaxes") || scom(w1, "ncaxis")) {
        align_to_axes(w2, npar - 1);
    } else if (scom(w1, "stick")) {
        align_by_cylinder(i1, 1, r2, r3, r4, npar - 1);
    } else if (scom(w1, "crossing") || scom(w1, "xing")) {
        align_xing(i1);
    } else if (scom(w1, "bead")) {
        align_by_bead(i1);
    } else if (scom(w1, "cyl")) {
        align_by_cylinder(i1, 0, r2, r3, r4, npar - 1);
    } else {
        complain("!unknown option `%s' (choose from: triangle axes ncaxes save tosaved stick xing bead cyl)", w1);
    }
}

// ---- scaling

void scale_link(double s) {
    // Scales about the origin, so a knot that lies off centre also moves away from or towards it.
    for (int b = 0; b < number_of_beads; b++) mult_vector(location[b], location[b], s);
}

// One number scales all three axes alike, three or four give each axis its own factor, and a
// fourth argument limits the work to one component. The argument checks come before the snapshot,
// so a refused command leaves no undo step.
void scale_link(double sx, double sy, double sz, int compnum, const char* word, const char* compword, int npar) {
    if (npar == 0) {
        output_it("scale SCALE\n");
        output_it("scale SCALE COMP\n");
        output_it("scale SCALE-x SCALE-y SCALE-z\n");
        output_it("scale SCALE-x SCALE-y SCALE-z COMP\n");
        output_it("COMP, if present, then scale only component with that number\n");
        output_it("scale keep SCALE\n");
        return;
    }
    if (number_of_components < 1) return;
    if (npar > 4) {
        complain("!Wrong number of arguments.");
        return;
    }
    double f[3] = {sx, sx, sx};
    int c0 = 0, c1 = number_of_components - 1;
    if (npar == 2 && scom(word, "keep")) {
        const double k = sy;
        if (k <= 0) {
            complain("!scale factor must be positive");
            return;
        }
        // Coordinates grow by k while par_vscale shrinks by k, so their product stays the same: k
        // = 2 doubles the one and halves the other. The radii grow with the knot, each only when
        // its drawing mode bits are set.
        par_vscale /= k;
        if (knot_drawing_mode & 3) par_radius_cylinder *= k;
        if (knot_drawing_mode & 16) par_bradius *= k;
        f[0] = f[1] = f[2] = k;
    } else if (npar == 3) {
        f[1] = sy, f[2] = sz;
    } else if (npar == 4) {
        const int c = component_number_by_name(compword, compnum);
        if (c < 0 || c >= number_of_components) {
            complain("value %d is out of range", c);
            return;
        }
        c0 = c1 = c;
        f[1] = sy, f[2] = sz;
    }
    saveForUndo();
    // One loop covers c0 to c1 because it relies on the components' beads lying one after another
    // in the arrays.
    for (int b = links[c0].first; b <= links[c1].last; b++)
        for (int k = 0; k < 3; k++) location[b][k] *= f[k];
    mark_moved();
}

void scale_link(double sx, double sy, double sz, int compnum, const char* compword, int npar) {
    scale_link(sx, sy, sz, compnum, "", compword, npar);
}

// ---- fitting

void fit_link_natural_size(const char* word, double lo, double hi, int nsteps, int nargs) {
    if (nargs < 1) lo = 0.5;
    if (nargs < 2) hi = 2.0;
    if (nargs < 3) nsteps = 10;
    if (lo <= 0 || hi <= 0) {
        complain("!Scales must be positive numbers");
        return;
    }
    // At least two steps are needed, since the scale formula below divides by nsteps - 1.
    if (nsteps < 2 || nsteps > 108) {
        complain("!Bad value of `%d' for number of steps", nsteps);
        return;
    }
    if (par_verbose) {
        output_it("Looking for natural size of link with current dynamics settings,\n");
        snprintf(output_buffer, sizeof output_buffer, "scaling from %.2f to %.2f in %d steps.\n", lo, hi, nsteps);
        output_it(output_buffer);
    }
    const int drawing = par_drawing;
    par_drawing = 0;
    // The undo snapshot is for the user; the ".natsize" copy is what the trials start from,
    // because each relaxation step disturbs the beads.
    saveForUndo();
    saveInternally(".natsize");
    // the mean squared move of one relaxation step from the current positions
    auto displacement = [] {
        // The old positions must be copied before the step, which overwrites location. The result
        // is the root mean square distance moved per bead, in absolute units and not relative to
        // the scale.
        copy_location_to_spare_bead_buffer();
        natural_size_relaxation_step();
        double sum = 0;
        for (int b = 0; b < number_of_beads; b++) sum += diff_distance_SQ(location[b], spare_bead_buffer[b]);
        return number_of_beads > 0 ? std::sqrt(sum / number_of_beads) : 0.0;
    };
    double best = displacement(), best_scale = 1.0;
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "%.2f:%.2f (current)  ", 1.0, best);
        output_it(output_buffer);
    }
    const double l0 = std::log10(lo), l1 = std::log10(hi);
    for (int k = 0; k < nsteps; k++) {
        // Equal steps in the logarithm give a constant ratio between scales. From 0.5 to 2 in 10
        // steps the ratio is 4^(1/9), about 1.167, giving 0.5, 0.583, 0.680 and so on up to 2.
        const double s = std::pow(10.0, l0 + static_cast<double>(k) / (nsteps - 1) * (l1 - l0));
        loadInternally(".natsize", false, true, false);
        scale_link(s);
        const double d = displacement();
        // The strict comparison keeps the current size, or the earlier scale, when two trials tie.
        if (d < best) best = d, best_scale = s;
        if (par_verbose) {
            snprintf(output_buffer, sizeof output_buffer, "%.2f:%.2f \t", s, d);
            output_it(output_buffer);
        }
    }
    loadInternally(".natsize", false, true, false);
    par_drawing = drawing;
    // Exact comparison works because best_scale keeps the literal 1.0 unless a trial did better.
    if (best_scale == 1.0) {
        if (par_verbose) output_it("\nLink is close to natural size, not scaling.\n");
        return;
    }
    const bool keep_size = word[0] == 's';
    if (par_verbose) {
        if (keep_size)
            snprintf(output_buffer, sizeof output_buffer,
                     "\nScaling link by %f and changing cyl-rad from %f to %f and scale from %f to %f\n", best_scale,
                     par_radius_cylinder, par_radius_cylinder * best_scale, par_vscale, par_vscale / best_scale);
        else
            snprintf(output_buffer, sizeof output_buffer, "\nScaling link by %f\n", best_scale);
        output_it(output_buffer);
    }
    if (keep_size) {
        par_radius_cylinder *= best_scale;
        par_vscale /= best_scale;
    }
    scale_link(best_scale);
    mark_moved();
}

// ---- swirl

void swirl_knot(double degrees, char axis) {
    // Each bead is put into cylindrical coordinates about the axis and its angle grows in
    // proportion to its height h. With 90 degrees per unit, a bead at height 2 turns by 180, one
    // at height 0 stays, and one at -1 turns by 90 the other way.
    switch (axis) {
        case 'x':
        case 'y':
        case 'z':
            zero_vector(swirl_axis);
            swirl_axis[axis - 'x'] = 1;
            break;
        case 'r': random_unit_vector(swirl_axis); break;
        // Reuses the axis left by the last swirl. It must be a unit vector, as h is both measured
        // and rebuilt with it.
        case 'a': break;
        default: complain("!unknown axis `%c'", axis); return;
    }
    double w[3], u[3];
    perp_vector(w, swirl_axis);
    normalize_vector(w, w);
    // u, w and the axis are mutually perpendicular. Here u × w points against the axis, so at
    // positive height positive degrees turn clockwise as seen from the axis tip.
    cross(u, swirl_axis, w);
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer,
                 "swirling about the %c-axis (%.1f, %.1f, %.1f) by angle of %f degrees\n", axis, swirl_axis[0],
                 swirl_axis[1], swirl_axis[2], degrees);
        output_it(output_buffer);
    }
    saveForUndo();
    for (int b = 0; b < number_of_beads; b++) {
        double* p = location[b];
        const double a = dot(p, u), c = dot(p, w), h = dot(p, swirl_axis);
        const double r = std::sqrt(a * a + c * c), phi = std::atan2(c, a) + degrees * M_PI / 180 * h;
        for (int k = 0; k < 3; k++) p[k] = r * std::cos(phi) * u[k] + r * std::sin(phi) * w[k] + h * swirl_axis[k];
    }
    par_dirty = 1;
}

void swirl_knot_ends(double degrees) {
    if (number_of_components < 1) {
        complain("!nothing to swirl");
        return;
    }
    double max[3], min[3];
    find_link_extent(max, min);
    // The end farther from y = 0 gets the full angle. For y from -2 to 4 and 180 degrees, e is 4
    // and the rate 45 per unit, so the top turns by 180 and the bottom by -90.
    const double e = std::max(max[1], -min[1]);
    if (e == 0) {
        complain("!extent is y-direction is zero, can't swirl");
        return;
    }
    swirl_knot(degrees / e, 'y');
}

// ---- skew and stretch

void skew_knot(const char* w1, double r0, double r1, int npar) {
    if (number_of_components < 1) return;
    // Without an axis letter the skew runs along z and the first argument is the factor; with a
    // letter the factor is the second argument, or 2 if there is none.
    int i = 2;
    bool letter = false;
    if (w1[0] >= 'x' && w1[0] <= 'z') i = w1[0] - 'x', letter = true;
    double f = 2;
    if (npar == 1) {
        f = letter ? 2 : r0;
    } else if (npar == 2) {
        if (!letter) {
            complain("!bad value for parameter");
            return;
        }
        f = r1;
    }
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "skewing by %f in %d direction\n", f, i);
        output_it(output_buffer);
    }
    double max[3], min[3];
    find_link_extent(max, min);
    const double range = max[i] - min[i];
    // A knot flat in this direction has no levels to grade between, and the scale formula would
    // divide by zero.
    if (range == 0) {
        complain("!range is zero, ignoring");
        return;
    }
    saveForUndo();
    for (int b = 0; b < number_of_beads; b++) {
        // For levels 0 to 10 and f = 3, a bead at level 5 gets s = 1 + 5 * 2 / 10 = 2. Its level t
        // is kept aside because mult_vector scales all three coordinates, and only the other two
        // should change.
        const double t = location[b][i], s = 1 + (t - min[i]) * (f - 1) / range;
        mult_vector(location[b], location[b], s);
        location[b][i] = t;
    }
    par_dirty = 1;
}

void stretch_knot(int axis, double lo, double hi, double f, int npar) {
    if (npar < 4 || axis < 0 || axis > 2) {
        complain("!Usage: stretch [x|y|z] v1 v2 factor");
        return;
    }
    saveForUndo();
    // With lo above hi the axis is mirrored by s = -1, so a <= b holds either way and the lo side
    // is the one that stays fixed.
    const double s = lo > hi ? -1 : 1, a = s * lo, b = s * hi;
    for (int k = 0; k < number_of_beads; k++) {
        // With lo = 1, hi = 3, f = 2, level 0 stays, 2 goes to 3 and 5 goes to 7. With lo = 3, hi
        // = 1, level 5 stays, 2 goes to 1 and 0 goes to -2. Both branches agree at b, so the knot
        // does not tear there.
        double t = s * location[k][axis];
        if (t > b)
            t += (b - a) * (f - 1);
        else if (t >= a)
            t = a + (t - a) * f;
        location[k][axis] = s * t;
    }
    mark_moved();
}

void reset_swirl_axis() {
    swirl_axis[0] = 0.0;
    swirl_axis[1] = 1.0;
    swirl_axis[2] = 0.0;
}
