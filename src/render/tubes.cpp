// tubes.cpp — facet tables, smooth-tube pieces, strips, end caps, cylinders and arrows.
#include "render/tubes.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "dynamics/relax.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/radial.h"
#include "graphics/graphics.h"

// Builds tube surfaces, cylinders and arrows from a shared table of facet angles and shared ring
// buffers. For smooth tubes, BeadPath turns a bead and its neighbours into curve points, and a
// strip function makes a ring at each point and joins it by quads to the ring kept from the call
// before. That state lives in file variables, so one tube must be finished before another begins:
// the strip is reset first, the beads follow in order, and a close-up or an end cap completes it.
// The facet counts have to be settled, and the tables filled, before any of this.
double* cos_cyl = nullptr;
double* sin_cyl = nullptr;
// These six point into one block, ring_storage. A new facet limit replaces the block, so no copy
// of the pointers may be kept across set_max_par_nseg.
double (*last_curve_seg)[3] = nullptr;
double (*this_curve_seg)[3] = nullptr;
double (*end_caps_curve_seg)[3] = nullptr;
double (*end_caps_curve_seg_begin)[3] = nullptr;
double (*curve_normal)[3] = nullptr;
double (*last_curve_normal)[3] = nullptr;
// Copies of par_nseg and par_ncur as doubles, renewed when update_thing_for_ncur_nseg sees a
// change. The legacy strip takes its facet angle from the first.
double fpar_nseg = 12, fpar_ncurve = 3;
// While this is nonzero, the next point given to drawStripLegacy starts a new tube; that call
// clears it.
int fast_draw_curved_cylinder_first_call = 1;
// How many places the last ring was shifted against the first at the latest close-up.
int cfdcc_offset = 0;

namespace {
// storage of the tables and ring buffers, sized once per facet limit
std::vector<double> table_storage;
std::vector<double> ring_storage;
// Keeps the first setting of the limit silent; later ones are reported.
bool limit_set_before = false;
// The counts the tables were last made for. -1 matches no settled count and so forces the next
// update.
int last_nseg = -1, last_ncur = -1;

// this file's short names for the foundation's vector helpers
inline void sub(double* o, const double* a, const double* b) { sub_vector(o, a, b); }
inline double vdot(const double* a, const double* b) { return dot(a, b); }
inline void vcross(double* o, const double* a, const double* b) { cross(o, a, b); }
inline void unit(double* v) { normalize_vector(v, v); }
inline void copy3(double* o, const double* a) { copy_vector(o, a); }

// Room for n + 1 entries everywhere, as entry n closes the circle by repeating entry 0. With n =
// 12 that is 26 doubles of tables and 6 x 3 x 13 = 234 of rings. Everything starts at zero, so the
// tables must be filled afterwards and a ring kept from before is lost.
void allocate(int n) {
    table_storage.assign(2 * (n + 1), 0.0);
    ring_storage.assign(6 * 3 * (n + 1), 0.0);
    cos_cyl = table_storage.data();
    sin_cyl = cos_cyl + (n + 1);
    // Ring k starts k x 3 x (n + 1) doubles into the block, read as rows of three coordinates.
    auto ring = [&](int k) { return reinterpret_cast<double (*)[3]>(ring_storage.data() + k * 3 * (n + 1)); };
    last_curve_seg = ring(0);
    this_curve_seg = ring(1);
    end_caps_curve_seg = ring(2);
    end_caps_curve_seg_begin = ring(3);
    curve_normal = ring(4);
    last_curve_normal = ring(5);
}

// Only makes room; the angles are filled in by initialize_cos_sin_cyl.
void ensure_allocated() {
    if (!cos_cyl) allocate(max_par_nseg > 3 ? max_par_nseg : 3);
}

// the legacy strip's state between rings
// the tube's first point (where it returns when closed) and its first ring's centre
double strip_prev[3], strip_start[3], strip_first[3];
// strip_A and strip_B are the frame of the latest ring, without twist. strip_A0 and strip_B0 keep
// the first ring's frame, from which the close-up builds that ring again.
double strip_A[3], strip_B[3], strip_A0[3], strip_B0[3];
bool strip_first_ring = true, strip_twisting = false;
double strip_twist = 0, strip_step = 0;
double local_radius = 0.1;

void set_local_par_radius_cylinder() {
    if (variable_radius_mode == 1) {
        local_radius = radial_radius_and_colour();
        return;
    }
    // Modes other than 0 and 1 leave local_radius at its last value.
    if (variable_radius_mode != 0) return;
    if (par_vcyl_n == 0) local_radius = par_sradius;
    else local_radius = par_sradius * (1 + par_vcyl_A * cos(par_vcyl_n * par_arclength + par_vcyl_phi));
}

// the quad between ring entries of the last and this ring: last i, last j, this j', this i'
void ring_quad(int li, int lj, int tj, int ti) {
    // Fills the shared corner slots that emit_quad reads. The previous ring comes from the last_
    // buffers, so the quads must be emitted before keep_ring overwrites them.
    copy3(vertex_a, last_curve_seg[li]);
    copy3(normal_a, last_curve_normal[li]);
    copy3(vertex_b, last_curve_seg[lj]);
    copy3(normal_b, last_curve_normal[lj]);
    copy3(vertex_c, this_curve_seg[tj]);
    copy3(normal_c, curve_normal[tj]);
    copy3(vertex_d, this_curve_seg[ti]);
    copy3(normal_d, curve_normal[ti]);
    emit_quad();
}

void keep_ring() {
    const int n = par_nseg;
    // Entry n goes along because the Frenet strip reads i + 1 up to n. The legacy strip wraps
    // round to 0 instead.
    for (int i = 0; i <= n; i++) {
        copy3(last_curve_seg[i], this_curve_seg[i]);
        copy3(last_curve_normal[i], curve_normal[i]);
    }
}

// the Frenet strip's state
int frenet_rings_left = 0, frenet_warmup = 0;
double frenet_prev[3], frenet_prev2[3];

void bezier_points(const double* p, const double* prev, const double* next, void (*strip)(const double*)) {
    BeadPath(p, prev, next).each(par_ncur, strip);
}
}  // namespace

