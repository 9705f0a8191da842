// dna.cpp — the DNA loop workbench: the loop geometry, one search attempt, the record file and the
// DNAL section. The command-line side (the search loop, pre/post arcs, reports) is in the ldna command.
#include "workbench/dna.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "dynamics/relax.h"
#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/text_helpers.h"
#include "foundation/timer.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "invariants/acn.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/internal_knots.h"

namespace {
// Multiplying by this turns degrees into radians, dividing turns radians into degrees. The angle
// settings and the recorded angles are in degrees.
constexpr double deg = M_PI / 180.0;

// Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence the
// clamp. Neither vector may have zero length.
double angle_deg(const double a[3], const double b[3]) {
    double c = dot(a, b) / (magnitude(a) * magnitude(b));
    return acos(std::clamp(c, -1.0, 1.0)) / deg;
}

// The curve starts at c[0] for t = 0 and ends at c[3] for t = 1; the two middle points only pull
// it. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
void bezier_point(double out[3], const double c[4][3], double t) {
    const double s = 1 - t;
    for (int k = 0; k < 3; k++)
        out[k] = s * s * s * c[0][k] + 3 * t * s * s * c[1][k] + 3 * t * t * s * c[2][k] + t * t * t * c[3][k];
}

// appends beads pts as one open component; the room was checked by the caller
void append_component(const double (*pts)[3], int count) {
    // The new beads go behind the existing ones, so both counts are raised only after the beads
    // and the link entry are filled in.
    const int first = number_of_beads;
    for (int i = 0; i < count; i++) copy_vector(location[first + i], pts[i]);
    FilamentC& l = links[number_of_components];
    l = FilamentC{};
    l.first = first;
    l.last = first + count - 1;
    l.closed = 0;
    number_of_beads += count;
    number_of_components++;
}

// a random direction in the cone of full angle dna_cone_angle about p
void cone_direction_about(double out[3], const double p[3]) {
    double local[3], e1[3], e2[3], axis[3];
    // The cone is drawn about the local z axis and then carried over to p by the triad, with
    // local[2] going along p.
    random_unit_vector_cone(local, dna_cone_angle * deg);
    copy_vector(axis, p);
    make_orthonormal_triad(e1, e2, axis);
    for (int k = 0; k < 3; k++) out[k] = local[0] * e1[k] + local[1] * e2[k] + local[2] * axis[k];
}

void colour_as_on_loading() {
    if (par_autocolour_upon_loading) autocolour_it();
    else set_component_colours(0);
}

FILE* record_file = nullptr;
char record_name[300];
// record_next is the number the next row will get, so record_next - record_first is the count of
// rows written so far.
int record_first = 0, record_next = 0;
double record_start = 0;
}  // namespace

// This file only ever clears the flag, and dna_remake refuses to run while it is zero.
int dna_solution_found = 0;
// 0 stands for unknown. make_loop clears it at the start and sets it only once a loop has passed
// every test, so a failed attempt leaves it at 0.
int dna_loop_type = 0;
int dna_drawmode = 1;
int dna_save_level = 0;

double dna_t0[3], dna_u0[3], dna_v0[3], dna_w0[3];
double dna_dir_t[3], dna_dir_u[3], dna_dir_v[3], dna_dir_w[3];

int dna_method = 1;
int dna_nedges = 10;
double dna_length0 = 7.2, dna_length1 = 14.4;
int dna_edges0 = 10, dna_edges1 = 20;
double dna_arc_min = 90, dna_arc_max = 90, dna_arc_angle = 90;
double dna_cone_angle = 60, dna_fan_angle = 60;
// The cosine is what dna_create_arcs compares with. At 1.0, the cosine of 0 degrees, the closeness
// test rejects practically nothing.
double dna_close_deg = 0, dna_close_cos = 1.0;
double dna_intangle_min = 0, dna_intangle_max = 179.2, dna_intangle_cos_min = -1, dna_intangle_cos_max = 1;
double dna_acnI_min = 0, dna_acnI_max = 0.1, dna_acnD_min = 0.6, dna_acnD_max = 3.0;
int dna_acn_split = 3;
int dna_exclude_intradomainal = 1;
// Must agree with dna_exclude_intradomainal; change both through dna_set_exclude_intradomainal.
double (*pfun_acn)(int) = split_gauss_xing_number_interdomainal;
int dna_join = 2;
double dna_default_search_time = 1.02;
double dna_cone_height = 1.0, dna_fan_height = 1.0;
int dna_cone_slices = 16, dna_cone_stacks = 10, dna_fan_slices = 7;

