// relax.cpp — the relaxation of the knot.
#include "dynamics/relax.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/common_utilities.h"
#include "foundation/registry.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "files/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/distances.h"
#include "foundation/vectors.h"
#include "model/iterators.h"
#include "model/arrays.h"

int number_frozen = 0;

namespace {
// frozen beads are beads of the knot that was frozen
void forget_frozen_beads() { number_frozen = 0; }
// registered as the program is loaded: no new knot can come before it
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(forget_frozen_beads), true);
}  // namespace
int running_simulation = 0;
bool save_rmasses = false;
int rmasses_on = 0;
int rmasses_jitter = 0;

// The force type, the collision constraint, the self-avoidance flags and the bead limit join with the
// forces; the named parameters among the defaults are set here.
void initialize_dynamics() {
    par_electric_force_power = 5;
    par_charge = 15;
    par_time_increment = 15;
    par_hooke = 1;
}

void set_rmasses_by_bead(int from, int to, double value) {
    // the arrays keep spare slots past the last bead, so number_of_beads itself is a valid index
    from = std::clamp(from, 0, number_of_beads);
    to = std::clamp(to, 0, number_of_beads);
    if (from > to) std::swap(from, to);
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "setting rmasses of beads #%d to #%d to %f\n", from, to, value);
        output_it(output_buffer);
    }
    if (!mass) return;
    for (int b = from; b <= to; b++) mass[b] = value;
}

namespace {
// the bead a cylinder that starts at b runs to
int cylinder_end(int b, int c) { return b < links[c].last ? b + 1 : links[c].first; }
}  // namespace

int check_if_safe() {
    bool safe = true;
    cylinders::each_non_adjacent_pair([&](int b1, int c1, int b2, int c2) {
        if (!safe) return;
        double a[3], b[3];
        if (distance_between(location[b1], location[cylinder_end(b1, c1)], location[b2], location[cylinder_end(b2, c2)],
                             a, b) < par_close)
            safe = false;
    });
    return safe ? 1 : 0;
}

int shortest_distance_pair[2] = {-1, -1};

double shortest_distance() {
    double shortest = 1e18;
    shortest_distance_pair[0] = shortest_distance_pair[1] = -1;
    cylinders::each_non_adjacent_pair([&](int b1, int c1, int b2, int c2) {
        double a[3], b[3];
        const double d = distance_between(location[b1], location[cylinder_end(b1, c1)], location[b2],
                                          location[cylinder_end(b2, c2)], a, b);
        if (d < shortest) {
            shortest = d;
            shortest_distance_pair[0] = b1;
            shortest_distance_pair[1] = b2;
        }
    });
    return shortest;
}

int check_if_componentsSeparated() {
    const int n = number_of_components;
    if (n <= 1) return 1;
    struct Sphere {
        double centre[3] = {0.0, 0.0, 0.0};
        double radius = 0.0;
    };
    std::vector<Sphere> spheres(static_cast<size_t>(n));
    for (int c = 0; c < n; c++) {
        const int first = links[c].first, last = links[c].last;
        if (last < first) continue;
        Sphere& s = spheres[static_cast<size_t>(c)];
        for (int b = first; b <= last; b++)
            for (int k = 0; k < 3; k++) s.centre[k] += location[b][k];
        for (double& x : s.centre) x /= last - first + 1;
        for (int b = first; b <= last; b++) s.radius = std::max(s.radius, distanceBetween(location[b], s.centre));
    }
    for (size_t i = 0; i < spheres.size(); i++)
        for (size_t j = i + 1; j < spheres.size(); j++)
            if (distanceBetween(spheres[i].centre, spheres[j].centre) <= spheres[i].radius + spheres[j].radius)
                return 0;
    return 1;
}

namespace {
// the histogram form of `pairs`
void cylinder_distance_histogram(int bins, int nargs, double size) {
    if (nargs < 2) bins = 10;
    if (bins < 3) bins = 2;
    if (bins > 10000) {
        complain("!Too many bins.");
        return;
    }
    if (nargs < 3) size = par_close;
    if (size <= 0) {
        complain("!Bad value of %f for bin size.", size);
        return;
    }
    char line[120];
    snprintf(line, sizeof line, "Using %d + 1 bins of size %f.\n", bins, size);
    output_it(line);
    std::vector<int> counts(static_cast<size_t>(bins) + 1, 0);
    cylinders::each_non_adjacent_pair([&](int b1, int c1, int b2, int c2) {
        double a[3], b[3];
        const double d = distance_between(location[b1], location[cylinder_end(b1, c1)], location[b2],
                                          location[cylinder_end(b2, c2)], a, b);
        const double bin = std::trunc(d / size);
        counts[bin < bins ? static_cast<size_t>(bin) : static_cast<size_t>(bins)]++;
    });
    for (int count : counts) output_it("%d ", count);
    output_it("\n");
}
}  // namespace

