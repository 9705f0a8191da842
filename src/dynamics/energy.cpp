// energy.cpp — the knot energies and the shortest distances.
#include "dynamics/energy.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dynamics/forces.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "invariants/acn.h"
#include "invariants/data_recording.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "model/iterators.h"

// Holds the energy in use. The energies below that take no argument and return a double fit it.
double (*pfun_knot_energy)() = MD_energy;
char energy_format[100] = "E = %f";
// Weights for angle_MD_energy and length_MD_energy: 0 and 1 multiply the squares, 2 and 3 the
// plain terms. At their starting zeros both energies are 0.
double energy_par0 = 0.0, energy_par1 = 0.0, energy_par2 = 0.0, energy_par3 = 0.0;
// First beads of the closest pair of cylinders, written by both shortest-distance searches, so
// they belong to whichever found a pair last.
int shortest_dist_cyl1 = 0, shortest_dist_cyl2 = 0;
// Stays at 1e18 when no pair was compared.
double shortest_distance_diff_comp = 1e18;

namespace {
// Running sums live at file scope because the lambdas given to the iterators capture nothing. Each
// sum must be zeroed before its walk.
double energy_sum = 0.0, angle_energy_sum = 0.0, energy_distance = 0.0;
double energy_va[3], energy_vb[3];

// graph mode keeps no neighbour links: the energies that walk them have nothing to measure
inline bool links_missing() { return !next_bead || !prev_bead; }

// The last bead wraps to the first: in a component of beads 10 to 14, the cylinder from 14 ends at
// 10. It works from the component bounds, so it needs no neighbour links.
inline int cylinder_end(int b, int c) { return b < links[c].last ? b + 1 : links[c].first; }

// the distance between the cylinders that start at i and j, each running to its next bead
inline double dist(int i, int j) {
    return distance_between(location[i], location[next_bead[i]], location[j], location[next_bead[j]], energy_va,
                            energy_vb);
}

// Product of the two lengths over the square of their shortest distance, which does not change
// when the knot is scaled. Two unit cylinders 2 apart give 0.25. The distance comes first, since
// the two vectors are then reused for the lengths.
double MD_energy_aux(int i, int ei, int j, int ej) {
    energy_distance = distance_between(location[i], location[ei], location[j], location[ej], energy_va, energy_vb);
    sub_vector(energy_va, location[i], location[ei]);
    sub_vector(energy_vb, location[j], location[ej]);
    return magnitude(energy_va) * magnitude(energy_vb) / (energy_distance * energy_distance);
}

// Adds up how far the angle at each cylinder's end bead lies from par_angle_bend, in either
// direction. It reads next_bead unchecked, so callers test links_missing first.
double angle_sum() {
    angle_energy_sum = 0.0;
    cylinders::each_cylinder(
        [](int b, int) { angle_energy_sum += std::fabs(angle_at_bead(next_bead[b]) - par_angle_bend); });
    return angle_energy_sum;
}
}  // namespace

// Adjacent cylinders share a bead, so their distance is 0 and the term would divide by zero; hence
// the non-adjacent walk.
double MD_energy() {
    energy_sum = 0.0;
    cylinders::each_non_adjacent_pair([](int b1, int c1, int b2, int c2) {
        energy_sum += MD_energy_aux(b1, cylinder_end(b1, c1), b2, cylinder_end(b2, c2));
    });
    return energy_sum;
}

// Reference value for a regular ring of n beads: a table for 4 to 18, a quartic up to 200, a
// straight line beyond. A square has two pairs of opposite sides, each giving 1, hence the 2.0 at
// n = 4. A triangle has no non-adjacent pair, hence 0 below 4.
double MD_energy_of_circle(int n) {
    static const double table[] = {2.0,       5.0,       7.0,       9.155849,  11.029436, 12.9518,   14.750776, 16.570953,
                                   18.325663, 20.091496, 21.81831,  23.548096, 25.259939, 26.968111, 28.667725};
    if (n < 4) return 0.0;
    if (n <= 18) return table[n - 4];
    const double x = n;
    if (n <= 200) return -5.88831e-9 * x * x * x * x + 3.00773e-6 * x * x * x - 0.000556206 * x * x + 1.69009 * x - 1.54393;
    return 1.6450707307 * x - 0.10798721548;
}

