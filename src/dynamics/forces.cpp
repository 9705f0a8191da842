// forces.cpp — force laws, integrators, constraints after the move, anchors, rockets, the magnet and
// the settings behind their commands.
#include "dynamics/forces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dynamics/pair_forces.h"
#include "dynamics/relax.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"

// These starting values equal what update_constants() derives from the defaults of
// initialize_dynamics(): hooke 1 gives 0.05, charge 15 gives 1.5, power 5 gives 3.0 and tinc 15
// gives 0.75.
double hooke_scaled = 0.05;
double charge_scaled = 1.5;
double electric_force_power_mod = 3.0;
double time_increment_scaled = 0.75;
// Both floors are squared lengths, compared with sq() results, so 0.01 means a distance of 0.1.
double min_mech_dist_sq = 0.01;
double min_elec_dist_sq = 0.01;
double force1[3] = {0, 0, 0}, force2[3] = {0, 0, 0};

int type_of_force = 2;
int collision_constraint = 4;
int self_avoiding[6] = {1, 1, 1, 1, 1, 1};
void (*pfun_get_test_location)(int, double*) = get_test_location;
double gravity_direction[3] = {0.0, -1.0, 0.0};

double (*anchor)[3] = nullptr;
int anchor_capacity = 0;
int anchors_currently_set = 0;

int rocket_push_or_pull = 0;
int rocket_push_pull_bead = -1;
double rocket_push_pull_direction[3] = {0, 0, 0};
double pinwheel_rocket_strength = 1.02;
double pinwheel_rocket_centre[3] = {0, 0, 0};
double pinwheel_rocket_orientation[3] = {1, 0, 0};
int magnet_push_pull = 0;
double magnet_push_pull_dhat[3] = {0, 0, 0};
int magnet_push_pull_dir = 1;
double magnet_mouse_loc[3] = {0, 0, 0};
double magnet_time_current = 0.0, magnet_time_previous = 0.0;

bool relax_use_fast_path = true;
int relax_thread_count = 0;

namespace {
// anchors hold beads of the knot they were set on
void forget_anchors() { anchors_currently_set = 0; }
// registered as the program is loaded: no new knot can come before it
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(forget_anchors), true);

inline double sq(const double d[3]) { return d[0] * d[0] + d[1] * d[1] + d[2] * d[2]; }

// the cubic spring law on a difference vector: hooke_scaled |d|² d, none below the least length
inline void spring_of(const double d[3], double scale, double out[3]) {
    // The size of the force grows with the cube of the length: at length 2 with hooke_scaled 0.05
    // and scale 1 it is 0.05 * 4 * 2 = 0.4. The cutoff compares squares, so no root is needed.
    const double r2 = sq(d);
    if (r2 < min_mech_dist_sq) {
        out[0] = out[1] = out[2] = 0.0;
        return;
    }
    for (int k = 0; k < 3; k++) out[k] = hooke_scaled * r2 * d[k] * scale;
}

// the bead a cylinder that starts at b runs to, through the links
inline int after(int b) { return next_bead[b]; }

// the unit vector of v, zero for a zero vector
inline void unit_of(double out[3], const double v[3]) {
    // The length is taken before out is written, and each component is read before it is replaced,
    // so out and v may be the same array; the pinwheel integrator relies on that.
    const double m = std::sqrt(sq(v));
    for (int k = 0; k < 3; k++) out[k] = m > 0 ? v[k] / m : 0.0;
}

// clamp(d): no move longer than max-dr
inline void clamp_move(double d[3]) {
    // Scaling all three components keeps the direction: with a limit of 1, (3, 4, 0) becomes (0.6,
    // 0.8, 0). Shorter moves pass unchanged.
    const double m = std::sqrt(sq(d));
    if (m > par_max_mag_dr)
        for (int k = 0; k < 3; k++) d[k] = d[k] * par_max_mag_dr / m;
}
}  // namespace

