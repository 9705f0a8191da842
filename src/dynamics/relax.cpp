// relax.cpp — the relaxation of the knot.
#include "dynamics/relax.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "command/console.h"
#include "command/parameters.h"
#include "foundation/complain.h"
#include "foundation/distances.h"
#include "foundation/vectors.h"
#include "model/iterators.h"
#include "model/arrays.h"

int number_frozen = 0;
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

int which_component(int b) {
    for (int c = 0; c < number_of_components; c++)
        if (links[c].last >= b) return c;
    return 0;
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

double shortest_distance() {
    double shortest = 1e18;
    cylinders::each_non_adjacent_pair([&](int b1, int c1, int b2, int c2) {
        double a[3], b[3];
        shortest = std::min(shortest, distance_between(location[b1], location[cylinder_end(b1, c1)], location[b2],
                                                       location[cylinder_end(b2, c2)], a, b));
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

void all_cylinder_pairs(char words[][260], int* ints, double* reals, unsigned char*, int npar) {
    all_cylinder_pairs(npar >= 1 ? words[1] : "", npar >= 2 ? ints[1] : 0, npar, npar >= 3 ? reals[2] : 0.0);
}