DnaPairStats dna_stats_I, dna_stats_D;
// Holds the cosine of the angle between the chords t0-u0 and w0-v0, not the angle;
// dna_record_solution converts it to degrees.
double dna_intang = 0;
double dna_cone_t = 0, dna_cone_v = 0, dna_fan_u = 0, dna_fan_w = 0;
int hollidaying = 0;
double holliday_radius = 0;

// Any type other than dna_inverse, including 0 for unknown, gets the direct statistics.
DnaPairStats& dna_stats_of(int type) { return type == dna_inverse ? dna_stats_I : dna_stats_D; }

// Maps unit-sphere coordinates to the model's. Each coordinate is read before it alone is written,
// so out and p may be the same array, as in dna_create_arc.
void dna_world(double out[3], const double p[3]) {
    for (int k = 0; k < 3; k++) out[k] = utility_sphere_radius * p[k] + utility_sphere_centre[k];
}

// Sums edges between consecutive beads. The closing edge counts only for a closed component of
// more than one bead, so a single bead has length 0.
double dna_component_length(int c) {
    double sum = 0;
    const FilamentC& l = links[c];
    for (int b = l.first; b < l.last; b++) sum += length_segment(location[b], location[b + 1]);
    if (l.closed && l.last > l.first) sum += length_segment(location[l.last], location[l.first]);
    return sum;
}

// Fills n + 1 points and returns the length of the polygon through them, not of the smooth curve.
// For n = 2 the points are at t = 0, 0.5 and 1.
double length_bezier_arc(double (*points)[3], int n, const double control[4][3]) {
    double len = 0;
    for (int i = 0; i <= n; i++) {
        bezier_point(points[i], control, n > 0 ? double(i) / n : 0.0);
        if (i > 0) len += length_segment(points[i - 1], points[i]);
    }
    return len;
}

// Finds the handle length s that makes a Bezier arc of n edges from p0 to p1, leaving along d0 and
// d1, have the wanted length. It steps s by factors of 1.4 until two trials enclose the target,
// then bisects. The search runs on the unit sphere, and only an accepted arc is written to the
// model, so a return of 0 adds no beads.
int dna_create_arc(const double p0[3], const double d0[3], const double p1[3], const double d1[3], int n,
                   double length) {
    if (n < 1) return 0;
    const double L = length;
    // No path between the ends is shorter than the straight chord, so such a target is hopeless.
    if (length_segment(p0, p1) > L) return 0;
    std::vector<double> buffer(3 * (n + 1));
    auto* pts = reinterpret_cast<double(*)[3]>(buffer.data());
    // The chord serves as an earlier trial with s = 0, where the control points sit on the ends.
    // For length 7.2 the first real trial is s = 5.14.
    double s = L / 1.4, s_prev = 0, l_prev = length_segment(p0, p1);
    // 0.2 percent of the target, so 0.0144 for a length of 7.2.
    const double tol = 0.002 * L;
    bool bracketed = false;
    double lo_l = 0, hi_l = 0, lo_s = 0, hi_s = 0;
    double c[4][3];
    bool accepted = false;
    for (int pass = 1; pass <= 22 && !accepted; pass++) {
        copy_vector(c[0], p0);
        copy_vector(c[3], p1);
        for (int k = 0; k < 3; k++) {
            c[1][k] = p0[k] + s * d0[k];
            c[2][k] = p1[k] + s * d1[k];
        }
        const double l = length_bezier_arc(pts, n, c);
        if (pass == 22) return 0;  // the last pass never accepts
        if (!bracketed) {
            // With a chord of 1.41 and a first arc of length 9, a target of 7.2 is enclosed at
            // once, and the next s is halfway between 0 and 5.14, about 2.57.
            if (L > std::min(l, l_prev) && L < std::max(l, l_prev)) {
                bracketed = true;
                // lo and hi are ordered by arc length, not by s; the search may have reached the
                // target while shrinking s.
                if (l < l_prev) { lo_l = l; lo_s = s; hi_l = l_prev; hi_s = s_prev; }
                else { lo_l = l_prev; lo_s = s_prev; hi_l = l; hi_s = s; }
                s = 0.5 * (lo_s + hi_s);
            } else {
                s_prev = s;
                l_prev = l;
                // Still on one side of the target: lengthen the handles if the arc is too short,
                // shorten them if it is too long.
                s = l < L ? s * 1.4 : s / 1.4;
            }
        } else {
            if (l < L) { lo_l = l; lo_s = s; }
            else { hi_l = l; hi_s = s; }
            s = 0.5 * (lo_s + hi_s);
            // The arc just measured is one end of a bracket that holds the target, so it is off by
            // less than tol. c still has the handles of that arc, not the midpoint s computed
            // above.
            if (hi_l - lo_l < tol) accepted = true;
        }
    }
    if (!accepted) return 0;
    // room first, so nothing lands past the bead arrays
    if (!check_new_beads_comps_okay(n + 1, 1, 0)) return 0;
    // A uniform scale and shift of the control points does the same to the curve, so the arc keeps
    // its shape and its length is multiplied by the sphere radius.
    for (auto& p : c) dna_world(p, p);
    length_bezier_arc(location + number_of_beads, n, c);
    const int first = number_of_beads;
    FilamentC& lk = links[number_of_components];
    lk = FilamentC{};
    lk.first = first;
    lk.last = first + n;
    number_of_beads += n + 1;
    number_of_components++;
    return 1;
}