// The curve of a bead runs between the midpoints to its neighbours, so consecutive beads share an
// end point. Its inner control points lie on the lines from those midpoints to the bead, which
// makes the pieces meet without a kink. w sets how far along: 0 gives the straight chord between
// the midpoints, 1 puts both control points on the bead.
BeadPath::BeadPath(const double* p, const double* prev, const double* next) {
    const double w = par_bezier_control_point_placement;
    for (int i = 0; i < 3; i++) {
        m0[i] = (prev[i] + p[i]) / 2;
        m1[i] = (p[i] + next[i]) / 2;
        c0[i] = w * p[i] + (1 - w) * m0[i];
        c1[i] = w * p[i] + (1 - w) * m1[i];
    }
}

// A cubic Bezier: k = 0 gives m0 and k = steps gives m1 exactly. Halfway the weights are 1/8, 3/8,
// 3/8 and 1/8. steps must not be zero.
void BeadPath::at(int k, int steps, double out[3]) const {
    const double t = static_cast<double>(k) / steps, s = 1 - t;
    for (int i = 0; i < 3; i++)
        out[i] = s * s * s * m0[i] + 3 * t * s * s * c0[i] + 3 * t * t * s * c1[i] + t * t * t * m1[i];
}

void initialize_cos_sin_cyl() {
    ensure_allocated();
    if (par_nseg < 1) return;
    // The tables hold max_par_nseg + 1 entries, so a larger par_nseg is cut here rather than
    // written past their end.
    const int n = par_nseg <= max_par_nseg ? par_nseg : max_par_nseg;
    // Entry n is included so that a loop over facets can read i + 1 without wrapping. With n = 4
    // the angles are 0, 90, 180, 270 and 360 degrees.
    for (int i = 0; i <= n; i++) {
        const double angle = 2.0 * M_PI * i / n;
        cos_cyl[i] = cos(angle);
        sin_cyl[i] = sin(angle);
    }
}

void set_max_par_nseg(int n) {
    if (n < 3) {
        snprintf(output_buffer, sizeof output_buffer, "!the value of %d is unacceptable", n);
        complain(output_buffer);
        return;
    }
    max_par_nseg = n;
    // par_nseg is brought between 2 and the new limit before the tables are filled: 20 under a
    // limit of 12 becomes 12.
    par_nseg = par_nseg < 2 ? 2 : (par_nseg < n ? par_nseg : n);
    allocate(n);
    // The new tables hold zeros and must be filled at once; update_thing_for_ncur_nseg would not
    // do it if the counts had stayed the same.
    initialize_cos_sin_cyl();
    if (limit_set_before) {
        snprintf(output_buffer, sizeof output_buffer, "maximum allowable value for nseg set to %d\n", n);
        output_it(output_buffer);
    }
    limit_set_before = true;
}

