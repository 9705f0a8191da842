// acn.cpp — average crossing number, space writhe and the Gauss linking numbers.
#include "invariants/acn.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "invariants/crossing_finder.h"
#include "model/arrays.h"
#include "model/iterators.h"

// Measures how much the knot crosses itself, averaged over viewing directions, in three ways:
// counting crossings in random projections, approximating the Gauss integral at edge midpoints,
// and summing an exact solid angle for each edge pair. The integral methods share one pattern: a
// driver zeroes the two global sums, a pair walk calls an aux function that adds one term, and the
// driver scales the result. The unsigned total is returned, while the signed one stays in
// space_writhe_sum, so it must be read before another computation runs. Linking numbers reuse the
// exact walk with a matrix switched on beside it.
double gauss_xing_number_sum = 0;
double space_writhe_sum = 0;
int split_gauss_xing_number_num_splits = 0;
double split_gauss_xing_number_interp = 0;
double exact_acn_contrib = 0;

namespace {

// The Gauss integral carries 1/(4 pi) and counts each edge pair in both orders. The walks visit a
// pair once, so their sums are doubled, which turns the divisor into 2 pi.
constexpr double two_pi = 6.283185307179586;
constexpr double four_pi = 12.566370614359172;

// the link matrix, present only while linkingNumberGeneral runs
std::vector<double> link_matrix;
// Tells exact_xing_number_aux whether link_matrix has its n x n size; while it is false the matrix
// must not be indexed.
bool link_matrix_on = false;

// Kept between calls so that hundreds of views reuse the same storage; this makes the projection
// count non-reentrant.
std::vector<xing_finder::Range> ranges;
xing_finder::SweepScratch sweep;

// The edge of bead b runs to the bead returned here, wrapping from the last bead to the first. It
// does not look at the closed flag, so a caller must not ask for the edge of an open component's
// last bead.
int end_of(int b, int c) { return b < links[c].last ? b + 1 : links[c].first; }

template <class F>
void over_non_adjacent_pairs(F f) {
    cylinders::each_non_adjacent_pair([&](int i, int ci, int j, int cj) { f(i, ci, j, cj); });
}

}  // namespace

int brute_force_xing_number_aux(const double dir[3]) {
    double u[3], w[3];
    // u and w span the plane perpendicular to dir, so the two dot products below are the bead's
    // coordinates in the projection.
    perp_vector(u, dir);
    normalize_vector(u, u);
    cross(w, u, dir);
    for (int b = 0; b < number_of_beads; b++) {
        spare_bead_buffer[b][0] = dot(u, location[b]);
        spare_bead_buffer[b][1] = dot(w, location[b]);
        // The depth is dropped because only crossings in the plane are counted;
        // brute_force_xing_number puts it back for the view it reports.
        spare_bead_buffer[b][2] = 0;
    }
    ranges.clear();
    for (int c = 0; c < number_of_components; c++) ranges.push_back({links[c].first, links[c].last, links[c].closed != 0});
    int count = 0;
    const double (*p)[3] = spare_bead_buffer;
    xing_finder::each_overlapping_pair(ranges.data(), number_of_components, p, sweep, [&](int i, int ci, int j, int cj) {
        if (par_debug_mode) printf("%d %d\n", i, j);
        double s, t;
        int dir;
        if (xing_finder::segments_cross(p, i, end_of(i, ci), j, end_of(j, cj), s, t, dir)) count++;
    });
    return count;
}

