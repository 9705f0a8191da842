// geometry.cpp — geometric measures of the knot.
#include "invariants/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/matrices.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "invariants/data_recording.h"
#include "model/arrays.h"
#include "model/iterators.h"
#include "model/knot_metadata.h"

namespace {
// the bead a cylinder that starts at b runs to
int cylinder_end(int b, int c) { return b < links[c].last ? b + 1 : links[c].first; }

// the thickness search's best so far
double best_distance = 1e18;
// Beads that start the two cylinders of the nearest pair, in the order the winning test received
// them; both stay -1 while no pair has passed the slab test.
int best_pair[2] = {-1, -1};
// Filled together with best_pair and meaningful only while that holds beads, since
// start_thickness_search does not touch them.
double closest_points[2][3] = {{0, 0, 0}, {0, 0, 0}};

void start_thickness_search() {
    best_distance = 1e18;
    best_pair[0] = best_pair[1] = -1;
}

// The pair callback has no argument for a running sum, so edge_distance adds to this one and
// total_edge_distance zeroes it before the walk.
double total_edge = 0;
}  // namespace

double ted = 0;
bool turning_angle = false;
bool short_angle_form = false;

// The slab is the space between the two planes through a1 and a2 at right angles to a1a2. The test
// is one-sided: swapping the segments can change whether the pair counts.
void compute_knot_thickness_aux(const double* a1, const double* a2, const double* b1, const double* b2, double* best,
                                int* ia, int* ib, int i, int j) {
    double t[3], d1[3], d2[3];
    sub_vector(t, a2, a1);
    const double len = magnitude(t);
    normalize_vector(t, t);
    sub_vector(d1, b2, a1);
    sub_vector(d2, b1, a1);
    // With t of unit length these are positions of b's ends along a, in the units of len. For len
    // 2, ends at 3 and 5 are skipped, while ends at -1 and 3 span the slab and are kept.
    const double s1 = dot(d1, t), s2 = dot(d2, t);
    if ((s1 > len && s2 > len) || (s1 < 0 && s2 < 0)) return;  // b lies beyond one end of a's slab
    double pa[3], pb[3];
    const double d = distance_between(a1, a2, b1, b2, pa, pb);
    // Strictly nearer, so among equal distances the pair found first stays.
    if (d < *best) {
        *best = d;
        *ia = i;
        *ib = j;
        // These go to the file's own state even when the caller passes its own best, ia and ib, so
        // such a call also changes the points last_thickness_pair reports.
        copy_vector(closest_points[0], pa);
        copy_vector(closest_points[1], pb);
    }
}

// Both orders are needed because the slab test is one-sided. With a from (0,0) to (2,0) and b from
// (3,-1) to (3,1), b lies beyond a's end at 3 and the first call skips it; a's ends both lie at 1
// along b's length of 2, so the second call records distance 1.
void knot_thickness_aux_2(int i, int ci, int j, int cj) {
    const double* a1 = location[i];
    const double* a2 = location[cylinder_end(i, ci)];
    const double* b1 = location[j];
    const double* b2 = location[cylinder_end(j, cj)];
    compute_knot_thickness_aux(a1, a2, b1, b2, &best_distance, &best_pair[0], &best_pair[1], i, j);
    compute_knot_thickness_aux(b1, b2, a1, a2, &best_distance, &best_pair[0], &best_pair[1], j, i);
}

double knot_thickness() {
    start_thickness_search();
    cylinders::each_non_adjacent_pair(knot_thickness_aux_2);
    return best_distance;
}

double knot_thickness_alt() {
    if (number_of_components <= 1) return knot_thickness();
    start_thickness_search();
    cylinders::each_pair_alt(knot_thickness_aux_2);
    return best_distance;
}

// Runs a whole new search, which replaces the last pair; with no qualifying pair the result is
// 1e-18.
double knot_thickness_inv() { return 1 / knot_thickness(); }

ThicknessPair last_thickness_pair() {
    ThicknessPair p;
    p.distance = best_distance;
    p.beads[0] = best_pair[0];
    p.beads[1] = best_pair[1];
    for (int k = 0; k < 3; k++) {
        p.points[0][k] = closest_points[0][k];
        p.points[1][k] = closest_points[1][k];
    }
    return p;
}

