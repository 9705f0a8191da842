// spin.cpp — spun and suspended knots, the spin plane and twist spinning.
#include "scene/fourd/spin.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "foundation/checked_math.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "scene/four_d.h"
#include "scene/fourd/rotations.h"
#include "scene/render_services.h"
#include "scene/specials.h"

// Builds the surface swept when an arc of the knot turns through 4-space about a plane, or the
// double cone joining the knot to two poles, and projects it to 3-space. compute_spin_frame places
// the plane and picks the arc; spin_knot_in_4d_aux then walks the arc in the plane's coordinates
// and sweeps each segment into a ring of four-cornered records. spin_it separates the two costs:
// when set, the 4-D corners are made anew, otherwise project_it_only just maps the stored corners
// with the current rotation. Twist spinning also turns the part of the arc between two beads about
// the line joining them during the sweep.
std::vector<SpinSegment4d> spinSegment4d;
// Counts the records in use, which can be fewer than the table holds: the table is sized for every
// bead, while the arc may cover only part of the knot.
int number_of_spin_segments = 0;
std::vector<Segment4d> segment4d;
int knot_type_4d = 0;
int suspended = 0, spun = 0;
// Non-zero asks for new 4-D corners at the next spin. A change of beads that leaves the spin plane
// alone has to set it, because the cache below compares the plane, the drawing mode and the twists
// but no bead positions.
int spin_it = 1;
double cpanel_theta[3] = {0, 0, 0};
double last_tincr_time = -102.2;
int spin_start_bead = 0, spin_end_bead = 1;
uint32_t spin_segment_colour = 0;
int draw_mode_spun_knot = 1;
double north_pole_3d[3], south_pole_3d[3], axis_tips_3d[4][3];

int spin_plane_bead_a = 0, spin_plane_bead_b = 1;
double spin_plane_centre[3] = {0, 0, 0}, spin_plane_xhat[3] = {1, 0, 0}, spin_plane_yhat[3] = {0, 1, 0},
       spin_plane_zhat[3] = {0, 0, 1};

namespace {
// the cache of the last rebuild
double cached_centre[3] = {-102.2, -102.2, -102.2}, cached_normal[3] = {-102.2, -102.2, -102.2};
// The starting values cannot match a real state: a unit normal has no component of -102.2, so the
// first comparison already asks for a spin.
int cached_mode = -102, cached_twists = 0;
// The sizes the tables were made for; -1 equals no bead count, which forces the first allocation.
int built_beads = -1, built_sections = -1, built_suspended_beads = -1;
double hue = 0, hue_step = 0;
int last_pair[2] = {-1, -1};
// twist spinning
double twist_centre[3], twist_north[3], twist_u[3], twist_v[3], twist_n = 0;
// True only after set_up_twist_spinning has accepted the two beads; while it is false twisted()
// answers no and the arc is spun plainly.
bool twist_ready = false;

// A zero vector stays zero, so degenerate quads and triangles get a zero normal instead of a
// division by zero.
void unit(double v[3]) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l > 0) {
        const double r = 1 / l;
        for (int k = 0; k < 3; k++) v[k] *= r;
    }
}
// The result is held in r until complete, so out may be one of the inputs.
void cross3(const double a[3], const double b[3], double out[3]) {
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int k = 0; k < 3; k++) out[k] = r[k];
}
double dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Turns the height above the spin plane into the z-w plane and leaves x and y alone: (1, 2, 3) at
// 90 degrees becomes (1, 2, 0, 3). A point of height 0 does not move, which is why the surface
// closes up at arc ends lying in the plane.
vector4 spun_point(const double p[3], double theta) {
    return {p[0], p[1], p[2] * std::cos(theta), p[2] * std::sin(theta)};
}

void set_normals(SpinSegment4d& s) {
    double a[3], b[3];
    for (int k = 0; k < 3; k++) {
        // The normal is the cross product of the two diagonals, so it still exists when one side
        // has shrunk to a point on the spin plane. project_records repeats this formula and must
        // keep the same order, or normals would flip between a spin and a re-projection.
        a[k] = s.projected[3][k] - s.projected[1][k];
        b[k] = s.projected[0][k] - s.projected[2][k];
    }
    cross3(a, b, s.normal);
    unit(s.normal);
    for (int k = 0; k < 3; k++) s.reversed_normal[k] = -s.normal[k];
}