// The force laws and integrators read these globals and not the parameters, so a changed parameter
// has no effect on them until this runs.
void update_constants() {
    hooke_scaled = 0.05 * par_hooke;
    charge_scaled = 0.1 * par_charge;
    // The exponent applies to a squared distance under a numerator that already holds the vector
    // d. Power 5 gives exponent 3, so d / (r²)³ has size 1/r⁵, the power asked for.
    electric_force_power_mod = (par_electric_force_power + 1.0) / 2.0;
    time_increment_scaled = 0.05 * par_time_increment;
}

// ---- pair laws

void mechforce(int i, int j, double out[3]) {
    double d[3];
    sub_vector(d, location[j], location[i]);
    spring_of(d, 1.0, out);
    copy_vector(force1, out);
}

// The force depends on the stretch x beyond par_spring_length and pushes the beads apart when x is
// negative. It multiplies d itself, not its unit vector, so the length enters once more: length 3,
// rest length 1, power 2 and hooke_scaled 0.05 give 0.05 * 2 * 3 = 0.3.
void alt_mechforce(int i, int j, double out[3]) {
    double d[3];
    sub_vector(d, location[j], location[i]);
    const double x = std::sqrt(sq(d)) - par_spring_length;
    const double s = x < 0 ? -1.0 : 1.0;
    const double f = s * hooke_scaled * std::pow(std::fabs(x), par_alt_mech_force_power - 1.0);
    for (int k = 0; k < 3; k++) out[k] = f * d[k];
    copy_vector(force1, out);
}

void elecforce(int i, int j, double out[3]) {
    double d[3];
    sub_vector(d, location[i], location[j]);
    // The floor keeps the denominator from reaching zero. Inside distance 0.1 it stays constant,
    // so the force shrinks with d and is zero for coincident beads. At distance 2 with the default
    // constants the size is 1.5 * 2 / 4³, about 0.047.
    const double den = std::pow(std::max(min_elec_dist_sq, sq(d)), electric_force_power_mod);
    for (int k = 0; k < 3; k++) out[k] = charge_scaled * d[k] / den;
    copy_vector(force1, out);
}

void mechforce_vector(const double a[3], const double b[3], double out[3]) {
    double d[3];
    sub_vector(d, b, a);
    spring_of(d, 1.0, out);
}

void do_elec_forces(double out[3], const double point[3]) {
    zero_vector(out);
    for (int b = 0; b < number_of_beads; b++) {
        double d[3];
        sub_vector(d, location[b], point);
        const double den = std::pow(std::max(min_elec_dist_sq, sq(d)), electric_force_power_mod);
        for (int k = 0; k < 3; k++) out[k] += charge_scaled * d[k] / den;
    }
}

double potential(const double a[3], const double b[3]) {
    double d[3];
    sub_vector(d, a, b);
    // The floor caps the result: with charge_scaled 1.5, points at distance 0.1 or closer all give
    // 1.5 / 0.1 = 15.
    return charge_scaled / std::sqrt(std::max(min_elec_dist_sq, sq(d)));
}