double brute_force_xing_number(int views, bool report) {
    if (views < 1) views = 500;
    double best[3] = {0, 0, 1};
    // The view along z only seeds the minimum and its direction. It is not added to the sum, so
    // the mean covers exactly the random views.
    int least = brute_force_xing_number_aux(best);
    double sum = 0;
    for (int v = 0; v < views; v++) {
        double d[3];
        random_unit_vector(d);
        const int c = brute_force_xing_number_aux(d);
        if (c < least) {
            least = c;
            copy_vector(best, d);
        }
        sum += c;
    }
    const double mean = sum / views;
    if (report) {
        snprintf(output_buffer, sizeof output_buffer,
                 "Average xing # (bf: %d views) = %f +- %f   (min = %d, dir %f %f %f)\n", views, mean,
                 mean * std::sqrt(1.0 / views), least, best[0], best[1], best[2]);
        output_it(output_buffer);
        // The buffer still holds the last random view, so the best one is projected again, and
        // then each bead gets its depth along that direction as the third coordinate.
        brute_force_xing_number_aux(best);
        for (int b = 0; b < number_of_beads; b++) spare_bead_buffer[b][2] = dot(best, location[b]);
    }
    return mean;
}

void gauss_xing_number_aux(int i, int ci, int j, int cj) {
    const double* pi = location[i];
    const double* pi1 = location[end_of(i, ci)];
    const double* pj = location[j];
    const double* pj1 = location[end_of(j, cj)];
    double t1[3], t2[3], m1[3], m2[3], r[3], c[3];
    sub_vector(t1, pi1, pi);
    sub_vector(t2, pj1, pj);
    midpoint(m1, pi, pi1);
    midpoint(m2, pj, pj1);
    sub_vector(r, m1, m2);
    cross(c, t1, t2);
    const double len = magnitude(r);
    // One-point rule: the edge vectors stand in for the line elements and the midpoint distance
    // for the distance between all their points. It is accurate when the edges are short compared
    // with their separation.
    const double v = dot(c, r) / (len * len * len);
    gauss_xing_number_sum += std::fabs(v);
    space_writhe_sum += v;
}

double gauss_xing_number() {
    gauss_xing_number_sum = space_writhe_sum = 0;
    over_non_adjacent_pairs(gauss_xing_number_aux);
    space_writhe_sum /= two_pi;
    return gauss_xing_number_sum / two_pi;
}

// Reads the split count and its reciprocal from the globals, so split_rule must set both before
// the walk starts.
void split_gauss_xing_number_aux(int i, int ci, int j, int cj) {
    const int k = split_gauss_xing_number_num_splits;
    const double s = split_gauss_xing_number_interp;
    const double* pi = location[i];
    const double* pj = location[j];
    double d1[3], d2[3], t1[3], t2[3], c[3], a[3], b[3], r[3];
    sub_vector(d1, location[end_of(i, ci)], pi);
    sub_vector(d2, location[end_of(j, cj)], pj);
    mult_vector(t1, d1, s);
    mult_vector(t2, d2, s);
    // All pieces of an edge are parallel and equally long, so one cross product serves all k x k
    // piece pairs.
    cross(c, t1, t2);
    // Starts at the middle of the first piece. With k = 4, s is 0.25 and the sample points lie at
    // 0.125, 0.375, 0.625 and 0.875 of the edge.
    for (int m = 0; m < 3; m++) a[m] = pi[m] + s / 2 * d1[m];
    for (int x = 0; x < k; x++) {
        for (int m = 0; m < 3; m++) b[m] = pj[m] + s / 2 * d2[m];
        for (int y = 0; y < k; y++) {
            sub_vector(r, a, b);
            const double len = magnitude(r);
            const double v = dot(c, r) / (len * len * len);
            gauss_xing_number_sum += std::fabs(v);
            space_writhe_sum += v;
            add_vector(b, b, t2);
        }
        add_vector(a, a, t1);
    }
}

namespace {
double split_rule(int k, bool interdomainal) {
    // Stored before the range test, so a refused k is still remembered, while the sums keep their
    // earlier values.
    split_gauss_xing_number_num_splits = k;
    if (k < 1 || k > 16) {
        complain("!Bad value for number of splits.");
        return 0.0;
    }
    gauss_xing_number_sum = space_writhe_sum = 0;
    split_gauss_xing_number_interp = 1.0 / k;
    if (interdomainal) cylinders::each_pair_diff_comp(split_gauss_xing_number_aux);
    else over_non_adjacent_pairs(split_gauss_xing_number_aux);
    space_writhe_sum /= two_pi;
    return gauss_xing_number_sum / two_pi;
}
}  // namespace

