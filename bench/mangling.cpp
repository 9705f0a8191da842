// Plain and safe mangles of closed knots of 1,000 and 5,000 beads, reporting mangles per second. A plain
// mangle turns one arc; a safe one also tests the whole knot for close cylinders and undoes an unsafe turn,
// so its cost grows with the pair test; "kept" is the share of safe mangles that stood.
#include <benchmark/benchmark.h>

#include <cmath>

#include "construct/modify.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "model/arrays.h"

#include "bench_knots.h"

namespace {

void BM_mangle_plain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    build_bench_knot(ExampleKnot::trefoil, n);
    sRandSimple(1);
    for (auto _ : state) {
        mangle_knot_once(M_PI / 18);
        benchmark::DoNotOptimize(location[0][0]);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_mangle_safe(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    build_bench_knot(ExampleKnot::trefoil, n);
    par_close = 0.01;  // well below the zoo trefoil's bead spacing, so that small turns mostly stand
    sRandSimple(1);
    int kept = 0;
    for (auto _ : state) {
        kept += mangle_knot_once_safely(M_PI / 180);
        benchmark::DoNotOptimize(location[0][0]);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["kept"] = benchmark::Counter(static_cast<double>(kept) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_mangle_plain)->Arg(1000)->Arg(5000);  // mangles per second at each size
BENCHMARK(BM_mangle_safe)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