void append_quad(const vector4 corners[4]) {
    // A full table drops the quad silently; the count therefore never passes the table size here.
    if (number_of_spin_segments >= static_cast<int>(spinSegment4d.size())) return;
    SpinSegment4d& s = spinSegment4d[static_cast<size_t>(number_of_spin_segments)];
    for (int k = 0; k < 4; k++) {
        s.corner[k] = corners[k];
        pfun_project_to_3d(s.projected[k], corners[k]);
    }
    set_normals(s);
    s.colour = spin_segment_colour;
    // New records start shown, so bands hidden earlier have to be hidden again after a fresh spin.
    s.active = 1;
    number_of_spin_segments++;
}

void project_axis_tips() {
    const double w = par_4d_w;
    // The tips lie a tenth beyond 4dw: with 4dw at 10 they are at 11, just past the suspension
    // pole at 10.
    const vector4 tips[4] = {{1.1 * w, 0, 0, 0}, {0, 1.1 * w, 0, 0}, {0, 0, 1.1 * w, 0}, {0, 0, 0, 1.1 * w}};
    for (int k = 0; k < 4; k++) pfun_project_to_3d(axis_tips_3d[k], tips[k]);
}

// Gives bead b in spin-plane coordinates; the third one is its signed height above the plane, the
// radius of its circle when spun.
void local_of(int b, double out[3]) {
    double d[3];
    for (int k = 0; k < 3; k++) d[k] = location[b][k] - spin_plane_centre[k];
    out[0] = dot3(d, spin_plane_xhat);
    out[1] = dot3(d, spin_plane_yhat);
    out[2] = dot3(d, spin_plane_zhat);
}

bool twisted(int b, int b2) {
    const int A = par_twist_spin_beadA, B = par_twist_spin_beadB;
    // One end strictly between A and B is enough: with A = 3 and B = 7, the segments from 3-4 to
    // 6-7 twist and 7-8 does not. A and B lie on the twist axis and stay put, so the twisted and
    // plain parts meet without a gap.
    return twist_ready && ((A < b && b < B) || (A < b2 && b2 < B));
}

// the records from index first to last - 1 hidden or shown
void activate(int first, int last, uint8_t on) {
    for (int i = first < 0 ? 0 : first; i < last && i < number_of_spin_segments; i++)
        spinSegment4d[static_cast<size_t>(i)].active = on;
}

int latitude_index(double latitude) {
    // Latitude measures the position along the record table, from -90 at the start of the arc to
    // 90 at its end; with 720 records, latitude 45 gives record 540.
    return static_cast<int>((latitude + 90.0) / 180.0 * number_of_spin_segments);
}

void finish_surface() {
    knot_drawing_mode = 2048;
    par_dirty = 1;
    set_special_mode("-labels", "", 1);
}
}  // namespace

// At least one section, since the angle step divides by this number.
int spin_sections() { return par_4d_spin_sections > 0 ? par_4d_spin_sections : 1; }

void spin_line_segment(const double p[3], const double q[3]) {
    const int S = spin_sections();
    const double delta = 2 * M_PI / S;
    for (int i = 0; i < S; i++) {
        // The end angle is formed by the same expression as the next section's start angle, so the
        // shared corners come out exactly equal. project_records relies on that equality to reuse
        // them.
        const double a = i * delta, b = (i + 1) * delta;
        // The corner order is p and q at the start angle, then q and p at the end angle, going
        // round the quad. The normals and the sharing of corners depend on it.
        const vector4 corners[4] = {spun_point(p, a), spun_point(q, a), spun_point(q, b), spun_point(p, b)};
        append_quad(corners);
    }
}

void set_up_twist_spinning() {
    // Cleared first, so both refusals below leave ordinary spinning in force.
    twist_ready = false;
    if (par_debug_mode) output_it(" * Twist spinning * ");
    const int A = par_twist_spin_beadA, B = par_twist_spin_beadB;
    if (A >= B) {
        complain("!Bad order for tsba and tsbb.  You'll get ordinary spinning.");
        return;
    }
    if (A < 0 || B >= number_of_beads) {
        complain("!tsba and tsbb must be beads of the knot.  You'll get ordinary spinning.");
        return;
    }
    double m[3], h[3], d[3];
    for (int k = 0; k < 3; k++) {
        m[k] = 0.5 * (location[A][k] + location[B][k]);
        // The axis runs through the midpoint of A and B towards A. It is turned into spin-plane
        // coordinates, the ones in which the arc's points reach twist_spin_adjust.
        h[k] = location[A][k] - m[k];
        d[k] = m[k] - spin_plane_centre[k];
    }
    twist_centre[0] = dot3(d, spin_plane_xhat);
    twist_centre[1] = dot3(d, spin_plane_yhat);
    twist_centre[2] = dot3(d, spin_plane_zhat);
    twist_north[0] = dot3(h, spin_plane_xhat);
    twist_north[1] = dot3(h, spin_plane_yhat);
    twist_north[2] = dot3(h, spin_plane_zhat);
    unit(twist_north);
    perp_vector(twist_u, twist_north);
    unit(twist_u);
    // twist_u, twist_v and the axis direction are mutually perpendicular unit vectors, which lets
    // twist_spin_adjust split a point by three dot products.
    cross3(twist_north, twist_u, twist_v);
    twist_n = par_twist_spin_n;
    twist_ready = true;
}

