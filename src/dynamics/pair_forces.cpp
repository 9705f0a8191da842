// pair_forces.cpp — the fast repulsion (threads over target beads, partners in ascending order) and
// the uniform grids of the relaxation.
#include "dynamics/pair_forces.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "dynamics/forces.h"
#include "model/arrays.h"

CylinderGrid relaxation_cylinder_grid;

namespace {

// ---- a small pool of workers that stay for the program's life; each run is joined before it returns

class WorkerPool {
public:
    using Task = void (*)(void* context, int index);

    // runs task(context, i) for i in 0..count-1 on up to threads threads (the caller is one of them)
    void run(int count, int threads, Task task, void* context) {
        threads = std::min(threads, count);
        if (threads <= 1) {
            for (int i = 0; i < count; i++) task(context, i);
            return;
        }
        ensure(threads - 1);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            task_ = task;
            context_ = context;
            count_ = count;
            next_.store(0);
            active_ = threads - 1;
            wanted_ = threads - 1;
            generation_++;
        }
        wake_.notify_all();
        work();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return active_ == 0; });
    }

    ~WorkerPool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            generation_++;
        }
        wake_.notify_all();
        for (std::thread& t : workers_) t.join();
    }

private:
    void ensure(int n) {
        while (static_cast<int>(workers_.size()) < n) {
            const int id = static_cast<int>(workers_.size());
            workers_.emplace_back([this, id] { loop(id); });
        }
    }

    void work() {
        for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) task_(context_, i);
    }

    void loop(int id) {
        unsigned seen = 0;
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return generation_ != seen; });
            seen = generation_;
            if (stopping_) return;
            if (id >= wanted_) continue;  // not needed this run
            lock.unlock();
            work();
            lock.lock();
            if (--active_ == 0) done_.notify_one();
        }
    }

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Task task_ = nullptr;
    void* context_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int active_ = 0;
    int wanted_ = 0;
    unsigned generation_ = 0;
    bool stopping_ = false;
};

WorkerPool& pool() {
    static WorkerPool p;
    return p;
}

int thread_count() {
    if (relax_thread_count > 0) return relax_thread_count;
    const unsigned h = std::thread::hardware_concurrency();
    return h ? static_cast<int>(h) : 1;
}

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

// ---- points in a uniform grid, for the short-range repulsion

struct PointGrid {
    double origin[3] = {0, 0, 0};
    double inverse_cell = 1.0;
    int dims[3] = {1, 1, 1};
    std::vector<int> first, items, scratch;

    int cell_of(double v, int k) const {
        const double c = std::floor((v - origin[k]) * inverse_cell);
        return c < 0 ? 0 : (c >= dims[k] ? dims[k] - 1 : static_cast<int>(c));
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
        // no more cells than a few per bead: a cell larger than the cut-off only brings more candidates
        const double limit = 4.0 * n + 64.0;
        for (;;) {
            double count = 1;
            for (int k = 0; k < 3; k++) count *= std::floor((hi[k] - lo[k]) / cell) + 1;
            if (count <= limit) break;
            cell *= 1.5;
        }
        inverse_cell = 1.0 / cell;
        for (int k = 0; k < 3; k++) {
            origin[k] = lo[k];
            dims[k] = static_cast<int>(std::floor((hi[k] - lo[k]) / cell)) + 1;
        }
        const size_t cells = static_cast<size_t>(dims[0]) * dims[1] * dims[2];
        first.assign(cells + 1, 0);
        items.resize(static_cast<size_t>(n));
        auto index = [&](int b) {
            return (static_cast<size_t>(cell_of(zs[b], 2)) * dims[1] + cell_of(ys[b], 1)) * dims[0] + cell_of(xs[b], 0);
        };
        for (int b = 0; b < n; b++) first[index(b) + 1]++;
        for (size_t c = 0; c < cells; c++) first[c + 1] += first[c];
        scratch.assign(first.begin(), first.end() - 1);
        for (int b = 0; b < n; b++) items[static_cast<size_t>(scratch[index(b)]++)] = b;  // ascending per cell
        scratch.resize(static_cast<size_t>(n));
    }
};

PointGrid point_grid;

