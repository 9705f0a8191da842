// pair_forces.cpp — the fast repulsion (threads over target beads, partners in ascending order) and
// the uniform grids of the relaxation.
#include "dynamics/pair_forces.h"

#include <algorithm>
#include <cmath>

#include "dynamics/forces.h"
#include "foundation/worker_pool.h"
#include "model/arrays.h"

CylinderGrid relaxation_cylinder_grid;

namespace {

int thread_count() { return worker_threads(relax_thread_count); }

// contiguous copies of the positions and accumulators, kept between steps so that a step allocates
// nothing once the knot's size has been seen
std::vector<double> xs, ys, zs, ax, ay, az;
// bead numbers and their next beads as doubles: the pair loop's masks then stay in the vector lanes
std::vector<double> ids, nexts;

bool all_finite(int n) {
    for (int b = 0; b < n; b++)
        if (!std::isfinite(location[b][0]) || !std::isfinite(location[b][1]) || !std::isfinite(location[b][2]))
            return false;
    return true;
}

// the denominator of the law: max(least, r²) to the power electric_force_power_mod, with a whole
// exponent evaluated by multiplication
// the most targets one task takes
constexpr int max_block = 256;

template <int P>
inline double denominator(double m) {
    if constexpr (P == 0) return 1.0;
    else return denominator<P - 1>(m) * m;
}


struct AllPairs {
    int n;
    int block;  // targets per task
    double cs, least;
    double power;
};

// targets of one block against every partner in ascending order; vectorised across the targets,
// whose values are copied into local arrays so that nothing the loop writes can alias what it reads
template <int P>
void all_pairs_block(void* context, int block) {
    const AllPairs& a = *static_cast<const AllPairs*>(context);
    const int t0 = block * a.block, count = std::min(a.n, t0 + a.block) - t0;
    double X[max_block], Y[max_block], Z[max_block], ID[max_block], NX[max_block];
    double AX[max_block], AY[max_block], AZ[max_block];
    for (int i = 0; i < count; i++) {
        X[i] = xs[static_cast<size_t>(t0 + i)];
        Y[i] = ys[static_cast<size_t>(t0 + i)];
        Z[i] = zs[static_cast<size_t>(t0 + i)];
        ID[i] = ids[static_cast<size_t>(t0 + i)];
        NX[i] = nexts[static_cast<size_t>(t0 + i)];
        AX[i] = ax[static_cast<size_t>(t0 + i)];
        AY[i] = ay[static_cast<size_t>(t0 + i)];
        AZ[i] = az[static_cast<size_t>(t0 + i)];
    }
    const double* PX = xs.data();
    const double* PY = ys.data();
    const double* PZ = zs.data();
    const double* PN = nexts.data();
    const double cs = a.cs, least = a.least, power = a.power;
    for (int k = 0; k < a.n; k++) {
        const double px = PX[k], py = PY[k], pz = PZ[k];
        const double kd = k, nk = PN[k];
        for (int i = 0; i < count; i++) {
            const double dx = X[i] - px, dy = Y[i] - py, dz = Z[i] - pz;
            const double r2 = dx * dx + dy * dy + dz * dz;
            const double m = r2 > least ? r2 : least;
            double den;
            if constexpr (P >= 0) den = denominator<P>(m);
            else den = std::pow(m, power);
            // computed for every target and masked afterwards, so that the loop has no branch
            const double fx = cs * dx / den, fy = cs * dy / den, fz = cs * dz / den;
            const bool skip = (ID[i] == kd) | (NX[i] == kd) | (ID[i] == nk);
            AX[i] += skip ? 0.0 : fx;
            AY[i] += skip ? 0.0 : fy;
            AZ[i] += skip ? 0.0 : fz;
        }
    }
    for (int i = 0; i < count; i++) {
        ax[static_cast<size_t>(t0 + i)] = AX[i];
        ay[static_cast<size_t>(t0 + i)] = AY[i];
        az[static_cast<size_t>(t0 + i)] = AZ[i];
    }
}

// ---- points in a grid, for the short-range repulsion

// the cell size for items spread over lo..hi: at least `least`, and coarse enough that every cell
// coordinate fits its 20 bits
double fitting_cell(const double lo[3], const double hi[3], double least) {
    double cell = least > 1e-9 ? least : 1e-9;
    for (int k = 0; k < 3; k++)
        while ((hi[k] - lo[k]) / cell >= static_cast<double>(SparseCells::axis_cells - 2)) cell *= 2;
    return cell;
}

struct PointGrid {
    double origin[3] = {0, 0, 0};
    double inverse_cell = 1.0;
    SparseCells cells;
    std::vector<int> scratch;

    int64_t cell_of(double v, int k) const {
        const double c = std::floor((v - origin[k]) * inverse_cell);
        return c < 0 ? 0 : (c >= SparseCells::axis_cells ? SparseCells::axis_cells - 1 : static_cast<int64_t>(c));
    }