// Each cylinder is treated as an element at its midpoint. AB acts on CD with a push along the line
// between the midpoints, equal on both ends, and a couple that turns CD. Nothing is applied to AB,
// so a caller that wants both sides must also call with the cylinders exchanged.
double symmetrical_energy_force(const double A[3], const double B[3], const double C[3], const double D[3], double fE[3],
                                double fF[3], int wantEnergy) {
    zero_vector(fE);
    zero_vector(fF);
    double m1[3], m2[3], r[3], rhat[3], dc[3], fe[3], dchat[3], fehat[3];
    for (int k = 0; k < 3; k++) {
        m1[k] = (A[k] + B[k]) / 2;
        m2[k] = (C[k] + D[k]) / 2;
        r[k] = m2[k] - m1[k];
    }
    const double rho = std::sqrt(sq(r));
    for (int k = 0; k < 3; k++) rhat[k] = rho > 0 ? r[k] / rho : 0.0;
    sub_vector(dc, B, A);
    sub_vector(fe, D, C);
    unit_of(dchat, dc);
    unit_of(fehat, fe);
    const double mag_dc = std::sqrt(sq(dc)), mag_fe = std::sqrt(sq(fe));
    const double cos_alpha = dot(dchat, rhat);
    // AB points almost straight along the line between the midpoints here, so its sine factor is
    // practically zero. Both forces were zeroed at the top, so the caller still gets defined
    // output.
    if (1 - cos_alpha * cos_alpha < 0.0001) return 0.0;
    const double sin_alpha = std::sqrt(1 - cos_alpha * cos_alpha);
    // K is the common strength of push and couple. Two unit cylinders with midpoints 2 apart, AB
    // perpendicular to the line between them and magnitude 1 give K = 1 / 4 = 0.25.
    const double K = mag_dc * sin_alpha * mag_fe * par_symmetrical_energy_force_magnitude / (rho * rho);
    for (int k = 0; k < 3; k++) {
        const double t = rhat[k] * (par_symmetrical_energy_force_tran_magnitude * K / rho);
        fE[k] += t;
        fF[k] += t;
    }
    double cos_beta = dot(fehat, rhat);
    double up[3] = {0, 0, 0}, that[3] = {0, 0, 0};
    // A CD nearly perpendicular to the line between the midpoints gets no couple, as its size is
    // proportional to cos_beta.
    if (std::fabs(cos_beta) >= 1e-5) {
        cross(up, rhat, fehat);
        if (cos_beta >= 0) {
            // This double cross product is the part of rhat perpendicular to CD. The other branch
            // takes its negative and makes cos_beta positive, so in both cases CD turns towards
            // the line by the shorter way, which lowers the energy K * sin(beta).
            cross(that, fehat, up);
        } else {
            cos_beta = -cos_beta;
            cross(that, up, fehat);
        }
        // When CD lies along rhat, both cross products vanish and there is no direction to turn
        // in; normalizing has to be skipped.
        if (!is_a_zero_vector(that)) {
            normalize_vector(that, that);
            for (int k = 0; k < 3; k++) {
                const double g = that[k] * K * cos_beta * par_symmetrical_energy_force_rot_magnitude;
                // Opposite forces on the two ends turn the cylinder without adding to its net
                // push.
                fF[k] += g;
                fE[k] -= g;
            }
        } else if (par_debug_mode) {
            printf("found zero `that', cos_beta = %f\n", cos_beta);
        }
    }
    // Only the forces are scaled down; the energy returned below uses the unscaled K.
    for (int k = 0; k < 3; k++) {
        fE[k] *= 0.01;
        fF[k] *= 0.01;
    }
    if (par_debug_mode > 1000) {
        printf("rhat = %.11f %.11f %.11f\nrho = %.11f\n", rhat[0], rhat[1], rhat[2], rho);
        printf("cos_alpha = %.11f, sin_alpha = %.11f,             \ndot (dc_hat, rhat) = %.11f\nmag_dc = %.11f, "
               "mag_fe = %.11f\n",
               cos_alpha, sin_alpha, dot(dchat, rhat), mag_dc, mag_fe);
        printf("dc = %.11f %.11f %.11f,  mag_dc = %.11f\n", dc[0], dc[1], dc[2], mag_dc);
        printf("K = %.11f\n", K);
        printf("rhat = %.11f %.11f %.11f\n", rhat[0], rhat[1], rhat[2]);
        printf("fe = %.11f %.11f %.11f\n", fe[0], fe[1], fe[2]);
        printf("up = %.11f %.11f %.11f\n", up[0], up[1], up[2]);
        printf("cos_beta = %.11f\n", cos_beta);
        printf("that = %.11f %.11f %.11f\n", that[0], that[1], that[2]);
        printf("forceE = %.11f %.11f %.11f\n", fE[0], fE[1], fE[2]);
        printf("forceF = %.11f %.11f %.11f\n", fF[0], fF[1], fF[2]);
    }
    // The sign change of cos_beta above does not matter here because it is squared. The threshold
    // also keeps rounding from putting a negative number under the root.
    if (wantEnergy) return 1 - cos_beta * cos_beta >= 1e-5 ? K * std::sqrt(1 - cos_beta * cos_beta) : 0.0;
    return 0.0;
}

// ---- force routines

