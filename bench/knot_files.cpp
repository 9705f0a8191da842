// Native knot file written and read back at 1,000, 20,000 and 100,000 beads, reporting beads per
// second each way; the stream is a scratch file, so the figures include the stdio layer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "bench_knots.h"
#include "files/native_file.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"

namespace {

// a closed helix of n beads as the only component, the arrays grown to hold it
void make_helix(int n) {
    start_bench_arena();
    par_verbose = 0;
    while (max_number_beads <= n + 1) allocate_beads(std::min(n + 10, 2 * max_number_beads - 1), 1);
    number_of_beads = n;
    number_of_components = 1;
    links[0].first = 0;
    links[0].last = n - 1;
    links[0].closed = 1;
    for (int b = 0; b < n; b++) {
        const double t = 0.01 * b;
        location[b][0] = cos(t);
        location[b][1] = sin(t);
        location[b][2] = 0.001 * b;
    }
    fix_next_prev_numbering();
}

void BM_native_save(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    make_helix(n);
    FILE* f = tmpfile();
    for (auto _ : state) {
        rewind(f);
        save_native_knot_file(f, 0);
        fflush(f);
    }
    fclose(f);
    state.counters["beads/s"] = benchmark::Counter(static_cast<double>(n) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_native_load(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    make_helix(n);
    FILE* f = tmpfile();
    save_native_knot_file(f, 0);
    fflush(f);
    for (auto _ : state) {
        number_of_beads = number_of_components = 0;
        rewind(f);
        if (!readNodariumNativeFormat(f)) state.SkipWithError("the file did not read back");
    }
    fclose(f);
    state.counters["beads/s"] = benchmark::Counter(static_cast<double>(n) * state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_native_save)->Arg(1000)->Arg(20000)->Arg(100000);
BENCHMARK(BM_native_load)->Arg(1000)->Arg(20000)->Arg(100000);