void twist_spin_adjust(double out[3], const double p[3], double theta) {
    // The twist runs n times as fast as the spin: with n = 2, a quarter turn of the spin is a half
    // turn about the axis. A whole number n brings the point back after a full spin, so the
    // surface closes.
    const double psi = theta * twist_n;
    double d[3];
    for (int k = 0; k < 3; k++) d[k] = p[k] - twist_centre[k];
    const double u = dot3(d, twist_u), v = dot3(d, twist_v), h = dot3(d, twist_north);
    const double cu = std::cos(psi) * u - std::sin(psi) * v, cv = std::sin(psi) * u + std::cos(psi) * v;
    // Only the part across the axis turns; the height along it is kept, so points on the axis are
    // fixed.
    for (int k = 0; k < 3; k++) out[k] = cu * twist_u[k] + cv * twist_v[k] + h * twist_north[k] + twist_centre[k];
}

void twist_spin_line_segment(const double p[3], const double q[3]) {
    const int S = spin_sections();
    const double delta = 2 * M_PI / S;
    auto at = [&](const double x[3], double theta) {
        double t[3];
        // The point is twisted in 3-space first and then spun, both by way of the same theta; the
        // other order would need a twist in 4-space.
        twist_spin_adjust(t, x, theta);
        return spun_point(t, theta);
    };
    for (int i = 0; i < S; i++) {
        const double a = i * delta, b = (i + 1) * delta;
        const vector4 corners[4] = {at(p, a), at(q, a), at(q, b), at(p, b)};
        append_quad(corners);
    }
}

// Despite its name the speed is a duration: the seconds that one full turn of the spin takes
// during the check.
double twist_spin_check_speed = 2.0, twist_spin_check_start = 0;

namespace {
// the twisted beads' positions before the check, and their spin-plane coordinates
std::vector<std::array<double, 3>> twist_check_saved, twist_check_local;
int twist_check_first = 0;
}  // namespace

// Animates the twist on the real beads. They are moved in place, so their positions are saved
// first and put back by the idle function at the end; the spin plane must already be placed,
// because the twist axis is expressed in it.
void twist_spin_check(double seconds, int npar) {
    if (!doing_graphics) return;
    if (number_of_components < 1) {
        output_it("Nothing to twist spin check!\n");
        return;
    }
    twist_spin_check_speed = npar >= 1 && seconds > 0 ? seconds : 2.0;
    set_up_twist_spinning();
    if (!twist_ready) return;
    twist_check_first = par_twist_spin_beadA;
    twist_check_saved.clear();
    twist_check_local.clear();
    // Bead A is included though it sits on the axis and does not move; bead B is left out.
    for (int i = par_twist_spin_beadA; i < par_twist_spin_beadB; i++) {
        twist_check_saved.push_back({location[i][0], location[i][1], location[i][2]});
        std::array<double, 3> p;
        local_of(i, p.data());
        twist_check_local.push_back(p);
    }
    twist_spin_check_start = elapsed_T();
    graphics().set_idle_callback(twist_spin_check_idle_func);
    output_it("\n\n *** Twisting ... (wait until done)\n\n");
}