// Shares the parameter list of dna_create_arc but ignores the directions, edge count and length:
// the result is one straight edge of two beads.
int dna_create_line(const double p0[3], const double*, const double p1[3], const double*, int, double) {
    if (!check_new_beads_comps_okay(2, 1, 0)) return 0;
    double pts[2][3];
    dna_world(pts[0], p0);
    dna_world(pts[1], p1);
    append_component(pts, 2);
    return 1;
}

// Adds one open component of three beads, the middle one halfway. When there is no room it returns
// without adding anything.
void dna_holliday_segment(const double a[3], const double b[3]) {
    if (!check_new_beads_comps_okay(3, 1, 0)) return;
    double pts[3][3];
    dna_world(pts[0], a);
    dna_world(pts[2], b);
    midpoint(pts[1], pts[0], pts[2]);
    append_component(pts, 3);
}

// Replaces the whole model with the two arcs of one loop type, then tests it. Failure returns 0
// and leaves the partial or rejected model in the arrays. min_dist_sq is a squared distance from
// the sphere centre in model units; check set to 0 skips only the ACN window.
int make_loop(int type, double min_dist_sq, int check) {
    const double shorter = std::min(dna_length0, dna_length1), longer = std::max(dna_length0, dna_length1);
    // The shorter arc gets dna_nedges and the longer one proportionally more, so edges are about
    // equally long: 10 edges for 7.2 give 20 for 14.4.
    const int nlong = shorter > 0 ? int(lround(dna_nedges * longer / shorter)) : dna_nedges;
    dna_edges0 = dna_length0 <= dna_length1 ? dna_nedges : nlong;
    dna_edges1 = dna_length0 <= dna_length1 ? nlong : dna_nedges;
    number_of_beads = number_of_components = 0;
    dna_loop_type = 0;
    int ok;
    // The types differ only in which ends are joined: u to w and v to t for inverse, u to v and w
    // to t for direct. The first arc is always component 0 with dna_length0.
    if (type == dna_inverse)
        ok = dna_create_arc(dna_u0, dna_dir_u, dna_w0, dna_dir_w, dna_edges0, dna_length0) &&
             dna_create_arc(dna_v0, dna_dir_v, dna_t0, dna_dir_t, dna_edges1, dna_length1);
    else
        ok = dna_create_arc(dna_u0, dna_dir_u, dna_v0, dna_dir_v, dna_edges0, dna_length0) &&
             dna_create_arc(dna_w0, dna_dir_w, dna_t0, dna_dir_t, dna_edges1, dna_length1);
    if (!ok) return 0;
    fix_next_prev_numbering();
    // Skips the first and last bead of each arc. They lie on the sphere itself, where rounding
    // alone could fail them.
    for (int c = 0; c < number_of_components; c++)
        for (int b = links[c].first + 1; b < links[c].last; b++)
            if (diff_distance_SQ(location[b], utility_sphere_centre) < min_dist_sq) return 0;
    const double acn = pfun_acn(dna_acn_split);
    DnaPairStats& st = dna_stats_of(type);
    // The statistics are stored before the window test, so a rejected loop overwrites them too.
    st.acn = acn;
    st.sw = space_writhe_sum;
    // Dividing by the radius brings the length back to the unit-sphere scale of dna_length0 and
    // dna_length1.
    st.len0 = dna_component_length(0) / utility_sphere_radius;
    st.len1 = dna_component_length(1) / utility_sphere_radius;
    if (type == dna_inverse) {
        // Straight distance between the ends each arc joins, following the same pairing as above.
        st.sep0 = length_segment(dna_u0, dna_w0);
        st.sep1 = length_segment(dna_v0, dna_t0);
    } else {
        st.sep0 = length_segment(dna_u0, dna_v0);
        st.sep1 = length_segment(dna_w0, dna_t0);
    }
    if (check) {
        const double lo = type == dna_inverse ? dna_acnI_min : dna_acnD_min;
        const double hi = type == dna_inverse ? dna_acnI_max : dna_acnD_max;
        if (acn > hi || acn < lo) return 0;
    }
    if (!check_if_safe()) return 0;
    dna_loop_type = type;
    colour_as_on_loading();
    return 1;
}

