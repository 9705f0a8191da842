// stats.cpp — sphere piercings and the octant census of the current knot.
#include "invariants/stats.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/files.h"
#include "invariants/data_recording.h"
#include "model/arrays.h"
#include "model/iterators.h"

namespace {
// the state of one `stats pierce` run, read by the cylinder callback
double pierce_r = 1, pierce_R = 1;
int pierce_count = 0;
FILE* pierce_file = nullptr;
// bisection ends long before this; the bound only guards against a degenerate segment
constexpr int bisection_depth_limit = 200;

double norm2(const double* a) { return a[0] * a[0] + a[1] * a[1] + a[2] * a[2]; }

// Both arguments are squared distances from the origin, so they are compared with pierce_R, the
// squared radius. The tests are strict: an end lying exactly on the sphere makes no crossing.
bool crosses(double ra, double rb) { return (pierce_R > ra && rb > pierce_R) || (ra > pierce_R && pierce_R > rb); }

// Catches a segment whose two ends are outside but whose nearest point to the origin is inside.
// The ends are compared squared, the nearest distance plain, hence pierce_R in one test and
// pierce_r in the other.
bool dips_in(const double* a, double ra, const double* b, double rb) {
    const double origin[3] = {0, 0, 0};
    return ra > pierce_R && rb > pierce_R && distance_between_point_and_segment(origin, a, b) < pierce_r;
}

void print_piercings_to(const double* a, double ra, const double* b, double rb, int depth) {
    double m[3];
    for (int k = 0; k < 3; k++) m[k] = 0.5 * (a[k] + b[k]);
    // The tolerance is on squared distances: at radius 10 a difference of 0.0001 is about 0.000005
    // in the radius itself. The midpoint then stands for the piercing.
    if (std::fabs(rb - ra) < 0.0001 && ((ra < pierce_R && pierce_R < rb) || (rb < pierce_R && pierce_R < ra))) {
        fprintf(pierce_file, "%f %f %f\n", m[0], m[1], m[2]);
        return;
    }
    if (depth >= bisection_depth_limit) return;
    const double rm = norm2(m);
    // Each half is tested by itself, so a segment that dips in splits into two crossings and both
    // points get written.
    if (crosses(ra, rm) || dips_in(a, ra, m, rm)) print_piercings_to(a, ra, m, rm, depth + 1);
    if (crosses(rm, rb) || dips_in(b, rb, m, rm)) print_piercings_to(m, rm, b, rb, depth + 1);
}

// With radius 5 the limit is 25: ends at squared distances 16 and 36 count one piercing, while
// ends at 36 and 36 passing 4 from the origin count two.
void statsPierce_aux(int b, int) {
    const double* a = location[b];
    const double* e = location[next_bead[b]];
    const double ra = norm2(a), rb = norm2(e);
    if (crosses(ra, rb)) {
        pierce_count++;
    } else if (dips_in(a, ra, e, rb)) {
        pierce_count += 2;
    } else {
        return;
    }
    if (pierce_file) print_piercings_to(a, ra, e, rb, 0);
}

}  // namespace

void print_piercings(double* a, double ra, double* b, double rb) { print_piercings_to(a, ra, b, rb, 0); }

void statsPierce(double radius, const char* file) {
    pierce_r = radius;
    // The callback receives only bead numbers, so radius, file and count must all be set before
    // for_all_cylinders runs.
    pierce_R = pierce_r * pierce_r;
    pierce_file = nullptr;
    open_file_writes_in_place = 1;  // a recording, read while it grows
    if (file && !open_file(file, "w", &pierce_file)) return;
    open_file_writes_in_place = 0;
    pierce_count = 0;
    for_all_cylinders(statsPierce_aux);
    char line[128];
    snprintf(line, sizeof line, "knot pierces a sphere of radius %f %d time%s\n", pierce_r, pierce_count,
             pierce_count == 1 ? "" : "s");
    output_it(line);
    if (recording_data) data_record('P', pierce_count);
    if (pierce_file) {
        // Buffered points may fail to reach the disk until the close, so success is announced only
        // after it.
        const bool closed = fclose(pierce_file) == 0;
        pierce_file = nullptr;
        if (closed) output_it("intersection locations written to `%s'\n", file);
    }
}

OctantCensus octant_census(double radius) {
    OctantCensus census;
    for (int b = 0; b < number_of_beads; b++) {
        const double* p = location[b];
        if (std::sqrt(norm2(p)) < radius) continue;
        // A bead at (-1, 2, -3) goes to 4 + 0 + 1 = 5; a zero coordinate counts as positive.
        census.count[4 * (p[0] < 0) + 2 * (p[1] < 0) + (p[2] < 0)]++;
        census.total++;
    }
    return census;
}
