// The proximity map's refresh (the edge measure) over trefoils of 1,000 and 1,500 beads, against a plain
// loop calling map_distance for every cell of the full square, in one run: maps per second. The refresh
// fills the packed half on the shared worker pool. The goal: at least 4 times the plain loop's rate.
#include <benchmark/benchmark.h>

#include "bench_knots.h"
#include "invariants/proximity_map.h"

namespace {

void BM_map_refresh_edges(benchmark::State& state) {
    build_bench_knot(ExampleKnot::trefoil, static_cast<int>(state.range(0)));
    map_mode = 1;
    for (auto _ : state) {
        map_refresh();
        benchmark::DoNotOptimize(pmap_distance[1]);
    }
    state.counters["maps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_map_refresh_edges)->Arg(1000)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_map_plain_full_square(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    build_bench_knot(ExampleKnot::trefoil, n);
    map_mode = 1;
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) total += map_distance(i, j);
        benchmark::DoNotOptimize(total);
    }
    state.counters["maps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_map_plain_full_square)->Arg(1000)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