void init_anchors() {
    // Storage only grows. The null test matters with no beads, when 0 <= 0 would otherwise pass
    // without any storage.
    if (number_of_beads <= anchor_capacity && anchor) return;
    if (par_verbose) output_it("initializing anchors...\n");
    // The spare buffer is shared and not owned by the anchors, so it must never be freed here.
    // Points in the old storage are not carried over; the new storage starts zeroed.
    if (anchor != spare_bead_buffer) free(anchor);
    // Asking for at least one element avoids a zero-size request, which may return null and would
    // look like a failure.
    anchor = static_cast<double(*)[3]>(calloc(static_cast<size_t>(std::max(number_of_beads, 1)), sizeof(double[3])));
    if (!anchor) {
        complain("!can't get memory for anchors (this is bad!)");
        anchor = spare_bead_buffer;
        // the spare buffer belongs to sketching and rmsgo: anchoring stops rather than share it
        par_anchor = 0;
    }
    anchor_capacity = number_of_beads;
}

void setup_anchors() {
    init_anchors();
    for (int b = 0; b < number_of_beads; b++) copy_vector(anchor[b], location[b]);
    anchors_currently_set = 1;
}

// The step counts only when all four arguments were given; otherwise every bead in the range is
// anchored. A negative from is raised to 0 before stepping, so from -3 with step 2 visits 0, 2, 4.
// The flag anchors_currently_set is left as it is.
void anchor_beads(int from, int to, int step, int npar) {
    init_anchors();
    if (npar < 4 || step < 1) step = 1;
    const int end = std::min(to, number_of_beads);
    for (int b = std::max(from, 0); b < end; b += step) copy_vector(anchor[b], location[b]);
}

void do_anchor_forces() {
    // The storage must be checked before the flag and the points are used. Anchors set up
    // automatically lie on the beads, so they exert no force until a bead has moved at least 0.1
    // away.
    init_anchors();
    if (!anchors_currently_set && par_anchors_auto_set) setup_anchors();
    if (!par_anchor) return;  // the storage failed and anchoring was switched off
    for (int b = 0; b < number_of_beads; b++) {
        double d[3], f[3];
        sub_vector(d, anchor[b], location[b]);
        spring_of(d, par_anchors_magnitude, f);
        add_vector(acceleration[b], acceleration[b], f);
    }
}

void do_mech_forces() {
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        // A closed component has one more spring, from its last bead back to its first. With beads
        // 0 to 4 that makes five springs when closed and four when open.
        const int end = l.closed ? l.last : l.last - 1;
        for (int b = l.first; b <= end; b++) {
            const int n = after(b);
            double d[3], f[3];
            sub_vector(d, location[n], location[b]);
            spring_of(d, 1.0, f);
            for (int k = 0; k < 3; k++) {
                acceleration[b][k] += f[k];
                acceleration[n][k] -= f[k];
            }
        }
    }
}

void do_alt_mech_forces() {
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        const int end = l.closed ? l.last : l.last - 1;
        for (int b = l.first; b <= end; b++) {
            const int n = after(b);
            double f[3];
            // The call also overwrites force1, so a value kept there does not survive this
            // routine.
            alt_mechforce(b, n, f);
            for (int k = 0; k < 3; k++) {
                acceleration[b][k] += f[k];
                acceleration[n][k] -= f[k];
            }
        }
    }
}

void do_thermal_forces() {
    for (int b = 0; b < number_of_beads; b++) {
        double v[3];
        // Direction and size are drawn separately for each bead, and no other bead gets a
        // counterforce, so the total over the knot is generally not zero.
        random_unit_vector(v);
        const double u = rand_uniform();
        for (int k = 0; k < 3; k++) acceleration[b][k] += v[k] * u * par_thermal_force_strength;
    }
}

void do_elec_forces_reference() {
    const int n = number_of_beads;
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++) {
            // Linked beads are left to the springs. Both directions need testing because j is
            // always the larger index: in a closed component of beads 0 to 9, the first test
            // catches (0, 1) and the second catches (0, 9).
            if (j == next_bead[i] || i == next_bead[j]) continue;
            double d[3];
            sub_vector(d, location[i], location[j]);
            const double den = std::pow(std::max(min_elec_dist_sq, sq(d)), electric_force_power_mod);
            for (int k = 0; k < 3; k++) {
                const double f = charge_scaled * d[k] / den;
                acceleration[i][k] += f;
                acceleration[j][k] -= f;
            }
        }
}