void set_max_par_ncur(int n) {
    // A limit below 1 is ignored without a message. par_ncur itself is not touched here; it is cut
    // when update_thing_for_ncur_nseg next finds a changed count.
    if (n < 1) return;
    max_par_ncur = n;
    snprintf(output_buffer, sizeof output_buffer, "maximum allowable value for ncur set to %d\n", n);
    output_it(output_buffer);
}

// Makes the next update check the counts and fill the tables even if neither count has changed.
void forget_ncur_nseg() { last_nseg = last_ncur = -1; }

void update_thing_for_ncur_nseg() {
    ensure_allocated();
    if (par_nseg == last_nseg && par_ncur == last_ncur) return;
    // Too many curve steps are complained about, with the command that raises the limit; too many
    // facets are cut silently below.
    if (par_ncur > max_par_ncur) {
        snprintf(output_buffer, sizeof output_buffer, "Absurdly large value (%d) of ncur found, setting ncur to %d.",
                 par_ncur, max_par_ncur);
        complain(output_buffer);
        snprintf(output_buffer, sizeof output_buffer, "use the command `3dop maxncur %d' to increase the maximum\n",
                 par_ncur);
        output_it(output_buffer);
    }
    if (par_ncur > max_par_ncur) par_ncur = max_par_ncur;
    if (par_ncur < 1) par_ncur = 1;
    if (par_nseg > max_par_nseg) par_nseg = max_par_nseg;
    // Anything under 3, zero and negative values included, becomes 2.
    if (par_nseg < 3) par_nseg = 2;  // two facets give a flat ribbon
    fpar_nseg = par_nseg;
    fpar_ncurve = par_ncur;
    // Recorded after the limits are applied, so that the next call finds the counts equal and the
    // complaint does not come back.
    last_nseg = par_nseg;
    last_ncur = par_ncur;
    initialize_cos_sin_cyl();
}

void set_fast_draw_curved_cylinder(int n) { fast_draw_curved_cylinder_first_call = n; }

void fast_draw_curved_cylinder(const double* p, const double* prev, const double* next) {
    bezier_points(p, prev, next, drawStripLegacy);
}

void frenet_draw_curved_cylinder(const double* p, const double* prev, const double* next) {
    bezier_points(p, prev, next, frenet_draw_strip);
}

// Takes the centreline one point at a time. The first point after a reset is only remembered,
// since a ring needs a direction; the second builds a ring with nothing to join; from the third
// on, each ring is joined to the last.
void drawStripLegacy(const double* p) {
    set_local_par_radius_cylinder();
    if (fast_draw_curved_cylinder_first_call) {
        fast_draw_curved_cylinder_first_call = 0;
        copy3(strip_prev, p);
        copy3(strip_start, p);
        // A placeholder: the first ring replaces it with its own centre.
        copy3(strip_first, p);
        strip_first_ring = true;
        strip_twisting = par_twisting_angle != 0;
        strip_twist = 0;
        strip_step = 2 * M_PI / fpar_nseg;
        return;
    }
    double T[3];
    sub(T, strip_prev, p);
    // A repeated point has no direction. It is either skipped, with the state unchanged so that
    // the next point still joins the last ring, or treated as a panic when
    // par_allow_graphics_panic is set.
    if (vdot(T, T) == 0) {
        if (par_allow_graphics_panic) {
            bad_complain("Null vector along path.", __LINE__, __FILE__);
            graphics_panic();
        }
        return;
    }
    unit(T);
    double A[3], B[3];
    if (strip_first_ring) {
        perp_vector(A, T);
        unit(A);
        vcross(B, A, T);
        copy3(strip_A0, A);
        copy3(strip_B0, B);
        copy3(strip_first, p);
    } else {
        // Takes the last B, removes its part along the new direction and normalises, so the frame
        // follows the bends without rolling.
        vcross(A, T, strip_B);
        unit(A);
        vcross(B, A, T);
    }
    // The ring uses the angle from before the step, so the first ring stands at 0. The step is the
    // same for each ring whatever its length: par_twisting_angle 50 adds 0.05 radian.
    const double t0 = strip_twist;
    strip_twist += par_twisting_angle / 1000.0;
    const int n = par_nseg;
    for (int i = 0; i < n; i++) {
        double c, s;
        // A twisted ring's angles fall between the table's entries and are computed; an untwisted
        // one reads the table.
        if (strip_twisting) {
            c = cos(t0 + i * strip_step);
            s = sin(t0 + i * strip_step);
        } else {
            c = cos_cyl[i];
            s = sin_cyl[i];
        }
        double d[3] = {c * A[0] + s * B[0], c * A[1] + s * B[1], c * A[2] + s * B[2]};
        unit(d);
        copy3(curve_normal[i], d);
        for (int k = 0; k < 3; k++) this_curve_seg[i][k] = p[k] + local_radius * d[k];
    }
    if (!strip_first_ring) {
        for (int i = 0; i < n; i++) {
            // The legacy strip fills entries 0 to n - 1 only, so the last facet has to wrap to 0.
            const int j = (i + 1) % n;
            ring_quad(i, j, j, i);
        }
    } else {
        strip_first_ring = false;
    }
    keep_ring();
    copy3(strip_prev, p);
    copy3(strip_A, A);
    copy3(strip_B, B);
    par_arclength += par_arclength_incr;
}

