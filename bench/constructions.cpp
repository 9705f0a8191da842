// Torus and Lissajous construction of 1,000 to 100,000 beads, reporting beads per second; the sizes
// past the start-up capacity of 20,000 beads include the growth of the arrays.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/parameters.h"
#include "construct/lissajous.h"
#include "construct/torus.h"
#include "model/arrays.h"
#include "foundation/run_flags.h"

namespace {

// the arena as start-up leaves it, made once; every run starts from an empty knot
void start_arena() {
    static bool started = false;
    if (!started) {
        initialize_parameters();
        allocate_beads(20000, 1);
        allocate_components(1022, 1);
        started = true;
    }
    super_silent = 1;
    par_verbose = 0;
    par_new = 1;
}

// a need of twice the capacity is refused, so a large knot is reached through constructions that each
// grow the arrays; after the first pass the capacity is there and this costs nothing
void grow_to(int n) {
    while (max_number_beads < n) {
        const int step = n < 2 * max_number_beads ? n : 2 * max_number_beads - 1;
        construct_torus_knot("", 2, 3, step, 8.25, 2.75, 0, 0, 3);
    }
}

void BM_torus(benchmark::State& state) {
    start_arena();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        grow_to(n);
        construct_torus_knot("", 3, 5, n, 8.25, 2.75, 0, 0, 3);
        benchmark::DoNotOptimize(location[n - 1][0]);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_lissajous(benchmark::State& state) {
    start_arena();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        grow_to(n);
        construct_lissajous_knot(3, 2, 7, 0.1, 0.7, n, 6);
        benchmark::DoNotOptimize(location[n - 1][0]);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

// beads per second ("items") at each size; the first run past 20,000 beads includes the growth
BENCHMARK(BM_torus)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_lissajous)->Arg(1000)->Arg(10000)->Arg(100000);