void all_cylinder_pairs(const char* word, int number, int nargs, double size) {
    if (strcmp(word, "list") == 0) {
        for_all_pairs_of_non_adjacent_cylinders(print_cylinder_pairs);
    } else if (strcmp(word, "nonadj") == 0) {
        print_cylinder_pairs_only_next_to = number;
        output_it("Cylinder %d is non-adjacent to:\n", number);
        for_all_pairs_of_non_adjacent_cylinders(print_cylinder_pairs_nt);
    } else if (strcmp(word, "dhist") == 0) {
        cylinder_distance_histogram(number, nargs, size);
    } else {
        complain("!Unknown option (choose from: list nonadj dhist");
    }
}

void all_cylinder_pairs(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    all_cylinder_pairs(npar >= 1 ? words[1] : "", npar >= 2 ? ints[1] : 0, npar, npar >= 3 ? reals[2] : 0.0);
}

int check_test_location(const double trial[3], int b, int nb, int c) {
    double a[3], q[3];
    for (int k = 0; k < number_of_components; k++) {
        const FilamentC& r = links[k];
        const int end = r.closed ? r.last : r.last - 1;
        for (int i = r.first; i <= end; i++) {
            const int j = cylinder_end(i, k);
            // the new segment shares its ends with the cylinders of b and nb
            if (k == c && (i == b || i == nb || j == b || j == nb)) continue;
            if (par_close > fast_distance_between(trial, location[nb], location[i], location[j], a, q)) return 0;
        }
    }
    return 1;
}

int move_bead_to_base(int b, int c) {
    const int nb = next_bead[b], pb = prev_bead[b];
    double p0[3], m[3], step[3];
    for (int k = 0; k < 3; k++) {
        p0[k] = location[b][k];
        m[k] = 0.5 * (location[nb][k] + location[pb][k]);
    }
    const double L = distanceBetween(m, p0);
    auto put_back = [&] {
        for (int k = 0; k < 3; k++) location[b][k] = p0[k];
        return 0;
    };
    if (L > 0 && par_max_mag_dr > 0) {
        for (int k = 0; k < 3; k++) step[k] = (m[k] - p0[k]) * par_max_mag_dr / L;
        for (int s = 1; s * par_max_mag_dr <= L + par_max_mag_dr; s++) {
            par_location_dirty = 1;
            par_dirty = 1;
            for (int k = 0; k < 3; k++) location[b][k] += step[k];
            if (!check_test_location(location[b], b, nb, c) || !check_test_location(location[b], b, pb, c))
                return put_back();
        }
    }
    if (check_test_location(m, b, nb, c) && check_test_location(m, b, pb, c)) return 1;
    return put_back();
}

int delete_bead(int b, bool skipSlide) {
    if (b < 0 || b >= number_of_beads) return 0;
    if (par_graph_mode || !prev_bead || !next_bead) {
        complain("!beads cannot be deleted in graph mode");
        return 0;
    }
    saveForUndo();
    const int c = which_component(b);
    if (par_debug_mode) fprintf(stderr, "Trying to delete bead #%d.\n", b);
    FilamentC& r = links[c];
    if (r.last - r.first < par_dbmin) return 0;
    const bool open_end = !r.closed && (b == r.first || b == r.last);
    if (!skipSlide && !open_end && !move_bead_to_base(b, c)) return 0;

    for (int i = b; i < number_of_beads - 1; i++)
        for (int k = 0; k < 3; k++) location[i][k] = location[i + 1][k];
    if (rmasses_on)
        for (int i = b; i < number_of_beads - 1; i++) {
            mass[i] = mass[i + 1];
            for (int k = 0; k < 3; k++) velocity[i][k] = velocity[i + 1][k];
        }
    r.last--;
    for (int k = c + 1; k < number_of_components; k++) {
        links[k].first--;
        links[k].last--;
    }
    number_of_beads--;
    fix_next_prev_numbering();
    par_location_dirty = 1;
    par_dirty = 1;
    return 1;
}

int delete_bead(int b) { return delete_bead(b, false); }

// The relaxation step comes with its drivers; program modes 1 and 13 already install these.
void relax_knot() {}
void relax_knot_limit_fps() {}