// Finishes a closed tube: first a ring at the starting point, which got none when the tube began,
// then the quads from there to the first ring.
void closeup_fast_draw_curved_cylinder() {
    double start[3], first[3];
    // Copied before the strip runs, because drawStripLegacy writes strip_first itself if no ring
    // has been built yet.
    copy3(start, strip_start);
    copy3(first, strip_first);
    drawStripLegacy(start);
    double last_centre[3];
    copy3(last_centre, strip_prev);
    set_local_par_radius_cylinder();
    const int n = par_nseg;
    for (int i = 0; i < n; i++) {
        double d[3];
        // The first ring stood at twist 0, so the plain table with its saved frame gives its
        // points again. The radius is taken afresh for the present arc length.
        for (int k = 0; k < 3; k++) d[k] = cos_cyl[i] * strip_A0[k] + sin_cyl[i] * strip_B0[k];
        unit(d);
        copy3(curve_normal[i], d);
        for (int k = 0; k < 3; k++) this_curve_seg[i][k] = first[k] + local_radius * d[k];
    }
    int offset = 0;
    // The frame usually comes back turned, so the point of the last ring nearest to point 0 of the
    // first is looked for. With par_match_zereos the offset stays 0 and point 0 joins point 0,
    // however far round it lies.
    if (!par_match_zereos) {
        double best = 0;
        for (int k = 0; k < n; k++) {
            double v[3];
            sub(v, last_curve_seg[k], this_curve_seg[0]);
            const double dd = vdot(v, v);
            if (k == 0 || dd < best) {
                best = dd;
                offset = k;
            }
        }
    }
    cfdcc_offset = offset;
    // The chosen alignment affects only the twist that is measured; the quads below keep the
    // nearest offset. The double remainder brings negative values into range: -1 with 12 facets
    // becomes 11.
    const int m = par_twist_for_Alias ? par_twist_alignment : offset;
    compute_best_twist(first, this_curve_seg[0], last_centre, last_curve_seg[((m % n) + n) % n]);
    for (int i = 0; i < n; i++) {
        // With offset 3 and 12 facets, point 0 of the first ring joins point 3 of the last, and
        // point 9 joins point 0.
        const int j = (i + 1) % n, mi = (i + offset) % n, m1 = (mi + 1) % n;
        ring_quad(mi, m1, j, i);
    }
}