// Makes one random attempt: it draws four points on the unit sphere and a direction at each, then
// builds the inverse and the direct loop from the same ends. Each loop is saved internally before
// the next make_loop wipes the model. A return of 0 means the attempt failed; if only the direct
// loop failed, the new "inv" has already been saved. On success the direct loop is left in the
// arrays.
int dna_create_arcs() {
    dna_solution_found = 0;
    dna_loop_type = 0;
    if (dna_method == 2) {
        const double f = dna_fan_angle;
        double* pts[4] = {dna_t0, dna_u0, dna_v0, dna_w0};
        // Angles in the xz plane for t, u, v and w: before the random offset t is at +z, u at +x,
        // v at -z and w at -x. The offset runs the full fan angle either way.
        const double base[4] = {90, 0, 270, 180};
        for (int i = 0; i < 4; i++) {
            const double th = (base[i] + rand_real(-f, f)) * deg;
            set_vector(pts[i], cos(th), 0, sin(th));
        }
        cone_direction_about(dna_dir_t, dna_t0);
        cone_direction_about(dna_dir_u, dna_u0);
        cone_direction_about(dna_dir_v, dna_v0);
        cone_direction_about(dna_dir_w, dna_w0);
        double a[3], b[3], ua[3], ub[3];
        sub_vector(a, dna_t0, dna_u0);
        sub_vector(b, dna_w0, dna_v0);
        normalize_vector(ua, a);
        normalize_vector(ub, b);
        dna_intang = dot(ua, ub);
        dna_cone_t = angle_deg(dna_dir_t, dna_t0);
        dna_cone_v = angle_deg(dna_dir_v, dna_v0);
    } else {
        // t is fixed at the pole and u lies in the xz plane at the drawn arc angle: 90 degrees
        // puts u at (1, 0, 0). Only v and w are then free.
        set_vector(dna_t0, 0, 0, 1);
        const double a = rand_real(dna_arc_min, dna_arc_max);
        dna_arc_angle = a;
        set_vector(dna_u0, sin(a * deg), 0, cos(a * deg));
        double e1[3], e2[3], cv = 0, cw = 0;
        bool taken = false;
        for (int draw = 1; draw <= 22; draw++) {
            random_unit_vector(dna_v0);
            // The larger cosine belongs to the nearer of t and u, so one number tells how close v
            // comes to either.
            cv = std::max(dot(dna_t0, dna_v0), dot(dna_u0, dna_v0));
            make_orthonormal_triad(e1, e2, dna_v0);
            const double phi = rand_real(0, 2 * M_PI);
            for (int k = 0; k < 3; k++)
                dna_w0[k] = dna_v0[k] * cos(a * deg) + (e1[k] * cos(phi) + e2[k] * sin(phi)) * sin(a * deg);
            cw = std::max(dot(dna_t0, dna_w0), dot(dna_u0, dna_w0));
            double x[3], y[3], ux[3], uy[3];
            sub_vector(x, dna_t0, dna_u0);
            sub_vector(y, dna_w0, dna_v0);
            normalize_vector(ux, x);
            normalize_vector(uy, y);
            const double I = dot(ux, uy);
            // The last draw is never accepted, so an attempt has 21 chances to meet the limits on
            // the cosine.
            if (draw == 22) break;
            if (dna_intangle_cos_min <= I && I <= dna_intangle_cos_max) {
                dna_intang = I;
                taken = true;
                break;
            }
        }
        if (!taken) return 0;
        // Checked after the draws, so a pair that comes too close costs the whole attempt instead
        // of being drawn again.
        if (std::max(cv, cw) > dna_close_cos) return 0;
        cone_direction_about(dna_dir_t, dna_t0);
        dna_cone_t = angle_deg(dna_dir_t, dna_t0);
        // The fan angle is a full opening: 60 gives offsets from -30 to 30 degrees.
        const double fw = rand_real(-dna_fan_angle, dna_fan_angle) * 0.5;
        dna_fan_w = fw;
        // The fan at w is laid out from dir_t and the one at u from dir_v, so those cone
        // directions must be chosen first.
        unit_vector_in_fan(dna_dir_w, dna_dir_t, dna_w0, fw * deg);
        cone_direction_about(dna_dir_v, dna_v0);
        dna_cone_v = angle_deg(dna_dir_v, dna_v0);
        const double fu = rand_real(-dna_fan_angle, dna_fan_angle) * 0.5;
        dna_fan_u = fu;
        unit_vector_in_fan(dna_dir_u, dna_dir_v, dna_u0, fu * deg);
    }
    // Squared to match the squared distances in make_loop: no inner bead may lie inside the
    // sphere.
    const double R2 = utility_sphere_radius * utility_sphere_radius;
    if (!make_loop(dna_inverse, R2, 1)) return 0;
    saveInternally("inv");
    if (!make_loop(dna_direct, R2, 1)) return 0;
    saveInternally("dir");
    if (dna_method != 2) {
        // The cone angle is a full opening, so half of it is the true limit. 0.51 leaves slack for
        // rounding: 30.6 degrees for a cone of 60.
        if (dna_cone_t > 0.51 * dna_cone_angle) {
            complain("!dir_t chosen outside its cone!!  panicking!");
            return 0;
        }
        if (dna_cone_v > 0.51 * dna_cone_angle) {
            complain("!dir_v chosen outside its cone!!  panicking!");
            return 0;
        }
    }
    return 1;
}

