// dla.cpp — diffusion-limited aggregation. The midpoints of the segments are kept in a spatial hash of
// cells as wide as the prefilter distance, so a contact test looks at 27 cells instead of every segment.
#include "workbench/dla.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "foundation/distances.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/iterators.h"

// The hash below stores indices into this list, so code that appends to it or clears it must
// update cells as well. dla_add_segment, dla_seed_clear and rebuild_hash keep the two in step.
std::vector<DlaSegment> dla_segments;
int dla_num_segments = 0, dla_num_points = 0;
double dla_R = 0, dla_threshold = 0.1, dla_threshold_sq = 0.01, dla_stepsize = 0.05, dla_stepsize_sq = 0.0025;
bool dla_2d = false, dla_draw_luxo = false;
int dla_show = 0;

namespace {
std::vector<std::array<double, 3>> points;
double prefilter_sq = 0.0225;

// the hash: cell key -> segment indices in list order
std::unordered_map<uint64_t, std::vector<int>> cells;
double cell_size = 0.15;

// Rounds down, so -0.01 falls in cell -1. A plain cast would merge the cells on both sides of zero
// into one of double width.
int64_t cell_of(double x) { return int64_t(std::floor(x / cell_size)); }
uint64_t key(int64_t i, int64_t j, int64_t k) {
    // Each index keeps its low 21 bits, so cells 2097152 apart share a key. That only puts far
    // segments in a bucket, and the distance test in dla_candidates drops them.
    return (uint64_t(i & 0x1fffff) << 42) | (uint64_t(j & 0x1fffff) << 21) | uint64_t(k & 0x1fffff);
}
void hash_segment(int s) {
    const double* m = dla_segments[size_t(s)].mid;
    cells[key(cell_of(m[0]), cell_of(m[1]), cell_of(m[2]))].push_back(s);
}
void rebuild_hash() {
    cells.clear();
    cell_size = std::sqrt(prefilter_sq);
    // Keeps cell_of from dividing by zero when the threshold is 0; the negated test catches NaN as
    // well.
    if (!(cell_size > 0)) cell_size = 1e-9;
    for (int s = 0; s < int(dla_segments.size()); s++) hash_segment(s);
}

void add_cylinder(int b, int) {
    dla_add_segment(location[b], location[next_bead[b]], -1);
}
}  // namespace

void dla_init(bool verbose) {
    dla_segments.clear();
    points.clear();
    dla_num_segments = dla_num_points = 0;
    dla_R = 0;
    dla_2d = false;
    // Comes after the segments are cleared, so the rebuild inside it leaves the hash empty.
    dla_set_threshold(0.1);
    dla_set_stepsize(0.05);
    if (verbose) {
        print_formatted("DLA threshold is %f\n", dla_threshold);
        print_formatted("DLA stepsize is %f\n", dla_stepsize);
    }
}

void dla_set_threshold(double t) {
    dla_threshold = t;
    dla_threshold_sq = t * t;
    // The prefilter reaches 1.5 thresholds from a midpoint. A segment added by dla_contact is
    // shorter than the threshold, say 0.1, so its ends lie within 0.05 of its midpoint, and a
    // walker closer to it than 0.1 is within 0.15 of that midpoint.
    prefilter_sq = 2.25 * dla_threshold_sq;
    rebuild_hash();
}

void dla_set_stepsize(double s) {
    dla_stepsize = s;
    dla_stepsize_sq = s * s;
}

void dla_add_segment(const double a[3], const double b[3], int parent) {
    DlaSegment s;
    copy_vector(s.a, a);
    copy_vector(s.b, b);
    midpoint(s.mid, a, b);
    s.parent = parent;
    // Parentless segments are generation 0. A parent must already be in the list; its index is not
    // checked.
    s.generation = parent >= 0 ? dla_segments[size_t(parent)].generation + 1 : 0;
    // The largest midpoint distance from the origin. It sets where walkers are launched and which
    // ones dla_compact recalls.
    dla_R = std::max(dla_R, magnitude(s.mid));
    dla_segments.push_back(s);
    hash_segment(int(dla_segments.size()) - 1);
    dla_num_segments = int(dla_segments.size());
    par_dirty = 1;
}

bool dla_seed_knot() {
    if (number_of_beads <= 0) {
        complain("!nothing to use for seed");
        return false;
    }
    // Adds to the segments already present; dla_seed_clear is what empties the list.
    for_all_cylinders(add_cylinder);
    dla_show = 1;
    return true;
}