// The seam is measured in the framing the strip really carries: the last ring's frame taken one more
// step onto the first ring's plane by the strip's own rule, and the twist that step would add counted
// in. An angle between the raw ring points would mix in the path's bend across the seam and miss that
// last step, so a fixed tube would still close with part of its seam.
void compute_best_twist(const double* c0, const double* p0, const double* c1, const double* p1) {
    const int c = component_being_drawn_now;
    // Without a valid component, or with no rings to spread the angle over, the earlier results
    // stay as they were.
    if (c < 0 || c >= number_of_components) return;
    const int N = (links[c].last - links[c].first + 1) * par_ncur;
    if (N == 0) return;
    double T[3], A[3], B[3], u[3], w[3];
    sub(T, c1, c0);  // the first ring's plane, as the strip built it from the tube's first point
    unit(T);
    vcross(A, T, strip_B);
    unit(A);
    vcross(B, A, T);
    sub(u, p0, c0);
    sub(w, p1, c1);
    const double step = strip_twisting ? par_twisting_angle / 1000.0 : 0.0;
    // The angle of the first ring's point in the carried frame, less the angle of the last ring's
    // point in its own frame and the twist still to be added.
    double e = atan2(vdot(u, B), vdot(u, A)) - atan2(vdot(w, strip_B), vdot(w, strip_A)) - step;
    // Brings the angle to the shorter way round, between -pi and pi: 6 becomes about -0.283.
    e = remainder(e, 2 * M_PI);
    // The seam is shared out over the N rings, in the thousandths of a radian that
    // par_twisting_angle uses: 0.5 radian over 100 rings gives 5. This one drops the sign, the
    // next keeps it.
    par_best_twisting_angle = fabs(e) * 1000.0 / N;
    par_best_twisting_angle_test = e * 1000.0 / N;
}

// Must come before each Frenet tube. After the warm-up, n is the number of further calls that can
// still draw; later points are ignored.
void initialize_fancy_drawing(int n) {
    frenet_rings_left = n;
    frenet_warmup = 3;
    frenet_prev[0] = frenet_prev[1] = frenet_prev[2] = 0;
    frenet_prev2[0] = frenet_prev2[1] = frenet_prev2[2] = 0;
}

void frenet_draw_strip(const double* p) {
    bool warmup_ring = false;
    if (frenet_warmup > 0) {
        frenet_warmup--;
        if (frenet_warmup != 1) {
            copy3(frenet_prev2, frenet_prev);
            copy3(frenet_prev, p);
            return;
        }
        warmup_ring = true;
    } else {
        if (frenet_rings_left <= 0) return;
        frenet_rings_left--;
    }
    double T[3], Tl[3], N[3], B[3];
    sub(T, p, frenet_prev);
    sub(Tl, frenet_prev, frenet_prev2);
    if (vdot(T, T) == 0 && par_allow_graphics_panic) {
        bad_complain("Null vector along path (tangent).", __LINE__, __FILE__);
        graphics_panic();
        return;
    }
    if (vdot(Tl, Tl) == 0 && par_allow_graphics_panic) {
        bad_complain("Null vector along path (last_tangent).", __LINE__, __FILE__);
        graphics_panic();
        return;
    }
    unit(T);
    unit(Tl);
    // The change of direction points towards the inside of the bend. On a straight run it is zero
    // and there is no Frenet frame, which counts as a panic when that is allowed.
    sub(N, T, Tl);
    if (vdot(N, N) == 0 && par_allow_graphics_panic) {
        bad_complain("Null vector along path (u).", __LINE__, __FILE__);
        graphics_panic();
        return;
    }
    unit(N);
    // The difference of two directions is not quite at right angles to T. Going through B and back
    // gives an N that is.
    vcross(B, T, N);
    unit(B);
    vcross(N, B, T);
    copy3(frenet_prev2, frenet_prev);
    copy3(frenet_prev, p);
    const int n = par_nseg;
    // Entry n is filled as well, so the quads below can use i + 1 without wrapping. The radius is
    // par_sradius throughout; the varying radius is not applied here.
    for (int i = 0; i <= n; i++) {
        double d[3];
        for (int k = 0; k < 3; k++) d[k] = cos_cyl[i] * N[k] + sin_cyl[i] * B[k];
        unit(d);
        copy3(curve_normal[i], d);
        for (int k = 0; k < 3; k++) this_curve_seg[i][k] = p[k] + par_sradius * d[k];
    }
    // The warm-up ring is only kept as a start for the next one. Joining it would tie this tube to
    // whatever ring the buffers held before.
    if (!warmup_ring) {
        for (int i = 0; i < n; i++) ring_quad(i, i + 1, i + 1, i);
    }
    keep_ring();
}

