// crossing_finder.h — the one test of whether two projected segments cross, and the two ways of
// finding the cylinder pairs worth testing: every non-adjacent pair, or a sweep over the segments'
// x-extents whose candidates are put back into the same order. The crossing list, the crossing counts
// and the point-list Gauss code all go through here, so they agree on every crossing.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace xing_finder {

// a component as the finder sees it: its bead range and whether it closes
struct Range {
    int first, last;
    bool closed;
};

// last bead that starts a cylinder of r; below r.first when it has none
inline int last_start(const Range& r) {
    if (r.closed) return r.last;
    return r.last > r.first ? r.last - 1 : r.last;
}

// the bead a cylinder starting at b runs to
inline int cylinder_end(const Range& r, int b) { return b < r.last ? b + 1 : r.first; }

// Degenerate projections (a bead exactly on another strand's segment, two beads on one point,
// overlapping collinear segments) are decided as if every bead k lay moved by ε·(k, k²) for one
// infinitesimal ε > 0: the moved beads are in general position (no three of them on a line, as no three
// points of a parabola are), so each crossing of the moved diagram is counted once and at its place, and
// every test below, of any user, sees the same moved diagram. The signs are exact: a fast floating-point
// filter, and exact integer arithmetic when the filter cannot decide.

// true when the closed x and y extents of segments a0a1 and b0b1 overlap
inline bool boxes_overlap(const double* a0, const double* a1, const double* b0, const double* b1) {
    return std::max(a0[0], a1[0]) >= std::min(b0[0], b1[0]) && std::max(b0[0], b1[0]) >= std::min(a0[0], a1[0]) &&
           std::max(a0[1], a1[1]) >= std::min(b0[1], b1[1]) && std::max(b0[1], b1[1]) >= std::min(a0[1], a1[1]);
}

// the sign of (b − a) × (c − a), +1 when c lies left of the line a → b, when its floating-point value
// is certain (the bound of the classic adaptive orientation filter), else 0
inline int certain_turn(const double* a, const double* b, const double* c) {
    const double left = (a[0] - c[0]) * (b[1] - c[1]), right = (a[1] - c[1]) * (b[0] - c[0]);
    const double det = left - right;
    const double bound = 3.4e-16 * (std::fabs(left) + std::fabs(right));
    if (det > bound) return 1;
    if (det < -bound) return -1;
    return 0;
}

// the side of bead c from the line of beads a → b in the moved diagram: +1 left, −1 right (never on
// it for three distinct beads)
int moved_turn(const double (*p)[3], int a, int b, int c);

// where the moved segments a0a1 and b0b1 cross, along each (0 to 1), in the limit ε → 0
void moved_crossing_place(const double (*p)[3], int a0, int a1, int b0, int b1, double& s, double& t);

// how far off a place along a segment may be: places closer than twice this are ordered exactly
constexpr double place_tolerance = 1e-10;

