// safety.cpp — the tests that keep cylinders from passing through one another, the safe deletion of a
// bead, the `safe` report and the `pairs` command with its histogram of cylinder distances.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dynamics/pair_forces.h"
#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/relaxation_hooks.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/iterators.h"

// Measures the segment from a bead's trial position to a neighbour against the knot's cylinders
// and rejects it at the first one nearer than par_close. One predicate serves both the plain scan
// and the grid search, so the two differ only in which cylinders they look at. Bead deletion runs
// the same test while it slides the bead towards the midpoint of its neighbours, and only then
// closes up the bead arrays. The histogram keeps its state in the globals below and must be set up
// before distances are counted and posted.
int distance_histogram_N_bins = 0;
// After distance_histogram_init this holds the reciprocal of the bin width, so that counting
// multiplies: a width of 0.5 is stored as 2.
double distance_histogram_bin_size = 1.0;
int* distance_histogram_count = nullptr;
double distance_histogram_max = 0.0;

namespace {
// the bead a cylinder that starts at b runs to
inline int cylinder_end(int b, int c) { return b < links[c].last ? b + 1 : links[c].first; }

// The double remainder keeps the index within 0 to 5 even for a negative c; components 1 and 7
// share an entry.
inline bool self_tested(int c) { return self_avoiding[((c % 6) + 6) % 6] != 0; }

// the test of one cylinder i of component k against the trial segment of bead b (with neighbour nb, in c)
inline bool too_close(const double trial[3], int b, int nb, int c, int i, int k) {
    const int j = cylinder_end(i, k);
    if (k == c) {
        if (!self_tested(c)) return false;
        // the new segment shares its ends with the cylinders of b and nb
        if (i == b || i == nb || j == b || j == nb) return false;
    }
    double a[3], q[3];
    // The comparison is strict, so a distance of exactly par_close passes. Only b is tried
    // elsewhere; nb and the tested cylinder stay where location has them.
    return par_close > fast_distance_between(trial, location[nb], location[i], location[j], a, q);
}

// the grid of check_if_safe (the step's moves have their own)
CylinderGrid safe_grid;

// check_test_location through a grid built over the present cylinders with a large enough margin
int check_test_location_in(CylinderGrid& grid, const double trial[3], int b, int nb, int c) {
    return grid.any(trial, location[nb], [&](int i, int k) { return too_close(trial, b, nb, c, i, k); }) ? 0 : 1;
}

template <class Test>
int check_if_safe_with(Test&& test) {
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        if (l.closed) {
            for (int b = l.first; b <= l.last; b++)
                if (!test(b, next_bead[b], c) || !test(b, prev_bead[b], c)) return 0;
        } else {
            if (!test(l.first, next_bead[l.first], c) || !test(l.last, prev_bead[l.last], c)) return 0;
            for (int b = next_bead[l.first]; b <= prev_bead[l.last] && b > l.first; b++)
                if (!test(b, next_bead[b], c) || !test(b, prev_bead[b], c)) return 0;
        }
    }
    return 1;
}
}  // namespace

int check_test_location(const double trial[3], int b, int nb, int c) {
    for (int k = 0; k < number_of_components; k++) {
        if (k == c && !self_tested(c)) continue;
        const FilamentC& r = links[k];
        // The last bead of an open component starts no cylinder: beads 5 to 9 give cylinders 5 to
        // 8.
        const int end = r.closed ? r.last : r.last - 1;
        for (int i = r.first; i <= end; i++)
            if (too_close(trial, b, nb, c, i, k)) return 0;
    }
    return 1;
}

// the grid of the relaxation's move; exported for the step
int check_test_location_grid(const double trial[3], int b, int nb, int c) {
    return check_test_location_in(relaxation_cylinder_grid, trial, b, nb, c);
}

int check_if_safe_reference() {
    return check_if_safe_with([](int b, int nb, int c) { return check_test_location(location[b], b, nb, c); });
}

int check_if_safe() {
    if (!prev_bead || !next_bead) return check_if_safe_reference();
    // Slightly wider than par_close, so that rounding in the grid cannot drop a cylinder that the
    // exact test would reject.
    const double margin = par_close * (1 + 1e-12) + 1e-9;
    if (!relax_use_fast_path || !std::isfinite(margin) || !safe_grid.build(margin)) return check_if_safe_reference();
    return check_if_safe_with(
        [](int b, int nb, int c) { return check_test_location_in(safe_grid, location[b], b, nb, c); });
}

bool BoundingSphere::intersects(const BoundingSphere& other) const {
    return radius + other.radius > distanceBetween(centre, other.centre);
}

// Each component gets a sphere about the mean of its beads, reaching to the farthest one. A result
// of 1 means no two spheres overlap; 0 says only that two spheres do, and the components
// themselves may still be apart.
int check_if_componentsSeparated() {
    const int n = number_of_components;
    if (n <= 1) return 1;
    std::vector<BoundingSphere> spheres(static_cast<size_t>(n));
    for (int c = 0; c < n; c++) {
        const int first = links[c].first, last = links[c].last;
        if (last < first) continue;
        BoundingSphere& s = spheres[static_cast<size_t>(c)];
        for (int b = first; b <= last; b++)
            for (int k = 0; k < 3; k++) s.centre[k] += location[b][k];
        for (double& x : s.centre) x /= last - first + 1;
        for (int b = first; b <= last; b++) s.radius = std::max(s.radius, distanceBetween(location[b], s.centre));
    }
    for (size_t i = 0; i < spheres.size(); i++)
        for (size_t j = i + 1; j < spheres.size(); j++)
            if (spheres[i].intersects(spheres[j])) return 0;
    return 1;
}