// Draws the straight half segment at one end of an open component with the legacy strip, then the
// flat cap. The start (which not 1) comes before the component's beads, with the strip freshly
// reset, and the end comes after them.
void draw_end_caps_open_component(int which, int c) {
    if (c < 0 || c >= number_of_components) return;
    const int first = links[c].first, last = links[c].last;
    const int k = par_ncur < 4 ? 2 : par_ncur / 2;
    const int n = par_nseg;
    double normal[3];
    if (which == 1) {
        const double* P = location[last];
        const double* Q = location[prev_bead[last]];
        double m[3], d[3], q[3];
        for (int i = 0; i < 3; i++) {
            m[i] = (Q[i] + P[i]) / 2;
            d[i] = (P[i] - m[i]) / k;
        }
        // Starts one step past the midpoint, where the last bead's curve ends, and finishes on the
        // bead. With par_ncur 8 the half segment takes 4 steps.
        for (int s = 1; s <= k; s++) {
            for (int i = 0; i < 3; i++) q[i] = m[i] + s * d[i];
            drawStripLegacy(q);
        }
        for (int i = 0; i <= n; i++) copy3(end_caps_curve_seg[i], this_curve_seg[i]);
        copy3(normal, d);
    } else {
        const double* P0 = location[first];
        const double* Q = location[next_bead[first]];
        double m[3], d[3], q[3];
        for (int i = 0; i < 3; i++) {
            m[i] = (Q[i] + P0[i]) / 2;
            d[i] = (m[i] - P0[i]) / k;
        }
        // Step -1 lies outside the tube and is only remembered by the reset strip, so the first
        // ring falls on the end bead at step 0. It is saved there because the next ring overwrites
        // it.
        for (int s = -1; s <= k - 2; s++) {
            for (int i = 0; i < 3; i++) q[i] = P0[i] + s * d[i];
            drawStripLegacy(q);
            if (s == 0)
                for (int i = 0; i <= n; i++) copy3(end_caps_curve_seg[i], this_curve_seg[i]);
        }
        for (int i = 0; i < 3; i++) normal[i] = -d[i];
    }
    unit(normal);
    // A ribbon of two facets has no area to cap. The rings above went through emit_quad, but the
    // cap goes straight to the graphics library and so needs graphics.
    if (n < 3 || !doing_graphics) return;
    GraphicsServices& g = graphics();
    g.normal(normal);
    g.begin_primitive(1);
    g.normal(normal);
    // The start cap is listed backwards, so that both caps wind alike as seen from outside.
    for (int i = 0; i < n; i++) g.vertex(end_caps_curve_seg[which == 1 ? i : n - 1 - i]);
    g.end_primitive();
}

namespace {
// the unit axes across the cylinder from a to b, its facets' corners at cos u + sin w
void cylinder_axes(const double* a, const double* b, double* u, double* w) {
    double d[3], p[3];
    sub(d, a, b);
    // The two points must differ, or there is no direction to be perpendicular to. Callers check
    // this first.
    perp_vector(p, d);
    copy3(u, p);
    unit(u);
    vcross(w, d, p);
    unit(w);
}
}  // namespace

void draw_cylinder(double* a, double* b, double r) {
    if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) return;
    ensure_allocated();
    double u[3], w[3];
    cylinder_axes(a, b, u, w);
    // Scaled once here, so that the sums in the loop are already offsets from the axis.
    for (int i = 0; i < 3; i++) {
        u[i] *= r;
        w[i] *= r;
    }
    const int n = par_nseg;
    for (int i = 0; i < n; i++) {
        double Ri[3], Rj[3];
        for (int k = 0; k < 3; k++) {
            Ri[k] = cos_cyl[i] * u[k] + sin_cyl[i] * w[k];
            Rj[k] = cos_cyl[i + 1] * u[k] + sin_cyl[i + 1] * w[k];
        }
        for (int k = 0; k < 3; k++) {
            vertex_a[k] = a[k] + Rj[k];
            vertex_b[k] = a[k] + Ri[k];
            vertex_c[k] = b[k] + Ri[k];
            vertex_d[k] = b[k] + Rj[k];
            // On a cylinder the offset from the axis is also the normal's direction; only its
            // length needs correcting below.
            normal_a[k] = normal_d[k] = Rj[k];
            normal_b[k] = normal_c[k] = Ri[k];
        }
        unit(normal_a);
        unit(normal_d);
        unit(normal_b);
        unit(normal_c);
        emit_quad();
    }
}