// true when segments a0a1 and b0b1 (beads of p, four distinct) cross in the moved diagram. s and t are
// where, along a and along b; dir is +1 when b runs from right to left of a (the cross product of their
// directions is positive), −1 otherwise.
inline bool segments_cross(const double (*p)[3], int a0, int a1, int b0, int b1, double& s, double& t,
                           int& dir) {
    const double *A0 = p[a0], *A1 = p[a1], *B0 = p[b0], *B1 = p[b1];
    int sb0 = certain_turn(A0, A1, B0), sb1 = certain_turn(A0, A1, B1);
    if (sb0 && sb0 == sb1) return false;
    int sa0 = certain_turn(B0, B1, A0), sa1 = certain_turn(B0, B1, A1);
    if (sa0 && sa0 == sa1) return false;
    const bool certain = sb0 && sb1 && sa0 && sa1;
    if (!certain) {
        if (!sb0) sb0 = moved_turn(p, a0, a1, b0);
        if (!sb1) sb1 = moved_turn(p, a0, a1, b1);
        if (sb0 == sb1) return false;
        if (!sa0) sa0 = moved_turn(p, b0, b1, a0);
        if (!sa1) sa1 = moved_turn(p, b0, b1, a1);
        if (sa0 == sa1) return false;
    }
    dir = sb1;
    if (!certain) {
        moved_crossing_place(p, a0, a1, b0, b1, s, t);
        return true;
    }
    const double ux = A1[0] - A0[0], uy = A1[1] - A0[1], vx = B1[0] - B0[0], vy = B1[1] - B0[1];
    const double wx = B0[0] - A0[0], wy = B0[1] - A0[1];
    const double d1 = ux * vy, d2 = uy * vx, s1 = wx * vy, s2 = wy * vx, t1 = wx * uy, t2 = wy * ux;
    const double d = d1 - d2;
    // bounds on the rounding of d and of the two numerators (a difference, a product and a difference
    // each rounded once): nearly parallel segments cancel most of d, and their places are then found
    // exactly, so that every place used is good to place_tolerance and the orders of before_along hold
    const double ed = 5e-16 * (std::fabs(d1) + std::fabs(d2));
    const double room = place_tolerance * (std::fabs(d) - 2 * ed);
    if (5e-16 * (std::fabs(s1) + std::fabs(s2)) + ed > room || 5e-16 * (std::fabs(t1) + std::fabs(t2)) + ed > room) {
        moved_crossing_place(p, a0, a1, b0, b1, s, t);
        return true;
    }
    s = std::clamp((s1 - s2) / d, 0.0, 1.0);
    t = std::clamp((t1 - t2) / d, 0.0, 1.0);
    return true;
}

// the order along segment d0d1 of its crossings with segments f0f1 and k0k1 in the moved diagram:
// −1 when f's comes first, +1 when k's does, 0 when the two cannot be told apart
int order_along(const double (*p)[3], int d0, int d1, int f0, int f1, int k0, int k1);

// true when, along segment d0d1, its crossing with f0f1 (at sf) comes before its crossing with k0k1 (at
// sk). Places that differ by more than their rounding are compared as they are; close ones are ordered
// exactly.
inline bool before_along(const double (*p)[3], int d0, int d1, int f0, int f1, double sf, int k0, int k1,
                         double sk) {
    if (std::fabs(sf - sk) > 4 * place_tolerance) return sf < sk;
    return order_along(p, d0, d1, f0, f1, k0, k1) < 0;
}

// true when cylinders i (of comps[ci]) and j (of comps[cj]), i < j, are a pair that every-pairs
// enumeration visits: they share no bead, and a component of three beads or fewer has no pairs of its own
inline bool non_adjacent(const Range* comps, int i, int ci, int j, int cj) {
    if (ci != cj) return true;
    const Range& r = comps[ci];
    if (r.last - r.first < 3 || j < i + 2) return false;
    return !(r.closed && i == r.first && j == last_start(r));
}

// f(i, ci, j, cj) for every pair of non-adjacent cylinders whose projected boxes overlap, in the order
// of every-pairs enumeration: components in order, i the lower bead, then j rising. p holds the
// projected beads (x and y read).
template <class F>
void each_overlapping_pair_all(const Range* comps, int ncomps, const double (*p)[3], F&& f) {
    for (int ci = 0; ci < ncomps; ci++) {
        const Range& r = comps[ci];
        const int e = last_start(r);
        const bool within = r.last - r.first >= 3;
        for (int i = r.first; i <= e; i++) {
            const double* a0 = p[i];
            const double* a1 = p[cylinder_end(r, i)];
            if (within && i + 2 <= r.last) {
                const int top = r.closed && i == r.first ? e - 1 : e;
                for (int j = i + 2; j <= top; j++)
                    if (boxes_overlap(a0, a1, p[j], p[cylinder_end(r, j)])) f(i, ci, j, ci);
            }
            for (int cj = ci + 1; cj < ncomps; cj++) {
                const Range& s = comps[cj];
                for (int j = s.first, e2 = last_start(s); j <= e2; j++)
                    if (boxes_overlap(a0, a1, p[j], p[cylinder_end(s, j)])) f(i, ci, j, cj);
            }
        }
    }
}