void do_elec_forces() {
    if (relax_use_fast_path) {
        // The argument takes the place of the cutoff distance that do_elec_forces_alt() passes;
        // the negative value goes with the reference loop, which has no cutoff.
        fast_repulsion(-1.0);
        return;
    }
    do_elec_forces_reference();
}

void do_elec_forces_alt_reference() {
    const int n = number_of_beads;
    // Despite its name, the parameter serves as a cutoff distance, squared here for comparison
    // with r2. A value of 2 drops pairs more than 2 apart and keeps those at exactly 2.
    const double cut2 = par_alt_elec_force_magnitude * par_alt_elec_force_magnitude;
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++) {
            if (j == next_bead[i] || i == next_bead[j]) continue;
            double d[3];
            sub_vector(d, location[i], location[j]);
            const double r2 = sq(d);
            if (r2 > cut2) continue;
            const double den = std::pow(std::max(min_elec_dist_sq, r2), electric_force_power_mod);
            for (int k = 0; k < 3; k++) {
                const double f = charge_scaled * d[k] / den;
                acceleration[i][k] += f;
                acceleration[j][k] -= f;
            }
        }
}

void do_elec_forces_alt() {
    if (relax_use_fast_path) {
        fast_repulsion(par_alt_elec_force_magnitude);
        return;
    }
    do_elec_forces_alt_reference();
}

void do_gravity_forces() {
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) acceleration[b][k] += gravity_direction[k] * par_gravity_strength;
}

void do_bend_forces() {
    for (int b = 0; b < number_of_beads; b++) {
        double d[3], f[3];
        // d runs from the midpoint of the two neighbours to the bead and is zero for a straight,
        // evenly spaced run. With neighbours at (0, 0, 0) and (2, 0, 0) and the bead at (1, 1, 0),
        // d is (0, 1, 0). A positive par_bending therefore acts away from the midpoint, a negative
        // one towards it.
        for (int k = 0; k < 3; k++) d[k] = location[b][k] - (location[prev_bead[b]][k] + location[next_bead[b]][k]) / 2;
        spring_of(d, par_bending, f);
        add_vector(acceleration[b], acceleration[b], f);
    }
}

void do_tangent_force() {
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        const int end = l.closed ? l.last : l.last - 1;
        for (int b = l.first; b <= end; b++) {
            double d[3], u[3];
            sub_vector(d, location[after(b)], location[b]);
            unit_of(u, d);
            // Only the starting bead is driven and its neighbour gets no counterforce, so this can
            // move a whole component. The last bead of an open one has no cylinder ahead and gets
            // nothing.
            for (int k = 0; k < 3; k++) acceleration[b][k] += u[k] * par_tangent_force_magnitude;
        }
    }
}

void do_end_forces() {
    for (int c = 0; c < number_of_components; c++) {
        if (links[c].closed) continue;
        const int ends[2] = {links[c].last, links[c].first};
        for (int e : ends)
            for (int c2 = 0; c2 < number_of_components; c2++) {
                if (links[c2].closed) continue;
                const int ends2[2] = {links[c2].last, links[c2].first};
                for (int e2 : ends2) {
                    // Both loops run over the ends of all open components, so this test takes each
                    // pair of distinct ends once and never pairs an end with itself.
                    if (!(e2 < e)) continue;
                    double d[3], s[3], f[3], g[3];
                    sub_vector(d, location[e2], location[e]);
                    spring_of(d, 1.0, s);
                    // The spring is used only for its direction: the pull has the constant size
                    // par_par0 at any distance, and vanishes below 0.1, where spring_of gives
                    // zero.
                    unit_of(f, s);
                    for (int k = 0; k < 3; k++) {
                        f[k] *= par_par0;
                        acceleration[e][k] += f[k];
                        acceleration[e2][k] -= f[k];
                    }
                    elecforce(e, e2, g);
                    for (int k = 0; k < 3; k++) {
                        // The signs are the reverse of the repulsion that
                        // do_elec_forces_reference() adds for the same pair, so when both run in
                        // one step the two ends no longer repel each other.
                        acceleration[e][k] -= g[k];
                        acceleration[e2][k] += g[k];
                    }
                }
            }
    }
}