void draw_wire_cylinder(double* a, double* b, double r) {
    // Draws straight to the graphics library, unlike draw_cylinder, whose quads go through
    // emit_quad.
    if (!doing_graphics) return;
    if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) return;
    ensure_allocated();
    double u[3], w[3];
    cylinder_axes(a, b, u, w);
    GraphicsServices& g = graphics();
    const int n = par_nseg;
    for (int i = 0; i < n; i++) {
        double corners[4][3];
        for (int k = 0; k < 3; k++) {
            const double Ri = r * (cos_cyl[i] * u[k] + sin_cyl[i] * w[k]);
            const double Rj = r * (cos_cyl[i + 1] * u[k] + sin_cyl[i + 1] * w[k]);
            corners[0][k] = a[k] + Rj;
            corners[1][k] = a[k] + Ri;
            corners[2][k] = b[k] + Ri;
            corners[3][k] = b[k] + Rj;
        }
        // One primitive per facet, so the long edge between two neighbours is sent twice.
        g.begin_primitive(3);
        for (const double* c : corners) g.vertex(c);
        g.end_primitive();
    }
}

void get_bevelled_triad(double* a, double* b, double* t, const double* prev, const double* p, const double* next) {
    double f[3], g[3];
    sub(f, next, p);
    unit(f);
    sub(g, prev, p);
    unit(g);
    // f and g are unit vectors, so a halves the corner between them however unequal the segments
    // are. t, at right angles to it, is the normal of the mitre plane, and b completes that plane.
    for (int i = 0; i < 3; i++) {
        a[i] = (g[i] + f[i]) / 2;
        t[i] = (-g[i] + f[i]) / 2;
    }
    unit(a);
    unit(t);
    vcross(b, t, a);
    unit(b);
}

// Draws the piece from p1 to p2 with its ends cut on the mitre planes, so that it meets the
// neighbouring pieces without a gap. p0 and p3 only serve to find those planes.
void draw_bevelled_cylinder(const double* p0, const double* p1, const double* p2, const double* p3, double r) {
    const int n = par_nseg;
    if (n < 2) return;
    ensure_allocated();
    double d[3], e1[3], e2[3];
    sub(d, p2, p1);
    unit(d);
    make_orthonormal_triad(e1, e2, d);
    double a1[3], b1[3], t1[3], a2[3], b2[3], t2[3];
    get_bevelled_triad(a1, b1, t1, p0, p1, p2);
    get_bevelled_triad(a2, b2, t2, p1, p2, p3);
    // Each mitre plane has its own zero direction. This finds the table entry there that points
    // closest to e1, so that facet 0 starts at the same side on both ends and the piece is not
    // twisted.
    auto align = [&](const double* a, const double* b) {
        int best_k = 0;
        double best = 0;
        for (int k = 0; k < n; k++) {
            double v[3];
            for (int i = 0; i < 3; i++) v[i] = cos_cyl[k] * a[i] + sin_cyl[k] * b[i];
            const double x = vdot(v, e1);
            if (k == 0 || x > best) {
                best = x;
                best_k = k;
            }
        }
        return best_k;
    };
    int k1 = align(a1, b1), k2 = align(a2, b2);
    auto corner = [&](double* out, const double* P, const double* a, const double* b, int k, const double* R) {
        // The indices start at the aligned entry and count on past n, so they are wrapped here.
        k %= n;
        double W[3];
        for (int i = 0; i < 3; i++) W[i] = cos_cyl[k] * a[i] + sin_cyl[k] * b[i];
        const double rw = vdot(R, W);
        // Stretches W until its part along R equals r, which widens the cut where it leans. If W
        // is 60 degrees from R, the product is 0.5 and r = 0.1 gives 0.2. A product of zero puts
        // the corner on P instead of dividing by it.
        const double f = rw != 0 ? r / rw : 0;
        for (int i = 0; i < 3; i++) out[i] = P[i] + W[i] * f;
    };
    for (int i = 0; i < n; i++) {
        double Ri[3], Rj[3];
        const int j = (i + 1) % n;
        for (int k = 0; k < 3; k++) {
            Ri[k] = cos_cyl[i] * e1[k] + sin_cyl[i] * e2[k];
            Rj[k] = cos_cyl[j] * e1[k] + sin_cyl[j] * e2[k];
        }
        corner(vertex_a, p2, a2, b2, k2 + 1, Rj);
        corner(vertex_b, p2, a2, b2, k2, Ri);
        corner(vertex_c, p1, a1, b1, k1, Ri);
        corner(vertex_d, p1, a1, b1, k1 + 1, Rj);
        // The normals follow the straight cylinder rather than the slanted cuts, which keeps the
        // shading even up to the joint.
        copy3(normal_a, Rj);
        copy3(normal_d, Rj);
        copy3(normal_b, Ri);
        copy3(normal_c, Ri);
        emit_quad();
        k1++;
        k2++;
    }
}