    void build(int n, double cell) {
        double lo[3] = {xs[0], ys[0], zs[0]}, hi[3] = {xs[0], ys[0], zs[0]};
        for (int b = 1; b < n; b++) {
            const double p[3] = {xs[b], ys[b], zs[b]};
            for (int k = 0; k < 3; k++) {
                lo[k] = std::min(lo[k], p[k]);
                hi[k] = std::max(hi[k], p[k]);
            }
        }
        cell = fitting_cell(lo, hi, cell);
        inverse_cell = 1.0 / cell;
        for (int k = 0; k < 3; k++) origin[k] = lo[k];
        cells.start(static_cast<size_t>(n));
        for (int b = 0; b < n; b++) cells.add(SparseCells::key(cell_of(xs[b], 0), cell_of(ys[b], 1), cell_of(zs[b], 2)), b);
        cells.finish();
        scratch.resize(static_cast<size_t>(n));
    }
};

PointGrid point_grid;

void short_range_repulsion(int n, double cutoff) {
    const double cut2 = cutoff * cutoff;
    const double cs = charge_scaled, least = min_elec_dist_sq, power = electric_force_power_mod;
    PointGrid& g = point_grid;
    g.build(n, std::fabs(cutoff) * (1 + 1e-9) + 1e-12);  // rounding may not split a pair at the cut-off by two cells
    const int64_t top = SparseCells::axis_cells - 1;
    for (int b = 0; b < n; b++) {
        const int64_t cx = g.cell_of(xs[b], 0), cy = g.cell_of(ys[b], 1), cz = g.cell_of(zs[b], 2);
        int count = 0;
        // cells at least the cut-off wide: every partner within it lies in the 27 cells around
        for (int64_t z = std::max<int64_t>(cz - 1, 0); z <= std::min(cz + 1, top); z++)
            for (int64_t y = std::max<int64_t>(cy - 1, 0); y <= std::min(cy + 1, top); y++)
                for (int64_t x = std::max<int64_t>(cx - 1, 0); x <= std::min(cx + 1, top); x++) {
                    const int* end = nullptr;
                    for (const int* it = g.cells.begin(SparseCells::key(x, y, z), end); it != end; ++it)
                        g.scratch[static_cast<size_t>(count++)] = *it;
                }
        // the plain loop adds a bead's partners in ascending index order
        std::sort(g.scratch.begin(), g.scratch.begin() + count);
        for (int j = 0; j < count; j++) {
            const int k = g.scratch[static_cast<size_t>(j)];
            if (k == b || next_bead[b] == k || next_bead[k] == b) continue;
            const double dx = xs[b] - xs[k], dy = ys[b] - ys[k], dz = zs[b] - zs[k];
            const double r2 = dx * dx + dy * dy + dz * dz;
            if (r2 > cut2) continue;
            const double den = std::pow(std::max(least, r2), power);
            ax[b] += cs * dx / den;
            ay[b] += cs * dy / den;
            az[b] += cs * dz / den;
        }
    }
}

}  // namespace

void fast_repulsion(double cutoff) {
    const int n = number_of_beads;
    if (n < 2) return;
    if (!all_finite(n)) {  // no grid or ordering can be trusted: the plain loops
        if (cutoff < 0) do_elec_forces_reference();
        else do_elec_forces_alt_reference();
        return;
    }
    const size_t sz = static_cast<size_t>(n);
    if (xs.size() < sz) {
        for (auto* v : {&xs, &ys, &zs, &ax, &ay, &az, &ids, &nexts}) v->resize(sz);
    }
    for (int b = 0; b < n; b++) {
        xs[b] = location[b][0];
        ys[b] = location[b][1];
        zs[b] = location[b][2];
        ax[b] = acceleration[b][0];
        ay[b] = acceleration[b][1];
        az[b] = acceleration[b][2];
        ids[b] = b;
        nexts[b] = next_bead[b];
    }
    if (cutoff >= 0) {
        short_range_repulsion(n, cutoff);
    } else {
        // small knots are not worth waking the workers for
        const int threads = n < 512 ? 1 : thread_count();
        // a few tasks a thread, each target block long enough to stream the partners well
        const int block = std::clamp(n / (4 * threads), 64, max_block);
        AllPairs a{n, block, charge_scaled, min_elec_dist_sq, electric_force_power_mod};
        const int blocks = (n + block - 1) / block;
        WorkerPool::Task task = all_pairs_block<-1>;
        const double p = electric_force_power_mod;
        if (p == 1.0) task = all_pairs_block<1>;
        else if (p == 2.0) task = all_pairs_block<2>;
        else if (p == 3.0) task = all_pairs_block<3>;
        else if (p == 4.0) task = all_pairs_block<4>;
        else if (p == 5.0) task = all_pairs_block<5>;
        worker_pool().run(blocks, threads, task, &a);
    }
    for (int b = 0; b < n; b++) {
        acceleration[b][0] = ax[b];
        acceleration[b][1] = ay[b];
        acceleration[b][2] = az[b];
    }
}

// ---- sparse cells

void SparseCells::start(size_t entries) {
    size_t slots = 16;
    shift_ = 60;
    while (slots < 2 * entries) {
        slots *= 2;
        shift_--;
    }
    keys_.assign(slots, 0);
    ids_.resize(slots);
    mask_ = slots - 1;
    added_cell_.clear();
    added_item_.clear();
    first_.clear();
}