// The loops visit (i, j) and (j, i) separately, which gives the two-sided slab test that
// knot_thickness_aux_2 makes with two calls.
void old_knot_thickness_search() {
    start_thickness_search();
    for (int i = 0; i < number_of_beads; i++)
        for (int j = 0; j < number_of_beads; j++) {
            const int ni = next_bead[i], nj = next_bead[j];
            // Cylinders sharing a bead would always be at distance 0. In a closed component of
            // beads 0 to 4, i = 0 skips 0, 1 and 4 and tests 2 and 3.
            if (i == j || j == ni || i == nj) continue;
            compute_knot_thickness_aux(location[i], location[ni], location[j], location[nj], &best_distance,
                                       &best_pair[0], &best_pair[1], i, j);
        }
}

void edge_distance(int i, int ci, int j, int cj) {
    double a[3], b[3];
    total_edge += distance_between(location[i], location[cylinder_end(i, ci)], location[j], location[cylinder_end(j, cj)], a, b);
}

double total_edge_distance() {
    total_edge = 0;
    cylinders::each_non_adjacent_pair(edge_distance);
    ted = total_edge;
    return ted;
}

double compute_length_along_curve(int print, int c, double* maxmin, double* average, double* total) {
    // A component number out of range gives 0 and leaves the caller's pointers unwritten.
    if (c < 0 || c >= number_of_components) return 0;
    const FilamentC& l = links[c];
    double sum = 0, longest = 0, shortest = 1e13;
    int longest_at = l.first, shortest_at = l.first;
    for (int b = l.first, e = cylinders::last_start(c); b <= e; b++) {
        const double len = distanceBetween(location[b], location[cylinder_end(b, c)]);
        sum += len;
        if (len > longest) longest = len, longest_at = b;
        if (len < shortest) shortest = len, shortest_at = b;
    }
    // Edges, not beads: five beads make five edges when closed and four when open.
    const int count = l.last - l.first + 1 - (l.closed ? 0 : 1);
    const double mean = sum / count;
    if (print) {
        char line[400];
        snprintf(line, sizeof line, "#%d: Nb %d tot %f aspect %.2f min %f (%d) max %f (%d) max/min %f aver %f\n", c,
                 l.last - l.first + 1, sum, sum / (2 * M_PI * par_radius_cylinder), shortest, shortest_at, longest,
                 longest_at, longest / shortest, mean);
        output_it(line);
    }
    if (maxmin) *maxmin = longest / shortest;
    if (average) *average = mean;
    if (total) *total = sum;
    // Happens even without print, so while recording is on total_length records one value per
    // component.
    if (recording_data) data_record('l', sum);
    return sum;
}

double total_length() {
    double sum = 0;
    for (int c = 0; c < number_of_components; c++) sum += compute_length_along_curve(0, c, nullptr, nullptr, nullptr);
    return sum;
}

void compute_length_along_curves(int c, int only) {
    snprintf(output_buffer, sizeof output_buffer, "Length in short direction = %f\n", 2 * M_PI * par_radius_cylinder);
    output_it(output_buffer);
    for (int k = 0; k < number_of_components; k++)
        if (!only || k == c) compute_length_along_curve(1, k, nullptr, nullptr, nullptr);
}

void compute_angle_along_curve(int c) {
    if (c < 0 || c >= number_of_components) return;
    const FilamentC& l = links[c];
    int from = l.first, to = l.last;
    // The end beads of an open component have a neighbour on one side only and so no angle; beads
    // 0 to 4 are visited from 1 to 3.
    if (!l.closed) from = next_bead[l.first], to = prev_bead[l.last];
    double sum = 0, least = 1e9, most = 0;
    int least_at = next_bead[l.first], most_at = next_bead[l.first], visited = 0;
    if (from <= to)
        for (int b = from; b <= to; b++) {
            double theta = angle_at_bead(b);
            // A straight run has an inner angle of 180 and turns by 0, so the toggle also
            // exchanges which beads are reported as min and max.
            if (turning_angle) theta = 180 - theta;
            sum += theta;
            visited++;
            if (theta < least) least = theta, least_at = b;
            if (theta > most) most = theta, most_at = b;
        }
    char line[400];
    if (short_angle_form)
        snprintf(line, sizeof line, "%d %f %d %f %d %f %f\n", c, least, least_at, most, most_at, most / least,
                 sum / visited);
    else
        snprintf(line, sizeof line, "#%d: min %f (%d<--%d-->%d) max %f (%d<--%d-->%d)  max/min %f  aver %f\n", c, least,
                 prev_bead[least_at], least_at, next_bead[least_at], most, prev_bead[most_at], most_at,
                 next_bead[most_at], most / least, sum / visited);
    output_it(line);
}