// Rebuilds both loops from the stored ends and directions with the current lengths and edge count.
// The ACN window is not applied, but the sphere and safety tests still are. If the direct loop
// fails, the saved inverse one has already been replaced.
void dna_remake() {
    if (!dna_solution_found) {
        complain("!No solution found.");
        return;
    }
    output_it("Remaking loops with new parameters, may change ACN.\n");
    const double R2 = utility_sphere_radius * utility_sphere_radius;
    if (!make_loop(dna_inverse, R2, 0)) {
        complain("!make_loop(INVERSE) failed for some reason.");
        return;
    }
    saveInternally("inv");
    if (!make_loop(dna_direct, R2, 0)) {
        complain("!make_loop(DIRECT) failed for some reason.");
        return;
    }
    saveInternally("dir");
}

// Resets all masses to 1, then gives values[k] to the kth bead from both ends of each component.
void dna_set_masses(const double* values, int n) {
    for (int b = 0; b < number_of_beads; b++) mass[b] = 1.0;
    for (int c = 0; c < number_of_components; c++)
        for (int k = 0; k < n; k++) {
            const int a = links[c].first + k, b = links[c].last - k;
            // Stops once the two ends have crossed. With 5 beads, k = 0, 1 and 2 set beads 0 and
            // 4, 1 and 3, then 2 alone; k = 3 ends the loop.
            if (a > b) break;
            mass[a] = mass[b] = values[k];
            print_formatted("Setting masses of beads #%d and #%d to %f\n", a, b, values[k]);
        }
}

