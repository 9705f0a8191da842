// Torus and Lissajous construction of 1,000 to 100,000 beads, reporting beads per second. The arrays
// are grown to the size first, by building the zoo's trefoil of that many beads, so no size includes
// the growth.
#include <benchmark/benchmark.h>

#include <string>

#include "construct/lissajous.h"
#include "construct/torus.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"

#include "bench_knots.h"

namespace {

// the start-up arena, with the constructions quiet and replacing the knot
void start_arena() {
    start_bench_arena();
    par_verbose = 0;
    par_new = 1;
}

// the constructions alone refuse a need of twice the capacity; the zoo grows the arrays to any size
void grow_to(int n) {
    if (max_number_beads < n) build_bench_knot(ExampleKnot::trefoil, n);
    start_arena();
}

void BM_torus(benchmark::State& state) {
    start_arena();
    const int n = static_cast<int>(state.range(0));
    grow_to(n);
    for (auto _ : state) {
        construct_torus_knot("", 3, 5, n, 8.25, 2.75, 0, 0, 3);
        benchmark::DoNotOptimize(location[n - 1][0]);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_lissajous(benchmark::State& state) {
    start_arena();
    const int n = static_cast<int>(state.range(0));
    grow_to(n);
    for (auto _ : state) {
        construct_lissajous_knot(3, 2, 7, 0.1, 0.7, n, 6);
        benchmark::DoNotOptimize(location[n - 1][0]);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

// beads per second ("items") at each size
BENCHMARK(BM_torus)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_lissajous)->Arg(1000)->Arg(10000)->Arg(100000);