void short_range_repulsion(int n, double cutoff) {
    const double cut2 = cutoff * cutoff;
    const double cs = charge_scaled, least = min_elec_dist_sq, power = electric_force_power_mod;
    PointGrid& g = point_grid;
    g.build(n, std::max(std::fabs(cutoff), 1e-3));
    for (int b = 0; b < n; b++) {
        const int cx = g.cell_of(xs[b], 0), cy = g.cell_of(ys[b], 1), cz = g.cell_of(zs[b], 2);
        int count = 0;
        for (int z = std::max(cz - 1, 0); z <= std::min(cz + 1, g.dims[2] - 1); z++)
            for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, g.dims[1] - 1); y++)
                for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, g.dims[0] - 1); x++) {
                    const size_t cell = (static_cast<size_t>(z) * g.dims[1] + y) * g.dims[0] + x;
                    for (int j = g.first[cell]; j < g.first[cell + 1]; j++) g.scratch[static_cast<size_t>(count++)] = g.items[static_cast<size_t>(j)];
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
        pool().run(blocks, threads, task, &a);
    }
    for (int b = 0; b < n; b++) {
        acceleration[b][0] = ax[b];
        acceleration[b][1] = ay[b];
        acceleration[b][2] = az[b];
    }
}

// ---- the cylinder grid

void CylinderGrid::cell_range(const double lo[3], const double hi[3], int from[3], int to[3]) const {
    for (int k = 0; k < 3; k++) {
        auto cell = [&](double v) {
            const double c = std::floor((v - origin_[k]) * inverse_cell_);
            return c < 0 ? 0 : (c >= dims_[k] ? dims_[k] - 1 : static_cast<int>(c));
        };
        from[k] = cell(lo[k]);
        to[k] = cell(hi[k]);
    }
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
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0}, length = 0;
    for (size_t i = 0; i < n; i++) {
        const int b = start_[i];
        const int e = b < links[comp_[i]].last ? b + 1 : links[comp_[i]].first;
        double* bx = &box_[6 * i];
        for (int k = 0; k < 3; k++) {
            const double u = location[b][k], v = location[e][k];
            if (!std::isfinite(u) || !std::isfinite(v)) return false;
            bx[k] = std::min(u, v) - margin;
            bx[3 + k] = std::max(u, v) + margin;
            length += bx[3 + k] - bx[k];
            lo[k] = i == 0 ? bx[k] : std::min(lo[k], bx[k]);
            hi[k] = i == 0 ? bx[3 + k] : std::max(hi[k], bx[3 + k]);
        }
    }
    // cells about the size of a typical grown box, and no more than a few per cylinder
    double cell = n ? std::max(length / (3.0 * n), 1e-3) : 1.0;
    const double limit = 4.0 * n + 64.0;
    for (;;) {
        double count = 1;
        for (int k = 0; k < 3; k++) count *= std::floor((hi[k] - lo[k]) / cell) + 1;
        if (count <= limit) break;
        cell *= 1.5;
    }
    inverse_cell_ = 1.0 / cell;
    for (int k = 0; k < 3; k++) {
        origin_[k] = lo[k];
        dims_[k] = static_cast<int>(std::floor((hi[k] - lo[k]) / cell)) + 1;
    }
    const size_t cells = static_cast<size_t>(dims_[0]) * dims_[1] * dims_[2];
    cell_first_.assign(cells + 1, 0);
    // a cylinder spanning many cells is cheaper to visit on every query
    constexpr int most_cells = 64;
    auto each_cell = [&](size_t i, auto&& f) {
        int from[3], to[3];
        cell_range(&box_[6 * i], &box_[6 * i + 3], from, to);
        const long span = static_cast<long>(to[0] - from[0] + 1) * (to[1] - from[1] + 1) * (to[2] - from[2] + 1);
        if (span > most_cells) return false;
        for (int z = from[2]; z <= to[2]; z++)
            for (int y = from[1]; y <= to[1]; y++)
                for (int x = from[0]; x <= to[0]; x++) f((static_cast<size_t>(z) * dims_[1] + y) * dims_[0] + x);
        return true;
    };
    for (size_t i = 0; i < n; i++)
        if (!each_cell(i, [&](size_t cell) { cell_first_[cell + 1]++; })) oversized_.push_back(static_cast<int>(i));
    for (size_t c = 0; c < cells; c++) cell_first_[c + 1] += cell_first_[c];
    cell_items_.resize(static_cast<size_t>(cell_first_[cells]));
    std::vector<int>& fill = fill_;
    fill.assign(cell_first_.begin(), cell_first_.end() - 1);
    for (size_t i = 0; i < n; i++)
        each_cell(i, [&](size_t cell) { cell_items_[static_cast<size_t>(fill[cell]++)] = static_cast<int>(i); });
    return true;
}
