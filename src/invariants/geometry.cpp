// geometry.cpp — geometric measures of the knot.
#include "invariants/geometry.h"

#include <algorithm>
#include <cmath>

#include "foundation/registry.h"
#include "foundation/distances.h"
#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "model/iterators.h"

namespace {
// the bead a cylinder that starts at b runs to
int cylinder_end(int b, int c) { return b < links[c].last ? b + 1 : links[c].first; }

template <class Loop>
double least_pair_distance(Loop loop) {
    double least = 1e18;
    loop([&](int b1, int c1, int b2, int c2) {
        double a[3], b[3];
        least = std::min(least, distance_between(location[b1], location[cylinder_end(b1, c1)], location[b2],
                                                 location[cylinder_end(b2, c2)], a, b));
    });
    return least;
}
}  // namespace

double knot_thickness() {
    return least_pair_distance([](auto f) { cylinders::each_non_adjacent_pair(f); });
}

double knot_thickness_alt() {
    if (number_of_components <= 1) return knot_thickness();
    return least_pair_distance([](auto f) { cylinders::each_pair_alt(f); });
}

// The Gauss-integral estimate comes with the crossing measures; until then no pair contributes.
double gauss_xing_number() { return 0.0; }

double angle_at_bead(int b) {
    double to_prev[3], to_next[3];
    sub_vector(to_prev, location[prev_bead[b]], location[b]);
    sub_vector(to_next, location[next_bead[b]], location[b]);
    const double lengths = magnitude(to_prev) * magnitude(to_next);
    // a bead on top of a neighbour bends nothing: report it as straight rather than as no number
    if (lengths <= 0) return 180.0;
    const double c = dot(to_prev, to_next) / lengths;
    if (c <= -1) return 180.0;
    if (c >= 1) return 0.0;
    return acos(c) * 180.0 / M_PI;
}

double knot_diameter() {
    if (number_of_beads <= 0) return 0.0;
    double m[3] = {0.0, 0.0, 0.0};
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) m[k] += location[b][k];
    for (double& x : m) x /= number_of_beads;
    double far = 0.0;
    for (int b = 0; b < number_of_beads; b++) {
        const double dx = location[b][0] - m[0], dy = location[b][1] - m[1], dz = location[b][2] - m[2];
        far = std::max(far, dx * dx + dy * dy + dz * dz);
    }
    return 2.0 * std::sqrt(far);
}

double knot_bounding_sphere_radius() {
    double far = 0.0;
    for (int b = 0; b < number_of_beads; b++) {
        const double* p = location[b];
        far = std::max(far, p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    }
    return std::sqrt(far);
}

void DISPATCH_geometry() {
    commandDispatch::addCallback("cofm", cofm);
    commandDispatch::addCallback("rog", radius_of_gyration);
}

double align_to_axes_aux(double ax1[3], double ax2[3], int first, int last, const double centre[3]) {
    // a range beyond the beads in use would read past the arrays
    first = std::max(first, 0);
    last = std::min(last, number_of_beads - 1);
    const int count = std::max(last - first + 1, 0);
    return principal_axes(count > 0 ? location + first : nullptr, count, centre, ax1, ax2);
}

double align_to_axes_aux(double ax1[3], double ax2[3]) {
    const double origin[3] = {0, 0, 0};
    return align_to_axes_aux(ax1, ax2, 0, number_of_beads - 1, origin);
}

double total_length() {
    double sum = 0.0;
    cylinders::each_cylinder([&](int b, int c) {
        sum += distanceBetween(location[b], location[b < links[c].last ? b + 1 : links[c].first]);
    });
    return sum;
}

// Until the crossing measures come, the average crossing number is the Gauss-integral estimate.
double exact_xing_number() { return gauss_xing_number(); }