// Replaces the model with sample directions, each drawn as a two-bead line starting off the sphere
// and ending on it. Heights of zero or less fall back to the defaults and negative counts become
// 0. The model is emptied before the room check, so a refusal leaves it empty.
void dna_make_figure(int ncones, int nfans, double cone_height, double fan_height) {
    number_of_beads = number_of_components = 0;
    if (cone_height <= 0) cone_height = dna_cone_height;
    if (fan_height <= 0) fan_height = dna_fan_height;
    ncones = std::max(ncones, 0);
    nfans = std::max(nfans, 0);
    // room first: two beads a component
    if (!check_new_beads_comps_okay(2 * (ncones + nfans), ncones + nfans, 1)) return;
    const double R = utility_sphere_radius;
    double pts[2][3], d[3];
    for (int i = 0; i < ncones; i++) {
        const double* p = i % 2 == 0 ? dna_v0 : dna_t0;
        cone_direction_about(d, p);
        dna_world(pts[1], p);
        // A line on the edge of the cone must be longer to reach the same height: for a cone of 60
        // degrees and height 1, h is 1 / cos 30, about 1.155 radii.
        const double h = R * cone_height / cos(dna_cone_angle * deg / 2);
        for (int k = 0; k < 3; k++) pts[0][k] = pts[1][k] + h * d[k];
        append_component(pts, 2);
    }
    for (int j = 0; j < nfans; j++) {
        // Same pairing as in dna_create_arcs: the fan at u follows dir_v and the one at w follows
        // dir_t.
        const double* dir = j % 2 == 0 ? dna_dir_v : dna_dir_t;
        const double* p = j % 2 == 0 ? dna_u0 : dna_w0;
        unit_vector_in_fan(d, dir, p, rand_real(-dna_fan_angle, dna_fan_angle) / 2 * deg);
        dna_world(pts[1], p);
        for (int k = 0; k < 3; k++) pts[0][k] = pts[1][k] + R * fan_height * d[k];
        append_component(pts, 2);
    }
    colour_as_on_loading();
    fix_next_prev_numbering();
    par_dirty = 1;
}

void dna_set_exclude_intradomainal(int flag) {
    dna_exclude_intradomainal = flag;
    pfun_acn = flag ? split_gauss_xing_number_interdomainal : split_gauss_xing_number;
}

// ---- the record file

bool dna_record_file_open() { return record_file != nullptr; }

// Starts a recording after closing any open one. A null or empty base gives loop.csv, and
// first_record counts only when nwords is at least 2; otherwise numbering starts at 0.
void dna_fopen(const char* base, int first_record, int nwords) {
    if (record_file) dna_fclose();
    snprintf(record_name, sizeof record_name, "%s.csv", base && *base ? base : "loop");
    record_first = record_next = nwords >= 2 ? first_record : 0;
    open_file_writes_in_place = 1;  // a recording, read while it grows
    if (!open_file(record_name, "w", &record_file)) {
        // A null handle is what makes dna_record_solution and dna_fclose do nothing.
        record_file = nullptr;
        return;
    }
    print_formatted("Recording data on file `%s' (starting at record #%d).\n", record_name, record_next);
    record_start = elapsed_T();
    fputs("record, acni,swi,acni tot,swi tot,len0i,len1i,  acnd,swd,acnd tot,swd tot,acnd post,swd post,len0d,"
          "len1d,  angt,angu,angv,angw,  intang,arc,  t0-u0,t0-v0,t0-w0,u0-v0,u0-w0,v0-w0,  record\n",
          record_file);
}