void do_symmetrical_energy_forces() {
    for (int i = 0; i < number_of_beads; i++)
        for (int j = 0; j < number_of_beads; j++) {
            if (i == j) continue;
            // Only cylinder j receives force, which is why i and j run over ordered pairs: the
            // share of cylinder i comes when the roles are exchanged. force1 and force2 serve as
            // scratch. With 100 beads this makes 9900 calls.
            symmetrical_energy_force(location[i], location[next_bead[i]], location[j], location[next_bead[j]], force1,
                                     force2, 0);
            add_vector(acceleration[j], acceleration[j], force1);
            add_vector(acceleration[next_bead[j]], acceleration[next_bead[j]], force2);
        }
}

void do_rocket_push_pull() {
    // This replaces the acceleration instead of adding to it, so forces gathered earlier for this
    // bead are discarded and only routines run later still count.
    if (rocket_push_pull_bead >= 0 && rocket_push_pull_bead < number_of_beads)
        copy_vector(acceleration[rocket_push_pull_bead], rocket_push_pull_direction);
}

void rocket_push_pull_along(const double dir[3], int closest_bead) {
    // In mode 1 a bead already held stays held, even when the pointer line is now closer to
    // another one. A held index of -1 always takes the closest bead.
    if (!(par_push_pull_mode == 1 && rocket_push_pull_bead >= 0)) rocket_push_pull_bead = closest_bead;
    const double s =
        rocket_push_or_pull == 1 ? par_push_pull_rocket_force_strength : -par_push_pull_rocket_force_strength;
    for (int k = 0; k < 3; k++) rocket_push_pull_direction[k] = dir[k] * s;
}

bool do_magnet_forces(int bead) {
    // The clock advances even when no bead is held. Otherwise the idle time would add up and the
    // magnet would jump on the next pull.
    magnet_time_previous = magnet_time_current;
    magnet_time_current = elapsed_T();
    if (bead < 0 || bead >= number_of_beads) return false;
    // The magnet point lives in the row after the last possible bead, so the location array needs
    // max_number_beads + 1 rows.
    double* magnet = location[max_number_beads];
    if (magnet_push_pull) {
        // The travel follows elapsed time and not the number of steps: 0.05 on the clock moves the
        // point 0.5 along a unit magnet_push_pull_dhat.
        const double s = magnet_push_pull_dir * (magnet_time_current - magnet_time_previous) * 10.0;
        for (int k = 0; k < 3; k++) magnet[k] += magnet_push_pull_dhat[k] * s;
    }
    // The pull is linear in the distance to the magnet point, without the cubic law or the minimum
    // length of the springs.
    for (int k = 0; k < 3; k++)
        acceleration[bead][k] += -(location[bead][k] - magnet[k]) * par_drag_magnitude * 0.33333;
    return magnet_push_pull != 0;
}

void do_velocity_dependant_forces() {
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) acceleration[b][k] += -velocity[b][k] * par_velocity_dependant_force_magnitude;
}

// ---- integrators

void get_test_location(int b, double out[3]) {
    // The acceleration is used directly as a displacement, without any velocity: 0.2 at
    // time_increment_scaled 0.75 moves the bead 0.15. The location itself stays untouched; only
    // the trial position is written.
    double d[3];
    for (int k = 0; k < 3; k++) d[k] = acceleration[b][k] * time_increment_scaled;
    clamp_move(d);
    add_vector(out, location[b], d);
}

void get_test_location_massive(int b, double out[3]) {
    double d[3];
    // The mass multiplies the move, so it acts as a mobility: a larger value moves the bead
    // further and a mass of 0 pins it.
    const double rm = mass[b];
    for (int k = 0; k < 3; k++) d[k] = acceleration[b][k] * time_increment_scaled * rm;
    clamp_move(d);
    add_vector(out, location[b], d);
}