void dla_seed_clear() {
    dla_segments.clear();
    cells.clear();
    dla_num_segments = 0;
    dla_R = 0;
}

void dla_add_point(const double p[3]) {
    points.push_back({p[0], p[1], p[2]});
    dla_num_points = int(points.size());
}

// The pointer goes into the vector, so a later dla_add_point may invalidate it.
const double* dla_point(int i) { return points[size_t(i)].data(); }

bool dla_point_knot() {
    if (number_of_beads <= 0) {
        complain("!nothing to use for points");
        return false;
    }
    for (int b = 0; b < number_of_beads; b++) dla_add_point(location[b]);
    dla_show = 1;
    return true;
}

void dla_point_clear() {
    points.clear();
    dla_num_points = 0;
}

void dla_reset_point(double p[3]) {
    random_unit_vector(p);
    if (dla_2d) p[2] = 0;
    // While dla_R is 0, as before any segment exists, the walker lands on the origin.
    for (int k = 0; k < 3; k++) p[k] *= 1.08 * dla_R;
}

void dla_candidates_plain(const double p[3], std::vector<int>& out) {
    out.clear();
    for (int s = 0; s < int(dla_segments.size()); s++)
        if (diff_distance_SQ(p, dla_segments[size_t(s)].mid) < prefilter_sq) out.push_back(s);
}

void dla_candidates(const double p[3], std::vector<int>& out) {
    out.clear();
    const int64_t ci = cell_of(p[0]), cj = cell_of(p[1]), ck = cell_of(p[2]);
    // A midpoint less than one cell width from p lies at most one cell away on each axis, so these
    // 27 cells hold every candidate.
    for (int64_t i = ci - 1; i <= ci + 1; i++)
        for (int64_t j = cj - 1; j <= cj + 1; j++)
            for (int64_t k = ck - 1; k <= ck + 1; k++) {
                auto it = cells.find(key(i, j, k));
                if (it == cells.end()) continue;
                for (int s : it->second)
                    if (diff_distance_SQ(p, dla_segments[size_t(s)].mid) < prefilter_sq) out.push_back(s);
            }
    // visited in list order, as the plain scan visits them
    std::sort(out.begin(), out.end());
}

bool dla_contact(int i) {
    // Static to reuse its storage between walker steps, so two threads must not run this at once.
    static std::vector<int> candidates;
    double* p = points[size_t(i)].data();
    dla_candidates(p, candidates);
    double best = 1e19, contact[3] = {0, 0, 0};
    for (int s : candidates) {
        double q[3];
        const double d = distance_between_point_and_segment(q, p, dla_segments[size_t(s)].a, dla_segments[size_t(s)].b);
        // The strict comparison lets the first of equally near segments win, which is why the
        // candidates must come sorted.
        if (d < dla_threshold && d < best) {
            best = d;
            copy_vector(contact, q);
        }
    }
    if (best > dla_threshold) return false;
    // Must precede the relaunch, which overwrites p. Adding a segment leaves points alone, so p
    // stays valid.
    dla_add_segment(contact, p, -1);
    dla_reset_point(p);
    return true;
}

void dla_step(int n) {
    // the run stops at the interrupt: asked before the first step and once in so many walker steps
    constexpr unsigned steps_between_looks = 1024;
    // Counts across walkers and rounds: with 100 walkers the interrupt is looked at about every
    // ten rounds.
    unsigned steps = 0;
    // without walkers a run does nothing
    for (int r = 0; r < n && !points.empty(); r++)
        for (int i = 0; i < int(points.size()); i++, steps++) {
            if (steps % steps_between_looks == 0 && stop_requested()) {
                par_dirty = 0;
                return;
            }
            double d[3];
            random_unit_vector(d);
            if (dla_2d) d[2] = 0;
            const double s = dla_stepsize * rand_uniform();
            double* p = points[size_t(i)].data();
            for (int k = 0; k < 3; k++) p[k] += s * d[k];
            dla_contact(i);
        }
    par_dirty = 0;
}

void dla_compact() {
    // Measured against dla_R, not the launch radius of 1.08 times it, so a walker just relaunched
    // can be drawn again.
    for (auto& p : points)
        if (magnitude(p.data()) > dla_R) dla_reset_point(p.data());
}