// Writes one row of 28 columns, which must stay in the order of the heading written by dna_fopen.
// The record number stands first and last. Without an open file it does nothing.
void dna_record_solution() {
    if (!record_file) return;
    const DnaPairStats &I = dna_stats_I, &D = dna_stats_D;
    fprintf(record_file,
            "%d, %f,%f,%f,%f,%f,%f, %f,%f,%f,%f,%f,%f,%f,%f,  %f,%f,%f,%f, %f,%f, %f,%f,%f,%f,%f,%f,  %d\n",
            record_next, I.acn, I.sw, I.acn_tot, I.sw_tot, I.len0, I.len1, D.acn, D.sw, D.acn_tot, D.sw_tot,
            D.acn_post, D.sw_post, D.len0, D.len1, angle_deg(dna_dir_t, dna_t0), angle_deg(dna_dir_u, dna_u0),
            angle_deg(dna_dir_v, dna_v0), angle_deg(dna_dir_w, dna_w0),
            acos(std::clamp(dna_intang, -1.0, 1.0)) / deg, dna_arc_angle, length_segment(dna_t0, dna_u0),
            length_segment(dna_t0, dna_v0), length_segment(dna_t0, dna_w0), length_segment(dna_u0, dna_v0),
            length_segment(dna_u0, dna_w0), length_segment(dna_v0, dna_w0), record_next);
    record_next++;
}

void dna_fclose() {
    if (!record_file) return;
    fclose(record_file);
    record_file = nullptr;
    // record_next is one past the last row: a start at 5 and three rows leave it at 8, reported as
    // records 5 to 7.
    const int n = record_next - record_first;
    if (n <= 0) {
        output_it("No records written.\n");
        return;
    }
    print_formatted("Data written (records #%d to #%d) to file `%s', (%d records total).\n", record_first,
                    record_next - 1, record_name, n);
    const double t = elapsed_T() - record_start;
    // Avoids dividing by zero when the file is closed at once.
    if (t > 0) {
        char period[time_period_size];
        get_time_period(period, t);
        print_formatted("Elapsed time between file open and close is %s (%.1f records per second)\n", period, n / t);
    }
}

// ---- preferences and the DNAL section

void dna_write_preferences(FILE* stream) {
    // Only a draw mode other than the default 1 needs a line.
    if (stream && dna_drawmode != 1) fprintf(stream, "ldna draw %d\n", dna_drawmode);
}


// Reads any of three layouts, told apart by length. Eight vectors of three floats and two lengths
// make 104 bytes, a leading loop type makes 108, and five more floats for the statistics and
// radius make 128. Returns 0 only when the length itself cannot be read.
int handle_DNAL_section(FILE* f) {
    // The 104-byte layout carries no type, so the loop then stays unknown.
    dna_loop_type = 0;
    const double old_radius = utility_sphere_radius;
    int32_t L = 0;
    if (!read_int(&L, f)) {
        complain("!bad %s section", "DNAL");
        return 0;
    }
    // a negative, unknown or overlong length is stepped over, so the rest of the file still reads
    if ((L != 104 && L != 108 && L != 128) || L > bytes_left(f)) {
        print_formatted("Don't know how to handle DNAL section of length %d.\n", int(L));
        skip_N_bytes(f, std::min<long>(L, bytes_left(f)));
        return 1;
    }
    // The statistics come before the loop type that tells where they belong, so they wait here.
    // For a 108-byte section they stay zero and clear the stored ones.
    double st[4] = {0, 0, 0, 0};
    if (L == 128) {
        for (double& v : st) read_real_as_float(&v, f);
        if (par_verbose) print_formatted("ACN = %f, swrithe = %f, len0 = %f, len1 = %f\n", st[0], st[1], st[2], st[3]);
        read_real_as_float(&utility_sphere_radius, f);
        if (utility_sphere_radius != old_radius) {
            par_dirty = 1;
            if (par_verbose) print_formatted("Changing radius of utility sphere to %f.\n", utility_sphere_radius);
        }
    }
    if (L >= 108) {
        int32_t t = 0;
        read_int(&t, f);
        dna_loop_type = t;
        DnaPairStats& s = dna_stats_of(t == dna_inverse ? dna_inverse : dna_direct);
        s.acn = st[0];
        s.sw = st[1];
        s.len0 = st[2];
        s.len1 = st[3];
    }
    // This order is the file layout and must match the one in save_DNAL_section.
    double* vs[8] = {dna_t0, dna_u0, dna_v0, dna_w0, dna_dir_t, dna_dir_u, dna_dir_v, dna_dir_w};
    for (double* v : vs) read_vector_as_fvector(v, f);
    if (par_verbose) {
        const char* names[8] = {"\nt0: ", "\nu0: ", "\nv0: ", "\nw0: ", ", dir_t: ", ", dir_u: ", ", dir_v: ", ", dir_w: "};
        for (int i = 0; i < 4; i++) {
            output_it(names[i]);
            put_vector(vs[i]);
            output_it(names[i + 4]);
            put_vector(vs[i + 4]);
        }
    }
    read_real_as_float(&dna_length0, f);
    read_real_as_float(&dna_length1, f);
    if (par_verbose) {
        print_formatted("\nLength of arcs is %f and %f (target lengths), loop type is ", dna_length0, dna_length1);
        if (dna_loop_type == dna_inverse) output_it("inverse.\n");
        else if (dna_loop_type == dna_direct) output_it("direct.\n");
        else if (dna_loop_type == 0) output_it("unknown.\n");
    }
    return 1;
}

