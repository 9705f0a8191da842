// pair_forces.h — the fast forms of the relaxation's quadratic work: the repulsion summed per bead over
// its partners in ascending index order (so worker threads give the same bits as one thread and as
// the plain i < j loop), and uniform grids where a cut-off is exact (short-range repulsion, the
// cylinder tests of the move and of check_if_safe).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// adds the repulsion into acceleration: over all non-neighbour pairs when cutoff < 0, else only over
// pairs at most cutoff apart; the same sums, bead by bead, as the plain loops
void fast_repulsion(double cutoff);

// the occupied cells of a uniform grid, found by hashing their coordinates: a knot is a curve, so
// almost every cell of its bounding box is empty, and the cells can stay as small as its cylinders
class SparseCells {
public:
    // cell coordinates per axis lie in 0 .. axis_cells - 1
    static constexpr int64_t axis_cells = int64_t(1) << 20;
    static uint64_t key(int64_t x, int64_t y, int64_t z) {
        return (static_cast<uint64_t>(x) << 40) | (static_cast<uint64_t>(y) << 20) | static_cast<uint64_t>(z);
    }
    // starts a build for at most `entries` additions
    void start(size_t entries);
    // files item in the cell; items of one cell keep the order they were added in
    void add(uint64_t key, int item);
    void finish();
    // the items of the cell (begin, end); both null for an empty cell
    const int* begin(uint64_t key, const int*& end) const;
    // occupied cells
    size_t occupied() const { return first_.empty() ? 0 : first_.size() - 1; }

private:
    int find(uint64_t key) const;
    // the first slot to try: the top bits of a multiplicative hash, which every coordinate reaches
    uint64_t slot_of(uint64_t key) const { return (key * 0x9E3779B97F4A7C15ull) >> shift_; }
    std::vector<uint64_t> keys_;  // hash slots: the cell's key plus one, 0 for a free slot
    std::vector<int> ids_;        // hash slots: the cell's number
    std::vector<int> added_cell_, added_item_, first_, items_, fill_;
    uint64_t mask_ = 0;
    int shift_ = 60;
};

// the cylinders of the knot (start bead b, running to its next bead; open components stop before their
// last bead) filed in a grid by their boxes grown by a margin, for "which cylinders can come near this
// segment" in time about flat in the knot's size
class CylinderGrid {
public:
    // files every cylinder with its box grown by margin; false (grid unusable) for non-finite beads
    bool build(double margin);
    // calls f(start bead, component) once for every filed cylinder whose grown box meets the box of
    // segment pq, until f returns true; true when some call did
    template <class F>
    bool any(const double p[3], const double q[3], F&& f);

private:
    // the cell coordinate of v on axis k, clamped into the grid
    int64_t cell_of(double v, int k) const;
    double origin_[3] = {0, 0, 0};
    double inverse_cell_ = 1.0;
    std::vector<int> start_, comp_;  // per cylinder: its start bead and component
    std::vector<double> box_;        // per cylinder: grown box, lo xyz then hi xyz
    std::vector<int> oversized_;     // cylinders spanning too many cells: asked by every query
    SparseCells cells_;
    std::vector<unsigned> stamp_;
    unsigned query_ = 0;
};

// a query whose cell range holds more cells than this asks every cylinder instead
constexpr long grid_query_cells = 64;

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
    const bool finite = lo[0] - lo[0] == 0 && lo[1] - lo[1] == 0 && lo[2] - lo[2] == 0 && hi[0] - hi[0] == 0 &&
                        hi[1] - hi[1] == 0 && hi[2] - hi[2] == 0;
    int64_t from[3] = {0, 0, 0}, to[3] = {0, 0, 0};
    long span = 1;
    if (finite)
        for (int k = 0; k < 3; k++) {
            from[k] = cell_of(lo[k], k);
            to[k] = cell_of(hi[k], k);
            span *= static_cast<long>(to[k] - from[k] + 1);
            if (span > grid_query_cells) break;
        }
    if (!finite || span > grid_query_cells) {
        // a segment that is not finite has no cells, and a long one too many: every cylinder is asked,
        // as the plain loop asks them
        for (size_t i = 0; i < start_.size(); i++)
            if (stamp_[i] != query_ && visit(static_cast<int>(i))) return true;
        return false;
    }
    for (int64_t z = from[2]; z <= to[2]; z++)
        for (int64_t y = from[1]; y <= to[1]; y++)
            for (int64_t x = from[0]; x <= to[0]; x++) {
                const int* end = nullptr;
                for (const int* it = cells_.begin(SparseCells::key(x, y, z), end); it != end; ++it)
                    if (visit(*it)) return true;
            }
    return false;
}

// the grid of the current relaxation step's moves (built once a step)
extern CylinderGrid relaxation_cylinder_grid;
