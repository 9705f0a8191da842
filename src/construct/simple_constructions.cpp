// simple_constructions.cpp — circles, lines, Hopf fibres and the nearest-neighbour tour.
#include "construct/simple_constructions.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "construct/construct.h"
#include "model/internal_knots.h"
#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/dictionary.h"
#include "model/knot_metadata.h"

double line_step[3] = {0, 0, 1};
double line_start[3] = {0, 0, 0};
double line_end[3] = {0, 0, 0};
double line_trim = 0;
int line_smallest = 15;
int line_largest = 15;

namespace {

using Position = std::array<double, 3>;

// polar angle and azimuth of a point as seen from the origin
void angles_of_point(double x, double y, double z, double& theta, double& phi) {
    const double r = std::sqrt(x * x + y * y + z * z);
    theta = r == 0 ? 0 : std::acos(std::clamp(z / r, -1.0, 1.0));
    phi = std::atan2(y, x);
}

// the fibre over the sphere point (theta, phi), projected stereographically with scale 2; false when a
// bead would lie at infinity (the fibre through the projection pole)
bool hopf_fibre(double theta, double phi, int n, std::vector<Position>& out) {
    bool finite = true;
    const double s = std::sin(theta / 2), c = std::cos(theta / 2);
    for (int i = 0; i < n; i++) {
        const double t = i * 2 * M_PI / n;
        const double k = 2 / (1 - std::sin(t) * c);
        const Position p = {k * s * std::cos(phi + t), k * s * std::sin(phi + t), k * c * std::cos(t)};
        finite = finite && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
        out.push_back(p);
    }
    return finite;
}

void refuse_pole() { complain("!a fibre passes through the projection pole: a bead would be at infinity"); }

// writes positions from..from + n - 1 after the knot and appends them as one closed component
void append_closed(const std::vector<Position>& positions, size_t from, int n) {
    for (int i = 0; i < n; i++)
        for (int k = 0; k < 3; k++) location[number_of_beads + i][k] = positions[from + i][k];
    add_new_component(n, 1);
}

}  // namespace

// the circle's plane from its normal; a zero normal leaves both frame vectors zero
void frame_from_normal(double normal[3], double e1[3], double e2[3]) {
    normalize_vector(normal, normal);
    make_orthonormal_triad(e1, e2, normal);
}

// a bead count from the smallest to the largest inclusive (a largest of INT_MAX can only end in the
// capacity complaint, so the draw's end is held there)
int line_bead_count() { return rand_integer(line_smallest, saturating_add(line_largest, 1)); }

// the short forms of `line` run from their own start along the step vector
void line_from(const double start[3]) {
    const int n = line_bead_count();
    double a[3], b[3];
    copy_vector(a, start);
    for (int k = 0; k < 3; k++) b[k] = a[k] + (n - 1) * line_step[k];
    constructLine(a, b, n, 0);
}

void construct_unknot(int n, double radius, const double e1[3], const double e2[3], const double centre[3]) {
    if (n < 3) {
        complain("!too few beads");
        return;
    }
    if (!check_new_beads_comps_okay(n, 1, par_new)) return;
    saveForUndo();
    if (par_new) delete_knot_component(0, "all", 1);
    if (par_verbose >= 2) {
        char message[120];
        snprintf(message, sizeof message, "constructing unknot with %d beads and radius %f\n", n, radius);
        output_it(message);
    }
    for (int i = 0; i < n; i++) {
        const double t = 2 * M_PI * i / n;
        const double c = std::cos(t), s = std::sin(t);
        for (int k = 0; k < 3; k++) location[number_of_beads + i][k] = centre[k] + radius * (c * e1[k] + s * e2[k]);
    }
    add_new_component(n, 1);
}

void construct_hopf_unknot(double a, double b, double c, int count) {
    const int n = par_Ntorus;
    if (n < 3) {
        complain("!too few beads");
        return;
    }
    if (count >= 2) {
        saveForUndo();
        double theta, phi;
        if (count == 3) {
            angles_of_point(a, b, c, theta, phi);
        } else {
            theta = a * M_PI / 180;
            phi = b * M_PI / 180;
        }
        if (!check_new_beads_comps_okay(n, 1, par_new)) return;
        std::vector<Position> fibre;
        if (!hopf_fibre(theta, phi, n, fibre)) {
            refuse_pole();
            return;
        }
        if (par_new) delete_knot_component(0, "all", 1);
        append_closed(fibre, 0, n);
        return;
    }

    // a fibre for every bead of the knot
    const long long total = static_cast<long long>(n) * number_of_beads;
    if (!check_new_beads_comps_okay(total > INT_MAX ? INT_MAX : static_cast<int>(total), number_of_beads, 1)) return;
    if (number_of_beads < 1) return;
    const int old_beads = number_of_beads;
    copy_location_to_spare_bead_buffer();
    // every fibre is computed before the knot goes, so that a refusal leaves it as it was
    std::vector<Position> fibres;
    fibres.reserve(static_cast<size_t>(total));
    for (int i = 0; i < old_beads; i++) {
        double theta, phi;
        angles_of_point(spare_bead_buffer[i][0], spare_bead_buffer[i][1], spare_bead_buffer[i][2], theta, phi);
        if (!hopf_fibre(theta, phi, n, fibres)) {
            refuse_pole();
            return;
        }
    }
    const int saved_new = par_new;
    par_new = 0;
    delete_knot_component(0, "all", 1);
    for (int i = 0; i < old_beads; i++) append_closed(fibres, static_cast<size_t>(i) * n, n);
    par_new = saved_new;
}

bool constructLine(double a[3], double b[3], int n, double trim) {
    if (n < 2) {
        complain("!line must have at least two beads");
        return false;
    }
    if (trim != 0) {
        const double length = length_segment(a, b);
        if (2 * trim >= length) {
            complain("!value of %f for trim too large", trim);
            return false;
        }
        double along[3];
        sub_vector(along, b, a);
        mult_vector(along, along, trim / length);
        add_vector(a, a, along);
        sub_vector(b, b, along);
    }
    if (!check_new_beads_comps_okay(n, 1, par_new)) return false;
    if (par_new) delete_knot_component(0, "all", 1);
    double step[3];
    sub_vector(step, b, a);
    mult_vector(step, step, 1.0 / (n - 1));
    for (int i = 0; i < n; i++) {
        copy_vector(location[number_of_beads + i], a);
        add_vector(a, a, step);
    }
    add_new_component(n, 0);
    return true;
}

bool constructLine(double a[3], double b[3], int n) { return constructLine(a, b, n, 0); }

bool construceLineEdges(double a[3], double b[3], int edges, double trim) {
    if (edges < 1) {
        complain("!line must have at least one edge");
        return false;
    }
    return constructLine(a, b, edges + 1, trim);
}

void construct_tsp_knot() {
    const int n = number_of_beads;
    if (n < 6) {
        output_it("need more beads\n");
        return;
    }
    std::swap(location, spare_bead_buffer);
    std::vector<char> used(static_cast<size_t>(n), 0);
    copy_vector(location[0], spare_bead_buffer[0]);
    used[0] = 1;
    for (int i = 1; i < n; i++) {
        int best = -1;
        double best_d2 = 0;
        for (int j = 0; j < n; j++) {
            if (used[j]) continue;
            const double d2 = diff_distance_SQ(spare_bead_buffer[j], location[i - 1]);
            if (best < 0 || d2 < best_d2) {
                best = j;
                best_d2 = d2;
            }
        }
        copy_vector(location[i], spare_bead_buffer[best]);
        used[best] = 1;
    }
    par_location_dirty = 1;
    par_dirty = 1;
}