// scratch of the sweep, kept between calls so that a steady run allocates nothing
struct SweepScratch {
    struct Cyl {
        double xmin, xmax, ymin, ymax;
        int bead, comp;
    };
    std::vector<Cyl> cyls;
    std::vector<int> active;
    std::vector<uint64_t> pairs;
    std::vector<int> comp_of;  // per bead: its component, for cylinder starts
};

// the same pairs as each_overlapping_pair_all, in the same order, found by sweeping the cylinders'
// x-extents: only pairs whose extents overlap are ever formed, then sorted into (lower bead, other)
template <class F>
void each_overlapping_pair_sweep(const Range* comps, int ncomps, const double (*p)[3], SweepScratch& s, F&& f) {
    s.cyls.clear();
    int nbeads = 0;
    for (int c = 0; c < ncomps; c++) {
        nbeads = std::max(nbeads, comps[c].last + 1);
        for (int b = comps[c].first, e = last_start(comps[c]); b <= e; b++) {
            const double* a0 = p[b];
            const double* a1 = p[cylinder_end(comps[c], b)];
            s.cyls.push_back({std::min(a0[0], a1[0]), std::max(a0[0], a1[0]), std::min(a0[1], a1[1]),
                              std::max(a0[1], a1[1]), b, c});
        }
    }
    std::sort(s.cyls.begin(), s.cyls.end(), [](const SweepScratch::Cyl& l, const SweepScratch::Cyl& r) {
        return l.xmin < r.xmin || (l.xmin == r.xmin && l.bead < r.bead);
    });
    s.active.clear();
    s.pairs.clear();
    for (int k = 0, n = static_cast<int>(s.cyls.size()); k < n; k++) {
        const SweepScratch::Cyl& a = s.cyls[static_cast<size_t>(k)];
        for (size_t m = 0; m < s.active.size();) {
            const SweepScratch::Cyl& b = s.cyls[static_cast<size_t>(s.active[m])];
            if (b.xmax < a.xmin) {  // ended before this one starts: gone for good
                s.active[m] = s.active.back();
                s.active.pop_back();
                continue;
            }
            if (b.ymax >= a.ymin && a.ymax >= b.ymin) {
                const bool a_first = a.bead < b.bead;
                const int lo = a_first ? a.bead : b.bead, hi = a_first ? b.bead : a.bead;
                const int clo = a_first ? a.comp : b.comp, chi = a_first ? b.comp : a.comp;
                if (non_adjacent(comps, lo, clo, hi, chi))
                    s.pairs.push_back(static_cast<uint64_t>(lo) << 32 | static_cast<uint32_t>(hi));
            }
            m++;
        }
        s.active.push_back(k);
    }
    std::sort(s.pairs.begin(), s.pairs.end());
    // components of the pair ends, read back from the ranges (they are contiguous and in order)
    s.comp_of.assign(static_cast<size_t>(nbeads), 0);
    for (int c = 0; c < ncomps; c++)
        for (int b = comps[c].first; b <= comps[c].last; b++) s.comp_of[static_cast<size_t>(b)] = c;
    for (uint64_t key : s.pairs) {
        const int i = static_cast<int>(key >> 32), j = static_cast<int>(key & 0xffffffffu);
        f(i, s.comp_of[static_cast<size_t>(i)], j, s.comp_of[static_cast<size_t>(j)]);
    }
}

// below this many cylinders every pair is cheaper than sorting
constexpr int sweep_threshold = 64;

// each_overlapping_pair_sweep for large knots, each_overlapping_pair_all for small ones
template <class F>
void each_overlapping_pair(const Range* comps, int ncomps, const double (*p)[3], SweepScratch& s, F&& f) {
    int cylinders = 0;
    for (int c = 0; c < ncomps; c++) cylinders += std::max(0, last_start(comps[c]) - comps[c].first + 1);
    if (cylinders < sweep_threshold) each_overlapping_pair_all(comps, ncomps, p, f);
    else each_overlapping_pair_sweep(comps, ncomps, p, s, f);
}

}  // namespace xing_finder
