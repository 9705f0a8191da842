// simple_constructions.cpp — circles, lines, Hopf fibres and the nearest-neighbour tour.
#include "construct/simple_constructions.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "command/arguments.h"
#include "construct/construct.h"
#include "model/internal_knots.h"
#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"

double line_step[3] = {0, 0, 1};
double line_start[3] = {0, 0, 0};
double line_end[3] = {0, 0, 0};
double line_trim = 0;
int line_smallest = 15;
int line_largest = 15;

namespace {

using Position = std::array<double, 3>;

// the centre of arguments 3 to 5, or the cell of a grid when argument 3 is "grid"
void unknot_centre(char words[][command_word_size], int* ints, double* reals, double centre[3]) {
    if (!scom(words[3], "grid")) {
        set_vector(centre, reals[2], reals[3], reals[4]);
        return;
    }
    const int size = ints[3];
    const int index = ints[4];
    if (size == 0) {
        complain("!can't have a grid size of 0");
        zero_vector(centre);
        return;
    }
    // in 64 bits: the smallest int divided by -1 has no int quotient
    const long long s = size, k = index;
    const double half = (s - 1) / 2.0;
    set_vector(centre, static_cast<double>(k % s) - half, static_cast<double>(k / s) - half, 0);
}

// the circle's plane from its normal; a zero normal leaves both frame vectors zero
void frame_from_normal(double normal[3], double e1[3], double e2[3]) {
    normalize_vector(normal, normal);
    make_orthonormal_triad(e1, e2, normal);
}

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

}  // namespace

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

void construct_unknot2(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    int n = npar >= 1 ? ints[0] : par_Ntorus;
    const double radius = npar >= 2 ? reals[1] : par_Rtorus;
    double e1[3] = {1, 0, 0}, e2[3] = {0, 1, 0}, centre[3] = {0, 0, 0};
    double normal[3];
    if (npar == 5) {
        set_vector(normal, reals[2], reals[3], reals[4]);
        frame_from_normal(normal, e1, e2);
    } else if (npar == 8) {
        unknot_centre(words, ints, reals, centre);
        set_vector(normal, reals[5], reals[6], reals[7]);
        frame_from_normal(normal, e1, e2);
    } else if (npar == 6 && scom(words[6], "random")) {
        unknot_centre(words, ints, reals, centre);
        random_unit_vector(normal);
        frame_from_normal(normal, e1, e2);
    }
    if (n < 0) {
        n = saturating_negate(n);
        negate_vector(e2);
    }
    if (n < 3) n = par_Ntorus;
    construct_unknot(n, radius, e1, e2, centre);
    resetMetas();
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

void unknot_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    construct_unknot2(words, ints, reals, types, npar);
}

void hopf_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    construct_hopf_unknot(reals[0], reals[1], reals[2], npar);
}

void tsp_command(char[][command_word_size], int*, double*, unsigned char*, int) { construct_tsp_knot(); }

void line_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    const bool first_is_word = npar >= 1 && types[0] == PAR_WORD;
    if (first_is_word && scom(words[1], "number")) {
        if (npar == 2 && types[1] == PAR_INT)
            line_smallest = line_largest = ints[1];
        else
            complain("!expecting an integer for number of beads:\nline number NBEADS");
        return;
    }
    if (first_is_word && scom(words[1], "direction")) {
        if (npar == 4 && checkParTypes(types, 1, 3, npar, PAR_INT | PAR_REAL))
            set_vector(line_step, reals[1], reals[2], reals[3]);
        else
            complain("!expecting three coordinate values:\nline direction XDIR YDIR ZDIR");
        return;
    }
    if (npar == 0) {
        const double origin[3] = {0, 0, 0};
        line_from(origin);
        return;
    }
    if (npar == 3 && checkParTypes(types, 0, 2, npar, PAR_INT | PAR_REAL)) {
        line_from(reals);
        return;
    }
    if (npar == 6 && checkParTypes(types, 0, 5, npar, PAR_INT | PAR_REAL)) {
        double a[3] = {reals[0], reals[1], reals[2]};
        double b[3] = {reals[3], reals[4], reals[5]};
        constructLine(a, b, line_bead_count());
        return;
    }

    // keywords; argument k is words[k], its value at index k - 1
    bool from = false, to = false, incr = false, error = false;
    int k = 1;
    // true when the count arguments after the keyword at k are numbers
    auto numbers_follow = [&](int count) {
        return k + count <= npar && checkParTypes(types, k, k + count - 1, npar, PAR_INT | PAR_REAL);
    };
    while (k <= npar) {
        if (types[k - 1] != PAR_WORD) {
            error = true;
            break;
        }
        const char* word = words[k];
        if (scom(word, "from") || scom(word, "to") || scom(word, "incr")) {
            if (!numbers_follow(3)) {
                error = true;
                break;
            }
            double* target = scom(word, "from") ? line_start : scom(word, "to") ? line_end : line_step;
            (target == line_start ? from : target == line_end ? to : incr) = true;
            set_vector(target, reals[k], reals[k + 1], reals[k + 2]);
            k += 4;
        } else if (scom(word, "beads") || scom(word, "edges")) {
            if (!(k + 1 <= npar && types[k] == PAR_INT)) {
                error = true;
                break;
            }
            int low = ints[k], high = ints[k];
            int used = 2;
            if (k + 2 <= npar && types[k + 1] == PAR_INT) {
                low = std::min(ints[k], ints[k + 1]);
                high = std::max(ints[k], ints[k + 1]);
                used = 3;
            }
            // edges count one bead more; a count beyond the int range stays at its end
            if (scom(word, "edges")) {
                low = saturating_add(low, 1);
                high = saturating_add(high, 1);
            }
            line_smallest = low;
            line_largest = high;
            // straight to standard output, not through the console: it is not recorded or captured
            printf("beads from %d to %d\n", low, high);
            fflush(stdout);
            k += used;
        } else if (scom(word, "trim")) {
            if (!numbers_follow(1)) {
                error = true;
                break;
            }
            line_trim = reals[k];
            k += 2;
        } else {
            k++;
        }
    }
    if (error) complain("!incorrect use of command");
    if (from && to && incr) {
        complain("!can't set from, to and incr at once");
        return;
    }
    if (from && to) constructLine(line_start, line_end, line_bead_count(), line_trim);
}