// Compares with a single ring of all the beads, whatever the number of components; a flat square
// scores 0.
double MD_energy_normalized() { return MD_energy() - MD_energy_of_circle(number_of_beads); }

// Does its own double loop with j above i, so a pair counts once, and tests adjacency both ways
// because either cylinder may follow the other.
double MD_energy_old() {
    if (links_missing()) return 0.0;
    energy_sum = 0.0;
    for (int i = 0; i < number_of_beads; i++)
        for (int j = i + 1; j < number_of_beads; j++) {
            if (j == next_bead[i] || i == next_bead[j]) continue;
            energy_sum += MD_energy_aux(i, next_bead[i], j, next_bead[j]);
        }
    return energy_sum;
}

// Sums over pairs from different components, leaving out what a component contributes with itself.
double MD_energy_hu() {
    energy_sum = 0.0;
    cylinders::each_pair_diff_comp([](int b1, int c1, int b2, int c2) {
        energy_sum += MD_energy_aux(b1, cylinder_end(b1, c1), b2, cylinder_end(b2, c2));
    });
    return energy_sum;
}

// Returns 1e18 without neighbour links or when no non-adjacent pair exists, and then leaves the
// recorded pair untouched. On a tie the first pair found stays.
double shortest_distance() {
    if (links_missing()) return 1e18;
    double best = 1e18;
    for (int i = 0; i < number_of_beads; i++)
        for (int j = i + 1; j < number_of_beads; j++) {
            if (j == next_bead[i] || i == next_bead[j]) continue;
            const double d = dist(i, j);
            if (d < best) {
                best = d;
                shortest_dist_cyl1 = i;
                shortest_dist_cyl2 = j;
            }
        }
    return best;
}

// Reaches 100 when the closest approach equals par_close and grows as strands come nearer;
// par_close 0.5 and distance 2 give 25.
double shortest_distance_pseudo_energy() { return par_close / shortest_distance() * 100; }

// The diagonal of the bounding box: 3 by 4 by 12 gives 13.
double size_pseudo_energy() {
    double max[3], min[3];
    find_link_extent(max, min);
    double d[3];
    sub_vector(d, max, min);
    return magnitude(d);
}

double nbeads_pseudo_energy() { return number_of_beads; }
double ncomps_pseudo_energy() { return number_of_components; }

// Adds both orders of a pair, (i, j) and (j, i), and neighbours as well. The two force vectors are
// passed because the call takes them; the sum ignores them.
double symmetric_energy() {
    if (links_missing()) return 0.0;
    double fE[3], fF[3], sum = 0.0;
    for (int i = 0; i < number_of_beads; i++)
        for (int j = 0; j < number_of_beads; j++)
            if (i != j)
                sum += symmetrical_energy_force(location[i], location[next_bead[i]], location[j], location[next_bead[j]],
                                                fE, fF, 1);
    return sum;
}

double d_symmetric_energy() { return symmetric_energy(); }

// The same sum as symmetric_energy, with debug output switched on for cylinders 0 and 5 in both
// orders. par_debug_mode ends at 0 whatever it was before.
double test_symmetric_energy() {
    if (links_missing()) return 0.0;
    double fE[3], fF[3], sum = 0.0;
    for (int i = 0; i < number_of_beads; i++)
        for (int j = 0; j < number_of_beads; j++) {
            if (i == j) continue;
            par_debug_mode = 0;
            if (i == 0 && j == 5) {
                printf("\n\n0 5:");
                par_debug_mode = 1022;
            } else if (i == 5 && j == 0) {
                printf("\n5 0:");
                par_debug_mode = 1022;
            }
            const double v = symmetrical_energy_force(location[i], location[next_bead[i]], location[j],
                                                      location[next_bead[j]], fE, fF, 1);
            sum += v;
            if (par_debug_mode > 1000) printf("value is %f\n", v);
        }
    par_debug_mode = 0;
    return sum;
}

// For each cylinder of one component takes the nearest on the other, and keeps the largest of
// these. Both directions are needed: a small ring near part of a large one is close to it
// throughout, while the large one has far parts.
double max_min_energy() {
    if (links_missing()) return 0.0;
    if (number_of_components != 2) return 0.0;
    auto one_way = [](int A, int B) {
        double worst = 0.0;
        for (int a = links[A].first; a <= links[A].last; a++) {
            double best = 1e18;
            for (int b = links[B].first; b <= links[B].last; b++) best = std::fmin(best, dist(a, b));
            if (best > worst) worst = best;
        }
        return worst;
    };
    return std::fmax(one_way(0, 1), one_way(1, 0));
}