void twist_spin_check_idle_func() {
    // With a duration of 2 seconds, half a second gives theta = 90 degrees.
    const double theta = (elapsed_T() - twist_spin_check_start) * 2 * M_PI / twist_spin_check_speed;
    // the beads may have gone meanwhile: only those still there are moved
    const int n = std::min(static_cast<int>(twist_check_saved.size()), number_of_beads - twist_check_first);
    if (theta > 2 * M_PI) {
        // Copies the saved positions back instead of computing the last step, so no rounding stays
        // in the knot. A negative n, when the first bead is gone, simply skips the loop.
        for (int k = 0; k < n; k++)
            for (int c = 0; c < 3; c++) location[twist_check_first + k][c] = twist_check_saved[k][c];
        graphics().set_idle_callback(nullptr);
        output_it("\n *** Done twisting!\n\n");
    } else {
        for (int k = 0; k < n; k++) {
            double t[3];
            // Each step starts from the saved coordinates, not from the last moved ones, so errors
            // do not build up over the frames.
            twist_spin_adjust(t, twist_check_local[k].data(), theta);
            for (int c = 0; c < 3; c++)
                location[twist_check_first + k][c] = spin_plane_centre[c] + t[0] * spin_plane_xhat[c] +
                                                     t[1] * spin_plane_yhat[c] + t[2] * spin_plane_zhat[c];
        }
    }
    par_dirty = 1;
    refresh_view_window();
}