int SparseCells::find(uint64_t key) const {
    if (keys_.empty()) return -1;
    for (uint64_t h = slot_of(key);; h = (h + 1) & mask_) {
        if (keys_[h] == 0) return -1;
        if (keys_[h] == key + 1) return ids_[h];
    }
}

void SparseCells::add(uint64_t key, int item) {
    uint64_t h = slot_of(key);
    while (keys_[h] != 0 && keys_[h] != key + 1) h = (h + 1) & mask_;
    if (keys_[h] == 0) {
        keys_[h] = key + 1;
        ids_[h] = static_cast<int>(first_.size());
        first_.push_back(0);
    }
    added_cell_.push_back(ids_[h]);
    added_item_.push_back(item);
}

void SparseCells::finish() {
    const size_t cells = first_.size();
    for (int& f : first_) f = 0;
    first_.push_back(0);
    for (int c : added_cell_) first_[static_cast<size_t>(c) + 1]++;
    for (size_t c = 0; c < cells; c++) first_[c + 1] += first_[c];
    items_.resize(added_item_.size());
    fill_.assign(first_.begin(), first_.end() - 1);
    for (size_t i = 0; i < added_item_.size(); i++)
        items_[static_cast<size_t>(fill_[static_cast<size_t>(added_cell_[i])]++)] = added_item_[i];
}

const int* SparseCells::begin(uint64_t key, const int*& end) const {
    const int id = find(key);
    if (id < 0) {
        end = nullptr;
        return nullptr;
    }
    end = items_.data() + first_[static_cast<size_t>(id) + 1];
    return items_.data() + first_[static_cast<size_t>(id)];
}

// ---- the cylinder grid

int64_t CylinderGrid::cell_of(double v, int k) const {
    const double c = std::floor((v - origin_[k]) * inverse_cell_);
    return c < 0 ? 0 : (c >= SparseCells::axis_cells ? SparseCells::axis_cells - 1 : static_cast<int64_t>(c));
}

bool CylinderGrid::build(double margin) {
    start_.clear();
    comp_.clear();
    oversized_.clear();
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        const int end = l.closed ? l.last : l.last - 1;
        for (int b = l.first; b <= end; b++) {
            start_.push_back(b);
            comp_.push_back(c);
        }
    }
    const size_t n = start_.size();
    box_.resize(6 * n);
    stamp_.assign(n, 0);
    query_ = 0;
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0}, extent = 0;
    for (size_t i = 0; i < n; i++) {
        const int b = start_[i];
        const int e = b < links[comp_[i]].last ? b + 1 : links[comp_[i]].first;
        double* bx = &box_[6 * i];
        for (int k = 0; k < 3; k++) {
            const double u = location[b][k], v = location[e][k];
            if (!std::isfinite(u) || !std::isfinite(v)) return false;
            bx[k] = std::min(u, v) - margin;
            bx[3 + k] = std::max(u, v) + margin;
            extent += bx[3 + k] - bx[k];
            lo[k] = i == 0 ? bx[k] : std::min(lo[k], bx[k]);
            hi[k] = i == 0 ? bx[3 + k] : std::max(hi[k], bx[3 + k]);
        }
    }
    // cells about three typical grown boxes wide: a query then looks up few cells, and on a knot whose
    // strands keep apart finds little more than its own neighbours
    const double cell = fitting_cell(lo, hi, n ? 3.0 * extent / (3.0 * n) : 1.0);
    inverse_cell_ = 1.0 / cell;
    for (int k = 0; k < 3; k++) origin_[k] = lo[k];
    // a cylinder spanning many cells is cheaper to ask at every query
    constexpr long most_cells = 64;
    auto span_of = [&](size_t i, int64_t from[3], int64_t to[3]) {
        long span = 1;
        for (int k = 0; k < 3; k++) {
            from[k] = cell_of(box_[6 * i + k], k);
            to[k] = cell_of(box_[6 * i + 3 + k], k);
            span *= static_cast<long>(to[k] - from[k] + 1);
            if (span > most_cells) return span;
        }
        return span;
    };
    size_t entries = 0;
    for (size_t i = 0; i < n; i++) {
        int64_t from[3] = {0, 0, 0}, to[3] = {0, 0, 0};
        const long span = span_of(i, from, to);
        if (span > most_cells) oversized_.push_back(static_cast<int>(i));
        else entries += static_cast<size_t>(span);
    }
    cells_.start(entries);
    size_t next_oversized = 0;
    for (size_t i = 0; i < n; i++) {
        if (next_oversized < oversized_.size() && oversized_[next_oversized] == static_cast<int>(i)) {
            next_oversized++;
            continue;
        }
        int64_t from[3] = {0, 0, 0}, to[3] = {0, 0, 0};
        span_of(i, from, to);
        for (int64_t z = from[2]; z <= to[2]; z++)
            for (int64_t y = from[1]; y <= to[1]; y++)
                for (int64_t x = from[0]; x <= to[0]; x++) cells_.add(SparseCells::key(x, y, z), static_cast<int>(i));
    }
    cells_.finish();
    return true;
}