void draw_arrow(const double* point, const double* vector, double scale, double shaft, double head_radius,
                double head_length, double head_back, int nseg) {
    if (!doing_graphics) return;
    const double len = sqrt(vdot(vector, vector));
    if (len == 0) return;
    ensure_allocated();
    // par_arrow_scale sets the thickness and the head size, while scale only stretches the shaft.
    // A longer vector does not get a larger head.
    const double k = par_arrow_scale;
    const double rs = shaft * k, rh = head_radius * k;
    double u[3], T[3], H[3], A[3], e1[3], e2[3];
    for (int i = 0; i < 3; i++) {
        u[i] = vector[i] / len;
        T[i] = point[i] + scale * vector[i];
    }
    for (int i = 0; i < 3; i++) {
        // The head straddles the shaft's end T. With par_arrow_scale 1, head_length 0.5 and
        // head_back 0.1, its base lies 0.1 behind T and its apex 0.4 beyond.
        H[i] = T[i] - head_back * k * u[i];
        A[i] = T[i] + (head_length - head_back) * k * u[i];
    }
    perp_vector(e1, vector);
    unit(e1);
    vcross(e2, e1, vector);
    unit(e2);
    const int n = nseg < par_nseg ? nseg : par_nseg;
    for (int i = 0; i < n; i++) {
        double ri[3], rj[3], ni[3], nj[3], B0[3], B1[3], T0[3], T1[3], Q0[3], Q1[3];
        for (int c = 0; c < 3; c++) {
            ri[c] = rs * (cos_cyl[i] * e2[c] + sin_cyl[i] * e1[c]);
            rj[c] = rs * (cos_cyl[i + 1] * e2[c] + sin_cyl[i + 1] * e1[c]);
        }
        copy3(ni, ri);
        unit(ni);
        copy3(nj, rj);
        unit(nj);
        for (int c = 0; c < 3; c++) {
            B0[c] = point[c] + ri[c];
            B1[c] = point[c] + rj[c];
            T0[c] = T[c] + ri[c];
            T1[c] = T[c] + rj[c];
            // The head's rim is the shaft's offset enlarged by rh / rs, so its corners line up
            // with the shaft's facets. The shaft radius must not be zero.
            Q0[c] = H[c] + (rh / rs) * ri[c];
            Q1[c] = H[c] + (rh / rs) * rj[c];
        }
        pfun_begin_polygon();
        pfun_normal(ni);
        pfun_vertex(B0);
        pfun_normal(nj);
        pfun_vertex(B1);
        pfun_vertex(T1);
        pfun_normal(ni);
        pfun_vertex(T0);
        pfun_end_polygon();
        double e[3], f[3], hn[3];
        sub(e, Q1, Q0);
        sub(f, A, Q0);
        // The shaft is shaded round with a normal per edge; the head gets one flat normal per
        // triangle.
        vcross(hn, e, f);
        unit(hn);
        pfun_normal(hn);
        pfun_begin_polygon();
        pfun_vertex(Q0);
        pfun_vertex(Q1);
        pfun_vertex(A);
        pfun_end_polygon();
    }
}

// Only sets the flags and complains. It does not interrupt the drawing in progress, so the strip
// functions return by themselves after calling it.
void graphics_panic() {
    par_drawing = 0;
    running_simulation = 0;
    currently_having_a_graphics_panic = 1;
    complain("Graphics PANIC!  Setting parameter `Draw' to `off'.");
}

void copy_end_caps(int) {
    ensure_allocated();
    // Keeps the copy within the ring buffers even if par_nseg has not yet been brought under the
    // limit.
    const int n = par_nseg < 0 ? 0 : (par_nseg > max_par_nseg ? max_par_nseg : par_nseg);
    // the closing point n is kept too, as the strips keep it
    for (int i = 0; i <= n; i++) copy3(end_caps_curve_seg[i], this_curve_seg[i]);
}

double get_gl_double(int name) { return graphics().gl_double(name); }
