// Segment–segment distances over the cylinders of a knot, as relaxation and the proximity measures ask
// for them. Each reports pairs per second at 1,000, 5,000 and 20,000 beads: a fixed sample of cylinder
// pairs per size (the same count at every size), the full computation beside the box pre-filter, and
// every pair of the smallest knot.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "foundation/distances.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"

#include "bench_knots.h"

namespace {

// pairs in the sample of every size
constexpr int sample_pairs = 1 << 16;

// the zoo's trefoil (the (2, 3) torus knot) of n beads about one unit apart, x, y, z bead after bead
std::vector<double> make_knot(int n) { return bench_knot_coordinates(ExampleKnot::trefoil, n); }

// cylinder pairs drawn from the generator: cylinder i runs from bead i to bead i + 1 (cyclically)
std::vector<std::pair<int, int>> sample(int n) {
    sRandSimple(1022);
    std::vector<std::pair<int, int>> pairs(sample_pairs);
    for (auto& p : pairs) p = {rand_integer(0, n), rand_integer(0, n)};
    return pairs;
}

template <double (*distance)(const double*, const double*, const double*, const double*, double*, double*)>
void BM_sampled(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> beads = make_knot(n);
    const std::vector<std::pair<int, int>> pairs = sample(n);
    double a[3], b[3];
    for (auto _ : state) {
        double total = 0;
        for (const auto& [i, j] : pairs)
            total += distance(&beads[3 * i], &beads[3 * ((i + 1) % n)], &beads[3 * j], &beads[3 * ((j + 1) % n)], a, b);
        benchmark::DoNotOptimize(total);
    }
    state.counters["pairs/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * sample_pairs, benchmark::Counter::kIsRate);
}

// every pair of non-adjacent cylinders
void BM_distance_between_all_pairs(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> beads = make_knot(n);
    double a[3], b[3];
    long long pairs = 0;
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < n; i++)
            for (int j = i + 2; j < n; j++)
                if (i != 0 || j != n - 1)
                    total += distance_between(&beads[3 * i], &beads[3 * (i + 1)], &beads[3 * j],
                                              &beads[3 * ((j + 1) % n)], a, b);
        benchmark::DoNotOptimize(total);
        pairs += static_cast<long long>(n) * (n - 3) / 2;
    }
    state.counters["pairs/s"] = benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_sampled<distance_between>)->Name("distance_between/sampled")->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(BM_sampled<fast_distance_between>)
    ->Name("fast_distance_between/sampled")
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000);
BENCHMARK(BM_distance_between_all_pairs)->Arg(1000)->Unit(benchmark::kMillisecond);