double split_gauss_xing_number(int k) { return split_rule(k, false); }

double split_gauss_xing_number_interdomainal(int k) { return split_rule(k, true); }

void exact_xing_number_aux(int i, int ci, int j, int cj) {
    const double* p1 = location[i];
    const double* p2 = location[end_of(i, ci)];
    const double* p3 = location[j];
    const double* p4 = location[end_of(j, cj)];
    double r13[3], r14[3], r24[3], r23[3], r12[3], r34[3], n1[3], n2[3], n3[3], n4[3], c[3];
    sub_vector(r13, p3, p1);
    sub_vector(r14, p4, p1);
    sub_vector(r24, p4, p2);
    sub_vector(r23, p3, p2);
    sub_vector(r12, p2, p1);
    sub_vector(r34, p4, p3);
    // The four unit vectors are normals to the planes bounding the solid angle in which the two
    // edges appear to cross. Their order around the quadrilateral matters, since each arcsine
    // below pairs neighbouring normals.
    cross(n1, r13, r14);
    normalize_vector(n1, n1);
    cross(n2, r14, r24);
    normalize_vector(n2, n2);
    cross(n3, r24, r23);
    normalize_vector(n3, n3);
    cross(n4, r23, r13);
    normalize_vector(n4, n4);
    // Each arcsine is at most pi/2, so omega is at most 2 pi. Two long edges that almost touch
    // while crossing approach that, and 2 pi / 2 pi gives one crossing seen from nearly every
    // direction.
    const double omega = std::asin(dot(n1, n2)) + std::asin(dot(n2, n3)) + std::asin(dot(n3, n4)) + std::asin(dot(n4, n1));
    exact_acn_contrib = omega;
    // An arcsine argument that rounding pushes past 1 gives NaN. Such a pair is left out, since a
    // single NaN would spoil both sums for the whole knot.
    if (std::isnan(omega)) return;
    gauss_xing_number_sum += omega;
    cross(c, r34, r12);
    // The sign of this triple product is the handedness of the crossing, in the same convention as
    // the midpoint rule. Zero means the edges are coplanar, and the pair then adds nothing to the
    // writhe.
    const double sigma = dot(c, r13);
    const double signed_omega = sigma > 0 ? omega : sigma < 0 ? -omega : 0.0;
    if (signed_omega == 0.0) return;
    space_writhe_sum += signed_omega;
    if (link_matrix_on && ci != cj) link_matrix[static_cast<size_t>(ci * number_of_components + cj)] += signed_omega;
}

double exact_xing_number() {
    gauss_xing_number_sum = space_writhe_sum = 0;
    over_non_adjacent_pairs(exact_xing_number_aux);
    space_writhe_sum /= two_pi;
    return gauss_xing_number_sum / two_pi;
}

void acn_space_writhe(double& acn, double& writhe) {
    acn = exact_xing_number();
    writhe = space_writhe_sum;
}

double space_writhe() {
    // Run for its side effect: the walk leaves the scaled writhe in the global.
    exact_xing_number();
    return space_writhe_sum;
}

void linkingNumberGeneral() {
    const int n = number_of_components;
    if (n < 2) return;
    link_matrix.assign(static_cast<size_t>(n) * static_cast<size_t>(n), 0.0);
    link_matrix_on = true;
    exact_xing_number();
    link_matrix_on = false;
    for (int a = 0; a < n; a++)
        for (int b = a + 1; b < n; b++) {
            snprintf(output_buffer, sizeof output_buffer, "%d, %d: %f\n", a, b,
                     link_matrix[static_cast<size_t>(a * n + b)] / four_pi);
            output_it(output_buffer);
        }
    // Swapping with an empty vector releases the storage, which clear would keep.
    std::vector<double>().swap(link_matrix);
}
