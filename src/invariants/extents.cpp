// extents.cpp — extents, centres, spreads and their commands.
#include "invariants/extents.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/iterators.h"

namespace {
// Measures where the current link lies from the bead positions in location and the bead ranges in
// links, keeping nothing between calls. Centres are plain bead means, and radii are compared as
// squares with one root at the end where possible. The find_component functions pass their index
// through this check first, which also rejects an empty or out-of-range bead range, and then leave
// their outputs untouched. The whole-link functions write zeros when there is nothing to measure.
bool valid_component(int c) {
    if (c < 0 || c >= number_of_components) return false;
    const FilamentC& l = links[c];
    return l.first >= 0 && l.last >= l.first && l.last < number_of_beads;
}

}  // namespace

void find_link_extent(double max[3], double min[3]) {
    if (number_of_beads < 1) {
        zero_vector(max);
        zero_vector(min);
        return;
    }
    // Starting from a real bead keeps the box right wherever the link lies; a start at zero would
    // always include the origin.
    copy_vector(max, location[0]);
    copy_vector(min, location[0]);
    for (int b = 1; b < number_of_beads; b++) {
        max_vector(max, max, location[b]);
        min_vector(min, min, location[b]);
    }
}

void find_link_extent(double& outer, double& inner) {
    double extent_min_sq = 1e19, extent_max_sq = -108.0;
    bool any = false;
    const double origin[3] = {0, 0, 0};
    cylinders::each_cylinder([&](int b, int c) {
        // The last bead of a component is joined to its first, closing the ring.
        const int n = b < links[c].last ? b + 1 : links[c].first;
        const double a_sq = magnitude_SQ(location[b]), b_sq = magnitude_SQ(location[n]);
        // The nearest point may lie inside a cylinder, the farthest is at an end. Ends (−3, 4, 0)
        // and (3, 4, 0) are both 5 from the origin but the segment passes at 4, giving outer 5 and
        // inner 4.
        const double s = distance_between_point_and_segment(origin, location[b], location[n]);
        const double s_sq = s * s;
        extent_min_sq = std::fmin(extent_min_sq, std::fmin(s_sq, std::fmin(a_sq, b_sq)));
        extent_max_sq = std::fmax(extent_max_sq, std::fmax(s_sq, std::fmax(a_sq, b_sq)));
        any = true;
    });
    if (!any) {  // the start values are no radii: a knot without cylinders spreads nowhere
        outer = inner = 0;
        return;
    }
    outer = std::sqrt(extent_max_sq);
    inner = std::sqrt(extent_min_sq);
}

// The height z plays no part: beads (3, 4, 9) and (1, 0, 0) give 5 and 1. Without beads both
// results are 0.
void find_link_extent_in_r_cylindrical(double* rmax, double* rmin) {
    double hi = 0, lo = 0;
    if (number_of_beads > 0) hi = lo = std::hypot(location[0][0], location[0][1]);
    for (int b = 1; b < number_of_beads; b++) {
        const double r = std::hypot(location[b][0], location[b][1]);
        if (r > hi) hi = r;
        if (r < lo) lo = r;
    }
    if (rmax) *rmax = hi;
    if (rmin) *rmin = lo;
}

void find_link_extent2(double max[3], double min[3], double centre[3], double* radius) {
    if (number_of_beads < 1) {
        zero_vector(max);
        zero_vector(min);
        zero_vector(centre);
        if (radius) *radius = 0;
        return;
    }
    find_link_extent(max, min);
    double sum[3] = {0, 0, 0};
    for (int b = 0; b < number_of_beads; b++) add_vector(sum, sum, location[b]);
    mult_vector(centre, sum, 1.0 / number_of_beads);
    // The radius needs a second pass, since the centre is known only after the first. Beads at x =
    // 0, 0 and 3 have centre 1 and radius 2, not the box's half width 1.5.
    if (!radius) return;
    double largest = 0;
    for (int b = 0; b < number_of_beads; b++) largest = std::fmax(largest, diff_distance_SQ(location[b], centre));
    *radius = std::sqrt(largest);
}

double knotRadius() {
    double max[3], min[3], centre[3], radius = 0;
    find_link_extent2(max, min, centre, &radius);
    return radius;
}

void find_component_extent(double max[3], double min[3], double* radius, int c) {
    if (!valid_component(c)) return;
    find_component_extent(max, min, c);
    if (!radius) return;
    double centre[3];
    find_component_cofm(centre, c);
    double largest = 0;
    for (int b = links[c].first; b <= links[c].last; b++)
        largest = std::fmax(largest, diff_distance_SQ(location[b], centre));
    *radius = std::sqrt(largest);
}

void find_component_cofm(double centre[3], int c) {
    if (!valid_component(c)) return;
    double sum[3] = {0, 0, 0};
    for (int b = links[c].first; b <= links[c].last; b++) add_vector(sum, sum, location[b]);
    // The range is inclusive, hence the + 1; the check above makes the divisor at least 1.
    mult_vector(centre, sum, 1.0 / (links[c].last - links[c].first + 1));
}

// Beads at x = 0 and 2 have centre 1 and squared distances 1 and 1, so the result is 1.
double radius_of_gyration(int c) {
    double centre[3] = {0, 0, 0};
    find_component_cofm(centre, c);
    double sum = 0;
    for (int b = links[c].first; b <= links[c].last; b++) sum += diff_distance_SQ(location[b], centre);
    return std::sqrt(sum / (links[c].last - links[c].first + 1));
}

// Further components of a link do not count.
double radius_of_gyration() { return number_of_components > 0 ? radius_of_gyration(0) : 0.0; }

// The points are not centred here, so the result depends on where they lie: (1, 0, 0) and (3, 0,
// 0) give (1 + 9) / 2 = 5.
double ComputeRadGyr(const double (*points)[3], int n) {
    double sum = 0;
    for (int i = 0; i < n; i++) sum += magnitude_SQ(points[i]);
    return n < 1 ? 0.0 : sum / n;
}

void compute_rms_distance() {
    if (number_of_components != 2) {
        complain("!must have exactly 2 components");
        return;
    }
    if (links[0].last - links[0].first != links[1].last - links[1].first) {
        complain("!components must be same size");
        return;
    }
    // With two equal components stored one after the other, bead i + h is the partner of bead i.
    const int h = number_of_beads / 2;
    double sum = 0;
    // Two pairs lying 3 and 4 apart sum to 25 and print 5.
    for (int i = 0; i < h; i++) sum += diff_distance_SQ(location[i], location[i + h]);
    // the root of the plain sum, not of its mean
    output_it("%f\n", std::sqrt(sum));
}