void compute_angle_along_curves(int c, int only) {
    for (int k = 0; k < number_of_components; k++)
        if (!only || k == c) compute_angle_along_curve(k);
}

void angleReset() { turning_angle = short_angle_form = false; }

bool millett_rawdon_applies() {
    if (number_of_components != 1 || !links[0].closed) {
        complain("!must be a proper knot");
        return false;
    }
    return true;
}

// Reads component 0 alone and takes it as closed, so millett_rawdon_applies must have returned
// true first.
EquilateralMeasure millett_rawdon_measure(double shortest) {
    double a = 0;
    compute_length_along_curve(0, 0, nullptr, &a, nullptr);
    const double q = shortest / a;
    EquilateralMeasure m;
    // With 100 beads and q = 0.5 the terms are 0.005 and 0.0625, so the first is the bound; the
    // second takes over once q falls below 4 / number_of_beads, here 0.04.
    m.bound = std::min(q / number_of_beads, q * q * 0.25);
    for (int b = links[0].first, e = cylinders::last_start(0); b <= e; b++)
        m.deviation = std::max(m.deviation, std::fabs(distanceBetween(location[b], location[cylinder_end(b, 0)]) / a - 1));
    // Above 1 the deviation is within the bound.
    m.ratio = m.bound / m.deviation;
    return m;
}

// Only z is replaced, by the bead number over all components: with step 0.5, bead 3 goes to 1.5.
// The reset comes after the move so that it sees the new positions.
void make_sunny_collapsable(double step) {
    for (int b = 0; b < number_of_beads; b++) location[b][2] = b * step;
    reset_stuff_for_new_knot();
}

void compute_Hausdorff_distance() {
    if (number_of_components < 2) {
        complain("must be a proper link");
        return;
    }
    // the largest, over beads of from, of the squared distance to the nearest bead of to
    auto one_way = [](int from, int to) {
        double far = 0;
        for (int a = links[from].first; a <= links[from].last; a++) {
            double near = 1e300;
            for (int b = links[to].first; b <= links[to].last; b++) near = std::min(near, diff_distance_SQ(location[a], location[b]));
            far = std::max(far, near);
        }
        return far;
    };
    for (int i = 0; i < number_of_components; i++)
        for (int j = i + 1; j < number_of_components; j++) {
            // One direction is not enough: with beads at 0 and 10 against a single bead at 0, the
            // first way gives 10 and the way back 0, and the distance is 10. Distances stay
            // squared until here, which spares a root per bead pair.
            const double d = std::max(std::sqrt(one_way(i, j)), std::sqrt(one_way(j, i)));
            snprintf(output_buffer, sizeof output_buffer, "distance between component %d and %d is %f\n", i, j, d);
            output_it(output_buffer);
        }
}

// This can exceed the largest distance between two beads: for beads at 0, 0 and 3 on a line the
// centroid is 1, the farthest bead is 2 away and the result is 4.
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

// Measured from the origin and not the centroid, so moving the knot changes the result.
double knot_bounding_sphere_radius() {
    double far = 0.0;
    for (int b = 0; b < number_of_beads; b++) {
        const double* p = location[b];
        far = std::max(far, p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    }
    return std::sqrt(far);
}

double align_to_axes_aux(double ax1[3], double ax2[3], int first, int last, const double centre[3]) {
    // a range beyond the beads in use would read past the arrays
    first = std::max(first, 0);
    last = std::min(last, number_of_beads - 1);
    // For ten beads, -3..20 is clamped to 0..9 and gives 10; a reversed range such as 5..2 gives
    // 0, and principal_axes then gets a null pointer with that count.
    const int count = std::max(last - first + 1, 0);
    return principal_axes(count > 0 ? location + first : nullptr, count, centre, ax1, ax2);
}

// The centre is the origin, so for a knot lying off it the offset also shapes the axes.
double align_to_axes_aux(double ax1[3], double ax2[3]) {
    const double origin[3] = {0, 0, 0};
    return align_to_axes_aux(ax1, ax2, 0, number_of_beads - 1, origin);
}

