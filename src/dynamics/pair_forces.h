// pair_forces.h — the fast forms of the relaxation's quadratic work: the repulsion summed per bead over
// its partners in ascending index order (so worker threads give the same bits as one thread and as
// the plain i < j loop), and uniform grids where a cut-off is exact (short-range repulsion, the
// cylinder tests of the move and of check_if_safe).
#pragma once

#include <cstddef>
#include <vector>

// adds the repulsion into acceleration: over all non-neighbour pairs when cutoff < 0, else only over
// pairs at most cutoff apart; the same sums, bead by bead, as the plain loops
void fast_repulsion(double cutoff);

// the cylinders of the knot (start bead b, running to its next bead; open components stop before their
// last bead) filed in a uniform grid by their boxes grown by a margin, for "which cylinders can come
// near this segment" in time about flat in the knot's size
class CylinderGrid {
public:
    // files every cylinder with its box grown by margin; false (grid unusable) for non-finite beads
    bool build(double margin);
    // calls f(start bead, component) once for every filed cylinder whose grown box meets the box of
    // segment pq, until f returns true; true when some call did
    template <class F>
    bool any(const double p[3], const double q[3], F&& f);

private:
    void cell_range(const double lo[3], const double hi[3], int from[3], int to[3]) const;
    double origin_[3] = {0, 0, 0};
    double inverse_cell_ = 1.0;
    int dims_[3] = {1, 1, 1};
    std::vector<int> start_, comp_;          // per cylinder: its start bead and component
    std::vector<double> box_;                // per cylinder: grown box, lo xyz then hi xyz
    std::vector<int> cell_first_, cell_items_, oversized_, fill_;
    std::vector<unsigned> stamp_;
    unsigned query_ = 0;
};

template <class F>
bool CylinderGrid::any(const double p[3], const double q[3], F&& f) {
    double lo[3], hi[3];
    for (int k = 0; k < 3; k++) {
        lo[k] = p[k] < q[k] ? p[k] : q[k];
        hi[k] = p[k] < q[k] ? q[k] : p[k];
    }
    if (++query_ == 0) {  // the stamps wrapped: forget them all
        for (unsigned& s : stamp_) s = 0;
        query_ = 1;
    }
    auto visit = [&](int i) {
        if (stamp_[static_cast<size_t>(i)] == query_) return false;
        stamp_[static_cast<size_t>(i)] = query_;
        const double* bx = &box_[6 * static_cast<size_t>(i)];
        for (int k = 0; k < 3; k++)
            if (bx[k] > hi[k] || bx[3 + k] < lo[k]) return false;
        return static_cast<bool>(f(start_[static_cast<size_t>(i)], comp_[static_cast<size_t>(i)]));
    };
    for (int i : oversized_)
        if (visit(i)) return true;
    if (!(lo[0] - lo[0] == 0 && lo[1] - lo[1] == 0 && lo[2] - lo[2] == 0 && hi[0] - hi[0] == 0 &&
          hi[1] - hi[1] == 0 && hi[2] - hi[2] == 0)) {
        // a segment that is not finite has no cells: every cylinder is asked, as the plain loop asks them
        for (size_t i = 0; i < start_.size(); i++)
            if (stamp_[i] != query_ && f(start_[i], comp_[i])) return true;
        return false;
    }
    int from[3], to[3];
    cell_range(lo, hi, from, to);
    for (int z = from[2]; z <= to[2]; z++)
        for (int y = from[1]; y <= to[1]; y++)
            for (int x = from[0]; x <= to[0]; x++) {
                const size_t cell = (static_cast<size_t>(z) * dims_[1] + y) * dims_[0] + x;
                for (int j = cell_first_[cell]; j < cell_first_[cell + 1]; j++)
                    if (visit(cell_items_[static_cast<size_t>(j)])) return true;
            }
    return false;
}

// the grid of the current relaxation step's moves (built once a step) and of check_if_safe
extern CylinderGrid relaxation_cylinder_grid;
