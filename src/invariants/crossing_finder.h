// crossing_finder.h — the one test of whether two projected segments cross, and the two ways of
// finding the cylinder pairs worth testing: every non-adjacent pair, or a sweep over the segments'
// x-extents whose candidates are put back into the same order. The crossing list, the crossing counts
// and the point-list Gauss code all go through here, so they agree on every crossing.
#pragma once

#include <algorithm>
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

// twice the signed area of (a, b, p): positive when p lies left of the line a → b
inline double turn(const double* a, const double* b, const double* p) {
    return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
}

// true when p lies left of the directed line a → b or on it: the one side-of-segment rule, so that a
// crossing through a bead is met by exactly one of the bead's two cylinders
inline bool left_or_on(const double* a, const double* b, const double* p) { return turn(a, b, p) >= 0; }

// true when the closed x and y extents of segments a0a1 and b0b1 overlap
inline bool boxes_overlap(const double* a0, const double* a1, const double* b0, const double* b1) {
    return std::max(a0[0], a1[0]) >= std::min(b0[0], b1[0]) && std::max(b0[0], b1[0]) >= std::min(a0[0], a1[0]) &&
           std::max(a0[1], a1[1]) >= std::min(b0[1], b1[1]) && std::max(b0[1], b1[1]) >= std::min(a0[1], a1[1]);
}

// true when segments a0a1 and b0b1 of the xy plane cross: each one's ends lie on opposite sides of
// the other's line. s and t are where, along a and along b, from the parametric formula clamped to [0, 1].
inline bool segments_cross(const double* a0, const double* a1, const double* b0, const double* b1, double& s,
                           double& t) {
    if (left_or_on(a0, a1, b0) == left_or_on(a0, a1, b1)) return false;
    if (left_or_on(b0, b1, a0) == left_or_on(b0, b1, a1)) return false;
    const double ux = a1[0] - a0[0], uy = a1[1] - a0[1], vx = b1[0] - b0[0], vy = b1[1] - b0[1];
    const double d = ux * vy - uy * vx;
    if (d == 0) return false;  // only reachable through rounding: no direction to cross in
    const double wx = b0[0] - a0[0], wy = b0[1] - a0[1];
    s = std::clamp((wx * vy - wy * vx) / d, 0.0, 1.0);
    t = std::clamp((wx * uy - wy * ux) / d, 0.0, 1.0);
    return true;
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
