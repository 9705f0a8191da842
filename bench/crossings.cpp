// The crossing finder over knots of 1,000, 10,000 and 100,000 segments: every pair of non-adjacent
// cylinders against the sweep over the projected x-extents, side by side, reporting segments per second
// so that the growth with size can be read off. Knots: the torus knot T(9, 40) (320 crossings), a
// Lissajous knot, and beads on a small grid of whole numbers (degenerate everywhere). The all-pairs run
// also checks that the sweep finds the same crossings in the same order.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "invariants/crossing_finder.h"

namespace {

struct Knot {
    std::vector<double> beads;  // three per bead; the finder reads x and y
    xing_finder::Range range;
    const double (*points() const)[3] { return reinterpret_cast<const double (*)[3]>(beads.data()); }
};

Knot torus_knot(int n) {
    Knot k{std::vector<double>(3 * static_cast<size_t>(n)), {0, n - 1, true}};
    for (int b = 0; b < n; b++) {
        const double t = 2 * M_PI * b / n;
        const double r = 8.25 + 2.75 * std::cos(40 * t);
        k.beads[3 * b] = r * std::cos(9 * t);
        k.beads[3 * b + 1] = r * std::sin(9 * t);
        k.beads[3 * b + 2] = 2.75 * std::sin(40 * t);
    }
    return k;
}

Knot lissajous_knot(int n) {
    Knot k{std::vector<double>(3 * static_cast<size_t>(n)), {0, n - 1, true}};
    for (int b = 0; b < n; b++) {
        const double t = 2 * M_PI * b / n;
        k.beads[3 * b] = 10 * std::cos(3 * t + 0.7);
        k.beads[3 * b + 1] = 10 * std::cos(5 * t + 0.2);
        k.beads[3 * b + 2] = 10 * std::cos(7 * t);
    }
    return k;
}

// beads on a 40 × 40 grid of whole numbers: beads on other segments, on each other and segments along
// one line everywhere, so that most crossings take the exact road
Knot grid_knot(int n) {
    Knot k{std::vector<double>(3 * static_cast<size_t>(n)), {0, n - 1, true}};
    uint64_t state = 88172645463325252ull;
    for (int b = 0; b < 3 * n; b++) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        k.beads[static_cast<size_t>(b)] = static_cast<double>(state % 40);
    }
    return k;
}

using Found = std::vector<std::pair<int, int>>;

// the crossing test on every pair a finder hands over, the crossings collected in order
template <bool Sweep>
void find(const Knot& k, xing_finder::SweepScratch& scratch, Found& found) {
    found.clear();
    const double (*p)[3] = k.points();
    auto test = [&](int i, int, int j, int) {
        double s, t;
        int dir;
        if (xing_finder::segments_cross(p, i, xing_finder::cylinder_end(k.range, i), j,
                                        xing_finder::cylinder_end(k.range, j), s, t, dir))
            found.emplace_back(i, j);
    };
    if constexpr (Sweep) xing_finder::each_overlapping_pair_sweep(&k.range, 1, p, scratch, test);
    else xing_finder::each_overlapping_pair_all(&k.range, 1, p, test);
}

template <bool Sweep>
void BM_crossings(benchmark::State& state, Knot (*make)(int)) {
    const int n = static_cast<int>(state.range(0));
    const Knot k = make(n);
    xing_finder::SweepScratch scratch;
    Found found;
    found.reserve(4096);
    for (auto _ : state) {
        find<Sweep>(k, scratch, found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["crossings"] = static_cast<double>(found.size());
    state.counters["segments/s"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
    if (!Sweep) {  // the sweep must give exactly this list
        Found swept;
        find<true>(k, scratch, swept);
        if (swept != found) state.SkipWithError("the sweep's crossings differ from every pair's");
    }
}

void BM_all_pairs(benchmark::State& state, Knot (*make)(int)) { BM_crossings<false>(state, make); }
void BM_sweep(benchmark::State& state, Knot (*make)(int)) { BM_crossings<true>(state, make); }

}  // namespace

BENCHMARK_CAPTURE(BM_all_pairs, torus, torus_knot)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_sweep, torus, torus_knot)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_all_pairs, lissajous, lissajous_knot)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_sweep, lissajous, lissajous_knot)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_sweep, grid, grid_knot)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
