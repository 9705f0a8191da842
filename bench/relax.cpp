// Relaxation speed: steps per second of the plain loops and of the fast path (threads over target
// beads for the repulsion, grids for the collision tests), and check_if_safe plain against grid, at
// the sizes of the interactive limit and beyond. The hardware thread count is reported as a counter.
#include <benchmark/benchmark.h>

#include <thread>

#include "dynamics/relax.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "support/relax_knots.h"

namespace {

void step_bench(benchmark::State& state, bool fast) {
    const int n = static_cast<int>(state.range(0));
    relax_knots::torus_knot(n);
    initialize_dynamics();
    relax_use_fast_path = fast;
    main_looping = 1;
    for (auto _ : state) {
        running_simulation = 1;
        relax_knot_one_step();
    }
    running_simulation = 0;
    relax_use_fast_path = true;
    state.SetItemsProcessed(state.iterations() * n);  // beads per second
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["threads"] = std::thread::hardware_concurrency();
    state.counters["frozen"] = number_frozen;
}

void BM_step_reference(benchmark::State& state) { step_bench(state, false); }
void BM_step_fast(benchmark::State& state) { step_bench(state, true); }

void safe_bench(benchmark::State& state, bool grid) {
    const int n = static_cast<int>(state.range(0));
    relax_knots::torus_knot(n);
    initialize_dynamics();
    relax_use_fast_path = grid;
    int safe = 0;
    for (auto _ : state) safe = check_if_safe();
    relax_use_fast_path = true;
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns/bead"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["safe"] = safe;
}

void BM_check_if_safe_reference(benchmark::State& state) { safe_bench(state, false); }
void BM_check_if_safe_grid(benchmark::State& state) { safe_bench(state, true); }

}  // namespace

BENCHMARK(BM_step_reference)->Arg(1000)->Arg(3000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(BM_step_fast)->Arg(1000)->Arg(3000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(BM_check_if_safe_reference)->Arg(1000)->Arg(3000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_check_if_safe_grid)->Arg(1000)->Arg(3000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