void get_test_location_newtonian(int b, double out[3]) {
    double d[3];
    for (int k = 0; k < 3; k++) {
        // The velocity is updated first and the move uses the new value. The change is stored at
        // once, so a second call for the same bead in one step would accelerate it twice. The
        // clamp limits the move but leaves the stored velocity as it is.
        velocity[b][k] += acceleration[b][k] * time_increment_scaled;
        d[k] = velocity[b][k] * time_increment_scaled;
    }
    clamp_move(d);
    add_vector(out, location[b], d);
}

void get_test_location_newtonian_massive(int b, double out[3]) {
    double d[3];
    const double rm = mass[b];
    for (int k = 0; k < 3; k++) {
        // The mass scales only the change in velocity, so a bead of mass 0 keeps drifting at the
        // velocity it already has.
        velocity[b][k] += acceleration[b][k] * time_increment_scaled * rm;
        d[k] = velocity[b][k] * time_increment_scaled;
    }
    clamp_move(d);
    add_vector(out, location[b], d);
}

void get_test_location_zdir(int b, double out[3]) {
    double d[3];
    for (int k = 0; k < 3; k++) d[k] = acceleration[b][k] * time_increment_scaled;
    clamp_move(d);
    // Clamping comes before x and y are dropped, so a large sideways part also shortens the z
    // move: with a limit of 1, (3, 0, 4) yields a z move of 0.8.
    d[0] = d[1] = 0.0;
    add_vector(out, location[b], d);
}

void get_test_location_pinwheel_rockets(int b, double out[3]) {
    double rm = mass[b];
    // A negative mass marks a rocket bead, and its absolute value serves as the mobility below.
    if (rm < -0.0001) {
        rm = -rm;
        const double* c = pinwheel_rocket_centre;
        const double* o = pinwheel_rocket_orientation;
        double pc[3], foot[3], w[3], f[3];
        sub_vector(pc, location[b], c);
        // This projects the bead onto the axis, which needs a unit orientation. With the centre at
        // the origin, axis (1, 0, 0) and bead (5, 2, 0), the foot is (5, 0, 0), w is (0, 1, 0) and
        // the thrust direction is (0, 0, 1), around the axis. A bead on the axis gets no thrust.
        const double t = dot(o, pc);
        for (int k = 0; k < 3; k++) foot[k] = c[k] + o[k] * t;
        sub_vector(w, location[b], foot);
        unit_of(w, w);
        cross(f, o, w);
        // The thrust is added to the stored acceleration, so calling this twice for a bead in one
        // step would apply it twice.
        for (int k = 0; k < 3; k++) acceleration[b][k] += f[k] * pinwheel_rocket_strength;
        if (par_debug_mode) fprintf(stderr, "bead %d:  dot (pwro, w) = %f\n", b, dot(o, w));
    }
    double d[3];
    for (int k = 0; k < 3; k++) d[k] = acceleration[b][k] * time_increment_scaled * rm;
    clamp_move(d);
    add_vector(out, location[b], d);
}

// ---- constraints after the move

void fix_beads_wrt_sphere() {
    const double* c = utility_sphere_centre;
    const double R = utility_sphere_radius;
    // Modes 101 and 102 move the beads themselves; 103 and 104 change only velocities, which the
    // integrators without a velocity term do not read.
    switch (par_wall_index) {
    case 101:
    case 102:
        for (int b = 0; b < number_of_beads; b++) {
            // Beads of mass 0 are pinned and stay where they are, even on the wrong side.
            if (mass[b] == 0.0) continue;
            double d[3];
            sub_vector(d, location[b], c);
            const double r = std::sqrt(sq(d));
            const bool outside = r >= R;
            if (par_wall_index == 101 ? !outside : r > R) continue;
            if (r == 0.0) continue;  // the centre has no ray
            // The target lies 0.01 beyond the surface on the allowed side, so the bead does not
            // meet the same condition again at once. With R = 5, mode 101 brings a bead from 6 to
            // 4.99, and mode 102 takes one from 3 to 5.01.
            const double to = par_wall_index == 101 ? R - 0.01 : R + 0.01;
            for (int k = 0; k < 3; k++) location[b][k] = c[k] + d[k] / r * to;
        }
        break;
    case 103:
        for (int b = 0; b < number_of_beads; b++) {
            double d[3];
            sub_vector(d, location[b], c);
            if (std::sqrt(sq(d)) >= R) negate_vector(velocity[b], velocity[b]);
        }
        break;
    case 104:
        for (int b = 0; b < number_of_beads; b++) {
            double d[3], u[3];
            sub_vector(d, location[b], c);
            if (!(std::sqrt(sq(d)) > R)) continue;
            unit_of(u, location[b]);
            for (int k = 0; k < 3; k++) velocity[b][k] = -par_par0 * u[k];
        }
        break;
    default:
        break;
    }
}