// Mirrors handle_DNAL_section: any change in order or size must be made in both. Levels 1 and 2
// write the 128-byte layout with statistics, other levels the 108-byte one.
void save_DNAL_section(FILE* f) {
    fwrite("DNAL", 1, 4, f);
    const bool stats = dna_save_level == 1 || dna_save_level == 2;
    const int32_t L = stats ? 128 : 108;
    write_int(&L, f);
    if (stats) {
        const DnaPairStats& s = dna_loop_type == dna_inverse ? dna_stats_I : dna_stats_D;
        const double v[5] = {s.acn, s.sw, s.len0, s.len1, utility_sphere_radius};
        for (const double& x : v) write_real_as_float(&x, f);
    }
    const int32_t t = dna_loop_type;
    write_int(&t, f);
    const double* vs[8] = {dna_t0, dna_u0, dna_v0, dna_w0, dna_dir_t, dna_dir_u, dna_dir_v, dna_dir_w};
    for (const double* v : vs) write_vector_as_fvector(v, f);
    write_real_as_float(&dna_length0, f);
    write_real_as_float(&dna_length1, f);
}


void draw_dna_pre() {}

double dna_cone_base = tan(30 * deg);
double dna_label_radius = 0.7, dna_vector_scale = 1.0;
int dna_label_font = 1;
int dna_zone_of_avoidance_is_made = 0;
unsigned dna_zone_of_avoidance_dlist = 0, dna_cone_dlist = 0;
double dna_sphere_viewcoords[3] = {0, 0, 0};
int dna_browse_digits = 4, dna_browse_count = 1000, dna_browse_index = 0;
DnaDrawServices dna_draw_services;
DnaPanelActions dna_panel_actions;

// Only forgets that a solution exists; the end points, directions and statistics keep their
// values.
void reset_dna_loop() {
    dna_solution_found = 0;
    dna_loop_type = 0;
}

void reset_dna_drawmode() { dna_drawmode = 1; }

// Tells whether the first bead of each of the first two components lies on one of the four stored
// end points. It does not look at the other beads, and both components may match the same end.
bool knot_is_dna_pair() {
    if (number_of_components < 2) return false;
    const double* unit_ends[4] = {dna_t0, dna_u0, dna_v0, dna_w0};
    // loose enough for a pair read back from a file, whose points are single floats
    const double tolerance = 1e-4 * std::max(1.0, std::fabs(utility_sphere_radius));
    for (int c = 0; c < 2; c++) {
        const int b = links[c].first;
        // An empty or stale link could point outside the beads in use, so the index is checked
        // before location is read.
        if (b < 0 || b >= number_of_beads) return false;
        bool at_end = false;
        for (const double* u : unit_ends) {
            double end[3];
            // Uses the current sphere radius and centre, so after either changes, a pair built
            // earlier may no longer match.
            dna_world(end, u);
            if (length_segment(end, location[b]) <= tolerance) at_end = true;
        }
        if (!at_end) return false;
    }
    return true;
}