// ---- the distance histogram

int distance_histogram_init(int bins, int flag, double size) {
    // The flag tells how much was given: below 1 neither value counts and 10 bins are used, 1
    // takes bins alone, 2 takes bins and size.
    if (flag < 1) bins = 10;
    if (bins < 3) bins = 2;
    if (flag != 2) size = par_close;
    if (!(size > 0)) {
        complain("!Bad value of %f for bin size.", size);
        return 0;
    }
    if (bins > 10000) {
        complain("!Too many bins.");
        return 0;
    }
    free(distance_histogram_count);
    // One bin more than asked for collects the distances beyond the range; calloc makes each
    // set-up start from zero counts.
    distance_histogram_count = static_cast<int*>(calloc(static_cast<size_t>(bins) + 1, sizeof(int)));
    if (!distance_histogram_count) {
        distance_histogram_N_bins = 0;
        complain("!Can't get memory!!");
        return 0;
    }
    distance_histogram_N_bins = bins;
    char line[120];
    snprintf(line, sizeof line, "Using %d + 1 bins of size %f.\n", bins, size);
    output_it(line);
    distance_histogram_max = bins * size;
    distance_histogram_bin_size = 1.0 / size;
    return 1;
}

void distance_histogram(int b1, int c1, int b2, int c2) {
    if (!distance_histogram_count) return;
    double a[3], b[3];
    const double d = distance_between(location[b1], location[cylinder_end(b1, c1)], location[b2],
                                      location[cylinder_end(b2, c2)], a, b);
    // The bin stays a double until it is checked, since casting a huge value or a NaN to int is
    // undefined; those land in the last bin. With bins of 0.5 a distance of 1.3 gives 2.6, hence
    // bin 2.
    const double bin = std::trunc(d * distance_histogram_bin_size);
    const int N = distance_histogram_N_bins;
    distance_histogram_count[bin < N && bin >= 0 ? static_cast<int>(bin) : N]++;
}

void distance_histogram_post() {
    if (!distance_histogram_count) return;
    for (int i = 0; i <= distance_histogram_N_bins; i++) output_it("%d ", distance_histogram_count[i]);
    output_it("\n");
}

void all_cylinder_pairs(const char* word, int number, int nargs, double size) {
    if (scom(word, "list")) {
        for_all_pairs_of_non_adjacent_cylinders(print_cylinder_pairs);
    } else if (scom(word, "nonadj")) {
        print_cylinder_pairs_only_next_to = number;
        output_it("Cylinder %d is non-adjacent to:\n", number);
        for_all_pairs_of_non_adjacent_cylinders(print_cylinder_pairs_nt);
    } else if (scom(word, "dhist")) {
        // A nargs of 3 becomes flag 2, so number and size are both used; 2 uses number alone, 1
        // neither.
        if (!distance_histogram_init(number, nargs - 1, size)) return;
        cylinders::each_non_adjacent_pair([](int b1, int c1, int b2, int c2) { distance_histogram(b1, c1, b2, c2); });
        distance_histogram_post();
    } else {
        complain("!Unknown option (choose from: list nonadj dhist");
    }
}

// ---- deletion

int move_bead_to_base(int b, int c) {
    // Slides b towards the midpoint of its neighbours, testing both its segments after each step.
    // On 0 the bead is back where it was; on 1 it stays where the slide ended, which suits
    // delete_bead because the slot is given up anyway. Both neighbours must exist, so delete_bead
    // keeps open ends away from here.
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
        // The bound lets the slide run past the midpoint by up to one step: with L 1 and a step of
        // 0.4 it takes three steps, to 1.2. The midpoint itself is therefore tested after the
        // loop.
        for (int s = 1; s * par_max_mag_dr <= L + par_max_mag_dr; s++) {
            par_location_dirty = 1;
            par_dirty = 1;
            for (int k = 0; k < 3; k++) location[b][k] += step[k];
            if (!check_test_location(location[b], b, nb, c) || !check_test_location(location[b], b, pb, c))
                return put_back();
            if (par_animate_algorithms) draw_everything_now();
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
    // The difference is one less than the bead count, so with par_dbmin 3 a component of 3 beads
    // is refused and one of 4 may lose a bead.
    if (r.last - r.first < par_dbmin) return 0;
    const bool open_end = !r.closed && (b == r.first || b == r.last);
    if (!skipSlide && !open_end && !move_bead_to_base(b, c)) return 0;

    // every per-bead value that belongs to a bead moves down with it, so that r-masses, velocities and
    // glued marks stay on their beads
    for (int i = b; i < number_of_beads - 1; i++) {
        for (int k = 0; k < 3; k++) {
            location[i][k] = location[i + 1][k];
            velocity[i][k] = velocity[i + 1][k];
        }
        mass[i] = mass[i + 1];
        if (cluster) cluster[i] = cluster[i + 1];
    }
    if (cluster && number_of_beads - 1 >= 0) cluster[number_of_beads - 1] = 0;
    // the anchors were taken bead by bead: take them again
    anchors_currently_set = 0;
    r.last--;
    // Components lie one after another in the bead arrays, so those behind c shift down by one: 0
    // to 9 and 10 to 19 become 0 to 8 and 9 to 18 when bead 4 goes.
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