namespace {
// Exact comparison is enough, as shared corners are computed from equal inputs by the same steps.
// A pair that differs by rounding is merely projected separately.
bool same_point(const vector4& a, const vector4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
// the 4-D depths of every record's corners during a re-projection (kept, so it grows only once)
std::vector<std::array<double, 4>> corner_depths;
}  // namespace

namespace {
// the perspective map of 4-space inline, where the compiler can keep it in registers
struct PerspectiveProjector {
    void operator()(double out[3], const vector4& v, double* w) const { perspective_4d(out, v, w); }
};
// any other map, through the projection pointer
struct PointerProjector {
    void operator()(double out[3], const vector4& v, double* w) const { pfun_project_to_3dw(out, v, w); }
};

// projects every record, each shared corner once (neighbouring records share corners: the next section
// starts where the one before ended, and a segment's ring starts on the ring the segment before ended on),
// with the normals; the corners' 4-D depths go to corner_depths when the colours need them
template <typename Projector, bool depths>
void project_records(const Projector& project, int n, int S) {
    double unused[4];
    for (int i = 0; i < n; i++) {
        SpinSegment4d& s = spinSegment4d[static_cast<size_t>(i)];
        // The projectors write a depth in any case; without the coloured modes it goes to a
        // scratch array.
        double* w = depths ? corner_depths[static_cast<size_t>(i)].data() : unused;
        const SpinSegment4d* before = i > 0 ? &spinSegment4d[static_cast<size_t>(i - 1)] : nullptr;
        const SpinSegment4d* below = i >= S ? &spinSegment4d[static_cast<size_t>(i - S)] : nullptr;
        double P[4][3];
        // Copies a corner from an earlier record if it is the same 4-D point. The records must be
        // handled in ascending order, so that the neighbour already holds this pass's projection
        // and depth.
        auto take = [&](int k, const SpinSegment4d* from, int i_from, int k_from) {
            if (!from || !same_point(s.corner[k], from->corner[k_from])) return false;
            memcpy(P[k], from->projected[k_from], sizeof P[k]);
            if (depths) w[k] = corner_depths[static_cast<size_t>(i_from)][static_cast<size_t>(k_from)];
            return true;
        };
        // With 36 sections, record 40 is section 4 of the second segment: it can take corners 0
        // and 1 from record 39 and corner 3 from record 4. At the start of a ring the record
        // before belongs to another segment, so corner 0 is then looked for one ring back.
        if (!take(0, before, i - 1, 3) && !take(0, below, i - S, 1)) project(P[0], s.corner[0], &w[0]);
        if (!take(1, before, i - 1, 2)) project(P[1], s.corner[1], &w[1]);
        // Corner 2, the far bead at the end angle, is on neither neighbour and is projected each
        // time.
        project(P[2], s.corner[2], &w[2]);
        if (!take(3, below, i - S, 2)) project(P[3], s.corner[3], &w[3]);
        double a[3], b[3], normal[3];
        for (int k = 0; k < 3; k++) {
            a[k] = P[3][k] - P[1][k];
            b[k] = P[0][k] - P[2][k];
        }
        cross3(a, b, normal);
        unit(normal);
        memcpy(s.projected, P, sizeof P);
        for (int k = 0; k < 3; k++) {
            s.normal[k] = normal[k];
            s.reversed_normal[k] = -normal[k];
        }
    }
}
}  // namespace

void project_it_only() {
    const int n = number_of_spin_segments, S = spin_sections();
    // Comparing the pointer selects the inline map for the usual case and spares an indirect call
    // per corner.
    const bool perspective = pfun_project_to_3dw == project_to_3dw_persp;
    // Below 10 the stored colours and the visibility are kept; only positions and normals change.
    if (draw_mode_spun_knot < 10) {
        if (perspective)
            project_records<PerspectiveProjector, false>(PerspectiveProjector{}, n, S);
        else
            project_records<PointerProjector, false>(PointerProjector{}, n, S);
        return;
    }
    // the coloured modes: colour and visibility from the corners' 4-D depths
    if (static_cast<int>(corner_depths.size()) < n) corner_depths.resize(static_cast<size_t>(n));
    if (perspective)
        project_records<PerspectiveProjector, true>(PerspectiveProjector{}, n, S);
    else
        project_records<PointerProjector, true>(PointerProjector{}, n, S);
    for (int i = 0; i < n; i++) {
        SpinSegment4d& s = spinSegment4d[static_cast<size_t>(i)];
        const double* w = corner_depths[static_cast<size_t>(i)].data();
        // The colour map takes the depth of the first corner only, and leaves the record's
        // visibility alone.
        if (curve_colour_map_4d.on) {
            s.colour = pfun_RGB_Colour(curve_colour_map_hue(w[0]), par_4d_curve_saturation, 1.0, nullptr, nullptr,
                                       nullptr) |
                       0xff000000u;
            continue;
        }
        double v = 1.0;
        if (par_4d_value_mode) {
            // Full brightness within par0 of the chosen depth, then a linear fall to 0 over par1.
            // With depth 0, par0 = 1 and par1 = 4, a corner at w = 3 gets 1 - (3 - 1) / 4 = 0.5.
            const double d = std::fabs(w[0] - par_4d_value_depth);
            if (d < par_4d_value_par0)
                v = 1;
            else if (d - par_4d_value_par0 > par_4d_value_par1)
                v = 0;
            else
                v = 1 - (d - par_4d_value_par0) / par_4d_value_par1;
        }
        // The hue uses the sum of the four depths, not their mean: four depths of 1 with a
        // multiplier of 10 and a base hue of 100 give 140.
        const double h = (w[0] + w[1] + w[2] + w[3]) * par_4d_curve_huemult + par_4d_curve_hue;
        s.colour = pfun_RGB_Colour(h, par_4d_curve_saturation, v, nullptr, nullptr, nullptr) | 0xff000000u;
        // a loaded curve's marker bytes (2 and up) drive the curve mode: only shown or hidden records change
        if (s.active <= 1) s.active = v >= 0.1;
    }
}

// Tells whether the table still fits the knot by its counts alone; moved beads or a moved plane do
// not show here. A loaded surface does not depend on the bead count.
bool spun_surface_is_current() {
    return spun && knot_type_4d == 2 &&
           (extern_4d_surf || (built_beads == number_of_beads &&
                               spinSegment4d.size() == static_cast<size_t>(built_beads) * static_cast<size_t>(built_sections)));
}

// Spins the knot, or just re-projects the records when nothing they depend on has changed. Returns
// 1 when a surface is ready and 0 when it was refused, in which case the spun flag is left as it
// was.
int spin_knot_in_4d_aux() {
    if (!extern_4d_surf && number_of_components != 1) {
        complain("!Spinning only implemented for proper knots.");
        return 0;
    }
    if (!extern_4d_surf && !spin_plane_positioned)
        complain("!Spin plane not positioned! \n         Results are unpredictable.");
    knot_type_4d = 2;
    // Comes before everything that projects, since the axis tips and the records use wrot and the
    // projection pointers it sets up.
    build_4d_rotation();
    if (par_draw_mode_spun_knot_colour == 1)
        draw_mode_spun_knot = par_draw_mode_spun_knot_what % 10 + 10;
    else if (par_draw_mode_spun_knot_colour == 2)
        draw_mode_spun_knot = par_draw_mode_spun_knot_what;
    const int S = spin_sections();
    const size_t n = static_cast<size_t>(number_of_beads) * static_cast<size_t>(S);
    // a loaded surface replaced the table with its own records: the knot's needs its own size again
    if (!extern_4d_surf &&
        (number_of_beads != built_beads || S != built_sections || spinSegment4d.size() != n)) {
        if (par_debug_mode) output_it("Getting memory for SpinSegment4ds.\n");
        // the records are counted in ints: a table past that, or past memory, leaves the surface as it was
        if (n > static_cast<size_t>(INT_MAX) || !memory_for(static_cast<long long>(n), sizeof(SpinSegment4d))) {
            if (n > static_cast<size_t>(INT_MAX)) complain("!couldn't get memory");
            return 0;
        }
        try {
            spinSegment4d.assign(n, SpinSegment4d{});
        } catch (const std::bad_alloc&) {
            spinSegment4d.clear();
            // Zero sizes differ from those of a knot with beads, so the next call tries the
            // allocation again.
            built_beads = built_sections = 0;
            complain("!couldn't get memory");
            return 0;
        }
        if (par_debug_mode)
            print_formatted("Got %d segments (%d bytes).\n", static_cast<int>(n), static_cast<int>(n * sizeof(SpinSegment4d)));
        built_beads = number_of_beads;
        built_sections = S;
        // The new records are blank, so they have to be filled by a spin and not merely
        // re-projected.
        spin_it = 1;
    }
    project_axis_tips();
    spin_segment_colour = 0;
    // The rotation angles are not part of the comparison: turning the surface leaves its 4-D
    // corners valid, and the short path below is enough.
    const bool same = memcmp(cached_centre, spin_plane_centre, sizeof cached_centre) == 0 &&
                      memcmp(cached_normal, spin_plane_zhat, sizeof cached_normal) == 0 &&
                      cached_mode == draw_mode_spun_knot && cached_twists == par_twist_spin_n;
    // A loaded surface has no arc to be spun from, so a changed plane or mode does not ask for
    // one.
    if (!same && !extern_4d_surf) spin_it = 1;
    if (!spin_it) {
        project_it_only();
        finish_surface();
        suspended = 0;
        spun = 1;
        return 1;
    }
    // the spun arc must lie on this knot; without it nothing is built
    if (spin_start_bead < 0 || spin_start_bead >= number_of_beads || spin_end_bead < 0 ||
        spin_end_bead >= number_of_beads)
        return 0;
    // append_quad writes at this index, so the count must be back at zero before the walk.
    number_of_spin_segments = 0;
    memcpy(cached_centre, spin_plane_centre, sizeof cached_centre);
    memcpy(cached_normal, spin_plane_zhat, sizeof cached_normal);
    cached_mode = draw_mode_spun_knot;
    cached_twists = par_twist_spin_n;
    if (par_debug_mode) output_it("\nRespinning ... ");
    hue = 0;
    twist_ready = false;
    if (par_twist_spin_n != 0) set_up_twist_spinning();
    int b = spin_start_bead;
    // The walk normally stops at the end bead; the bound on the bead count ends it even if
    // next_bead never leads there.
    for (int walked = 0; walked < number_of_beads; walked++) {
        const int b2 = next_bead[b];
        double p[3], q[3];
        local_of(b, p);
        local_of(b2, q);
        // Modes 1 to 3 give each segment of the arc its own hue, the same for its whole ring; in
        // the other modes the colour stays 0 here.
        if (draw_mode_spun_knot >= 1 && draw_mode_spun_knot <= 3) {
            spin_segment_colour = pfun_RGB_Colour(hue, 1.0, 1.0, nullptr, nullptr, nullptr) | 0xff000000u;
            hue += hue_step;
        }
        if (twisted(b, b2))
            twist_spin_line_segment(p, q);
        else
            spin_line_segment(p, q);
        b = b2;
        // Tested after the segment is swept, so the one arriving at the end bead is included: from
        // bead 2 to bead 5 makes three rings.
        if (b2 == spin_end_bead) break;
    }
    // From here on a call with the same plane, mode and twists takes the short path.
    spin_it = 0;
    if (par_debug_mode) output_it("Done.\n\n");
    finish_surface();
    suspended = 0;
    spun = 1;
    return 1;
}

// Joins each segment of the knot, placed at w = 0, to the poles at w = 4dw and -4dw by two
// triangles. No spin plane is needed, and links are accepted; the projected points are worked out
// afresh on each call.
void suspend_knot_in_4d_aux() {
    knot_type_4d = 1;
    build_4d_rotation();
    if (static_cast<int>(segment4d.size()) != number_of_beads || built_suspended_beads != number_of_beads) {
        segment4d.assign(static_cast<size_t>(number_of_beads), Segment4d{});
        built_suspended_beads = number_of_beads;
    }
    const double w = par_4d_w;
    pfun_project_to_3d(north_pole_3d, vector4{0, 0, 0, w});
    pfun_project_to_3d(south_pole_3d, vector4{0, 0, 0, -w});
    project_axis_tips();
    auto normal = [](const double a[3], const double b[3], const double c[3], double out[3]) {
        double u[3], v[3];
        for (int k = 0; k < 3; k++) u[k] = b[k] - a[k], v[k] = c[k] - a[k];
        cross3(u, v, out);
        unit(out);
    };
    for (int i = 0; i < number_of_beads; i++) {
        Segment4d& s = segment4d[static_cast<size_t>(i)];
        // the segment to the next bead of its component: an open component has no closing segment
        const int j = next_bead[i];
        pfun_project_to_3d(s.first, vector4{location[i][0], location[i][1], location[i][2], 0});
        pfun_project_to_3d(s.second, vector4{location[j][0], location[j][1], location[j][2], 0});
        normal(s.first, s.second, north_pole_3d, s.north_normal);
        // The segment's ends are swapped for the south triangle: two triangles sharing an edge
        // must run along it in opposite directions for their normals to agree across it.
        normal(s.second, s.first, south_pole_3d, s.south_normal);
        for (int k = 0; k < 3; k++) {
            s.reversed_north[k] = -s.north_normal[k];
            s.reversed_south[k] = -s.south_normal[k];
        }
    }
    finish_surface();
    suspended = 1;
    spun = 0;
}

void spun_knot_activate_range(double a, double b, int flag, int quiet, int npar) {
    if (npar < 2) {
        complain("Command needs at least two parameters (start and stop in                   degrees latitude.");
        return;
    }
    // With only the two latitudes given the range is shown; hiding needs a third argument of 0.
    if (npar == 2) flag = 1;
    const int N = number_of_spin_segments;
    const int start = std::max(0, latitude_index(std::min(a, b)));
    const int end = std::min(N, latitude_index(std::max(a, b)));
    if (!quiet) print_formatted("%s from %d to %d of %d segments.\n", flag ? "Activating" : "Deactivating", start, end, N);
    activate(start, end, flag ? 1 : 0);
}

void spun_knot_activate_range_by_slice(int pole, int slice, int gap) {
    print_formatted("pole = %d, slice = %d, gap = %d\n", pole, slice, gap);
    if (slice == 0 || gap == 0) {
        complain("!last two parameters must be non-zero.");
        return;
    }
    // a negative count would index before the table; the products are formed in 64 bits
    if (pole < 0 || slice < 0 || gap < 0) {
        complain("!pole, slice and gap must not be negative.");
        return;
    }
    // Whole rings are counted, S records each. With S = 36, pole 1, slice 2 and gap 1, the cap is
    // 36 and the period 108: records 36 to 107 are shown, 108 to 143 hidden, and so on up to the
    // last 36, which are hidden.
    const long long S = spin_sections(), N = number_of_spin_segments, cap = pole * S;
    const long long period = S * (static_cast<long long>(slice) + gap), shown = S * slice;
    activate(0, int(N), 1);
    for (long long i = 0; i < N; i++)
        if (i < cap || i >= N - cap) spinSegment4d[static_cast<size_t>(i)].active = 0;
        else spinSegment4d[static_cast<size_t>(i)].active = ((i - cap) % period) < shown;
    par_dirty = 1;
}

namespace {
// the spin frame from the two beads and the angle, and the arc it cuts off
void compute_spin_frame() {
    const int n = number_of_beads;
    // The double remainder brings negative indices into range: with 100 beads, -1 becomes 99. It
    // divides by the bead count, so callers must make sure there is at least one.
    int a = ((spin_plane_bead_a % n) + n) % n, b = ((spin_plane_bead_b % n) + n) % n;
    if (a == b) b = (a + 1) % n;
    spin_plane_bead_a = a;
    spin_plane_bead_b = b;
    double d[3], u[3], v[3];
    for (int k = 0; k < 3; k++) d[k] = location[a][k] - location[b][k];
    // The y axis runs along the line from b to a, and the centre is their midpoint. Both beads
    // therefore lie in the plane whatever the angle, and stay fixed under the spin.
    for (int k = 0; k < 3; k++) spin_plane_yhat[k] = d[k];
    unit(spin_plane_yhat);
    perp_vector(u, d);
    unit(u);
    cross3(u, d, v);
    unit(v);
    const double phi = par_4d_spin_plane_angle * M_PI / 180;
    // The angle turns the normal about the line through the two beads, within the plane spanned by
    // u and v.
    for (int k = 0; k < 3; k++) spin_plane_zhat[k] = std::cos(phi) * u[k] + std::sin(phi) * v[k];
    cross3(spin_plane_yhat, spin_plane_zhat, spin_plane_xhat);
    for (int k = 0; k < 3; k++) spin_plane_centre[k] = 0.5 * (location[a][k] + location[b][k]);
    spin_plane_positioned = 1;
    spin_it = 1;
    double e[3];
    for (int k = 0; k < 3; k++) e[k] = location[next_bead[a]][k] - spin_plane_centre[k];
    // The arc is the side that leaves its first bead towards the positive normal: the bead after a
    // decides between a to b and b to a.
    if (dot3(e, spin_plane_zhat) > 0)
        spin_start_bead = a, spin_end_bead = b;
    else
        spin_start_bead = b, spin_end_bead = a;
    extern_4d_surf = 0;
    // The hue advances by 260 degrees over the whole knot: 130 beads give 2 degrees per segment.
    hue_step = 260.0 / n;
}
}  // namespace

void draw_spin_plane() {
    // the frame follows the knot, not the 4-D surface drawn in its place
    if (number_of_beads < 1 || (doing_graphics && knot_drawing_mode == 2048)) return;
    // Runs for each drawn frame and sets spin_it, so a spin after the plane was shown builds new
    // corners. Without graphics it still places the plane.
    compute_spin_frame();
    if (!doing_graphics) return;
    // the plane as a square of half-size 4dw, and arrows along its normal and its two axes
    GraphicsServices& g = graphics();
    scene_bind_material(1);
    const double w = par_4d_w;
    double corners[4][3];
    for (int k = 0; k < 3; k++) {
        // The corners lie on the plane's own axes at distance w from the centre, so with w = 10
        // both diagonals are 20 long.
        corners[0][k] = spin_plane_centre[k] + w * spin_plane_xhat[k];
        corners[1][k] = spin_plane_centre[k] + w * spin_plane_yhat[k];
        corners[2][k] = spin_plane_centre[k] - w * spin_plane_xhat[k];
        corners[3][k] = spin_plane_centre[k] - w * spin_plane_yhat[k];
    }
    g.begin_primitive(1);
    g.normal(spin_plane_zhat);
    for (const auto& c : corners) g.vertex(c);
    g.end_primitive();
    if (scene_render.draw_arrow)
        for (const double* axis : {spin_plane_zhat, spin_plane_xhat, spin_plane_yhat})
            scene_render.draw_arrow(spin_plane_centre, axis, 0.3 * w, 26, 77, 122, 45, par_nseg);
}

SpinPlanePress spin_plane_press;

void spin_plane_mouse_init(int button, int x, int) {
    if (number_of_beads < 1) return;
    // the spun surface is seen from both sides while the plane is moved
    if (doing_graphics) {
        select_view_window();
        graphics().enable(GLCapability::cull_face, false);
        graphics().post_redisplay();
    }
    // Keeps the angle and the beads as they were at the press, along with the button and its x
    // position.
    spin_plane_press = {button, x, par_4d_spin_plane_angle, spin_plane_bead_a, spin_plane_bead_b};
    extern_4d_surf = 0;
    spin_it = 1;
}

void set_spin_plane(int a, int b, double angle, int npar) {
    // With fewer than two arguments the current setting is only reported.
    if (npar < 2) {
        print_formatted("Current spin plane beads: %d %d   angle: %.2f\n", spin_plane_bead_a, spin_plane_bead_b,
                        par_4d_spin_plane_angle);
        return;
    }
    const int n = number_of_beads;
    if (n < 1) return;
    set_special_mode("+spin", "", 1);
    // With just two beads given the angle keeps its value.
    if (npar == 3) par_4d_spin_plane_angle = angle;
    // Negative numbers count from the end of the knot, so -1 is the last bead.
    if (a < 0) a += n;
    if (b < 0) b += n;
    a = ((a % n) + n) % n;
    b = ((b % n) + n) % n;
    // Equal beads span no line, so the second is moved two beads on: 4 and 4 of 10 become 4 and 6.
    // With two beads in all they are still equal, and compute_spin_frame then takes the next one.
    if (a == b) b = (a + 2) % n;
    spin_plane_bead_a = a;
    spin_plane_bead_b = b;
    par_dirty = 1;
    if (a != last_pair[0] || b != last_pair[1]) spin_it = 1;
    last_pair[0] = a;
    last_pair[1] = b;
    extern_4d_surf = 0;
    // placed at once, so that a spin typed before the next frame spins about it
    compute_spin_frame();
}