double angle_energy() {
    if (links_missing()) return 0.0;
    return angle_sum();
}

// Expresses the summed deviation in quarter turns: 360 gives 4.
double turn_energy() {
    if (links_missing()) return 0.0;
    return std::round(angle_sum() / 90.0);
}

double length_energy() {
    if (links_missing()) return 0.0;
    double sum = 0.0;
    for (int b = 0; b < number_of_beads; b++)
        sum += std::fabs(distanceBetween(location[next_bead[b]], location[b]) - par_spring_length);
    return sum;
}

double thickness_energy() { return total_length() / knot_thickness(); }

// Measures unevenness: longest over shortest edge times largest over smallest angle, less 1, times
// 1000. Equal edges and angles give 0; edges from 1.0 to 1.1 with equal angles give 100.
double eek_energy() {
    if (links_missing()) return 0.0;
    double lmax = -102.2, lmin = 1e9, tmax = -102.2, tmin = 1e9;
    for (int b = 0; b < number_of_beads; b++) {
        double u[3], v[3];
        sub_vector(u, location[next_bead[b]], location[b]);
        sub_vector(v, location[prev_bead[b]], location[b]);
        const double l = magnitude(u);
        normalize_vector(u, u);
        normalize_vector(v, v);
        double c = dot(u, v);
        // Rounding can push the cosine just past 1 or -1, where acos returns NaN.
        c = c > 1 ? 1 : (c < -1 ? -1 : c);
        const double t = std::acos(c);
        lmax = std::fmax(lmax, l);
        lmin = std::fmin(lmin, l);
        tmax = std::fmax(tmax, t);
        tmin = std::fmin(tmin, t);
    }
    return ((lmax / lmin) * (tmax / tmin) - 1) * 1000;
}

double cubic_lattice_energy() {
    if (links_missing()) return 0.0;
    double sum = 0.0;
    for (int b = 0; b < number_of_beads; b++) {
        const double l = distanceBetween(location[b], location[next_bead[b]]);
        // An edge under 0.5 would round to length 0 and look nearly perfect, so it is charged a
        // full unit instead.
        const double u = l < 0.5 ? 1.0 : l - std::round(l);
        for (int k = 0; k < 3; k++) {
            const double c = location[b][k];
            // The edge term is added once per coordinate, so it counts three times per bead. A
            // bead at (0.1, 0, 0) with an edge of 1.1 adds 0.01 + 3 × 0.01 = 0.04.
            sum += (c - std::round(c)) * (c - std::round(c)) + u * u;
        }
    }
    return sum;
}

double angle_MD_energy() {
    if (links_missing()) return 0.0;
    const double A = angle_sum(), M = MD_energy();
    return energy_par0 * A * A + energy_par1 * M * M + energy_par2 * A + energy_par3 * M;
}

double length_MD_energy() {
    if (links_missing()) return 0.0;
    const double L = length_energy(), M = MD_energy();
    return energy_par0 * L * L + energy_par1 * M * M + energy_par2 * L + energy_par3 * M;
}

// Length in units of the closest approach, so scaling the knot leaves it unchanged.
double LoverD_energy() { return total_length() / shortest_distance(); }

void set_energy_pars(int count, double p0, double p1, double p2, double p3) {
    if (count < 4) complain("!needs four values");
    energy_par0 = p0;
    energy_par1 = p1;
    energy_par2 = p2;
    energy_par3 = p3;
}

// Works from component bounds and so does not need next_bead. It overwrites the pair recorded by
// shortest_distance when it finds one.
double shortest_distance_between_components() {
    shortest_distance_diff_comp = 1e18;
    cylinders::each_pair_diff_comp([](int b1, int c1, int b2, int c2) {
        double a[3], b[3];
        const double d = distance_between(location[b1], location[cylinder_end(b1, c1)], location[b2],
                                          location[cylinder_end(b2, c2)], a, b);
        if (d < shortest_distance_diff_comp) {
            shortest_distance_diff_comp = d;
            shortest_dist_cyl1 = b1;
            shortest_dist_cyl2 = b2;
        }
    });
    return shortest_distance_diff_comp;
}