void fix_beads_wrt_wall() {
    int axis = par_wall_index;
    if (axis >= 100) {
        fix_beads_wrt_sphere();
        return;
    }
    if (axis < 0 || axis > 2) {
        // The sphere routine reads its mode from the global, so 103 is put there for the call and
        // the user's value restored afterwards. The beads are then also held above a wall across
        // z.
        const int kept = par_wall_index;
        par_wall_index = 103;
        fix_beads_wrt_sphere();
        par_wall_index = kept;
        axis = 2;
    }
    for (int b = 0; b < number_of_beads; b++)
        if (location[b][axis] < par_wall_value) {
            // The position is mirrored at the wall: with the wall at -5, a bead at -5.5 comes back
            // to -4.5.
            location[b][axis] = 2 * par_wall_value - location[b][axis];
            velocity[b][axis] = -velocity[b][axis];
        }
}

// ---- settings

void initialize_dynamics() {
    for (int& f : self_avoiding) f = 1;
    rocket_push_pull_bead = -1;
    // Only the parameters change here; the scaled constants follow at the next update_constants().
    par_electric_force_power = 5.0;
    par_charge = 15.0;
    par_time_increment = 15.0;
    par_hooke = 1.0;
    type_of_force = 2;
    // Output is silenced so that setting the default constraint prints no report, then put back to
    // the user's choice.
    const int verbose = par_verbose;
    par_verbose = 0;
    set_collision_constraint("f", 1);
    par_verbose = verbose;
    pfun_get_test_location = get_test_location;
    relaxation_bead_limit = 3000;
}

void set_collision_constraint(const char* word, int npar) {
    // Without an argument the modes are listed, and an unknown word brings a complaint; in both
    // cases the setting stays, and the report below shows the one in force.
    if (npar < 1) {
        output_it("\nCollision constraint modes:  a(llow)\n");
        output_it("                             n(one)\n");
        output_it("                             f(ast)\n");
    } else if (scom(word, "allow")) {
        collision_constraint = 1;
    } else if (scom(word, "none")) {
        collision_constraint = 2;
    } else if (scom(word, "fast")) {
        collision_constraint = 4;
    } else {
        complain("!Unknown collision constraint.");
    }
    if (par_verbose) {
        output_it("Collision constraint set to: ");
        switch (collision_constraint) {
        case 1: output_it("allow collisions."); break;
        case 2: output_it("no collisions."); break;
        case 4: output_it("fast no collisions."); break;
        default: output_it("unknown."); break;
        }
        output_it("\n");
    }
}

void set_force_type(int type, int flag) {
    // A zero flag leaves the type alone, so the call only reports the current one.
    if (flag) type_of_force = type;
    if (par_verbose) output_it("Force type is %d.\n", type_of_force);
}

void set_velocities(int from, int to, double x, double y, double z) {
    // Here to is included, unlike in anchor_beads(), and neither end is clamped: the caller must
    // pass a range within the bead arrays.
    for (int b = from; b <= to; b++) set_vector(velocity[b], x, y, z);
}

void set_radial_velocities(int from, int to, double speed) {
    for (int b = from; b <= to; b++) {
        double u[3];
        // The location is taken as a direction from the origin: a bead at (0, 3, 4) with speed 10
        // gets (0, 6, 8). A negative speed points inward, and a bead at the origin gets zero
        // velocity.
        unit_of(u, location[b]);
        for (int k = 0; k < 3; k++) velocity[b][k] = speed * u[k];
    }
}
