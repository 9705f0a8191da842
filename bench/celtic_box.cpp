// The Celtic box generator in cells per second: the shared sides of `celtic box n n n` (6 n² cells) found
// by the hash of their corners and, at the small sizes, by the comparison of every pair; and the whole
// generator (cells, sides, the mesh section written and read back by the designer) up to box 200.
// The hashed rate stays about flat with size; the pairwise rate falls as 1/n².
#include <benchmark/benchmark.h>

#include "foundation/console.h"
#include "workbench/celtic.h"
#include "workbench/celtic_generator.h"

namespace {

void clear_neighbours() {
    for (int i = 0; i < CelticGrid::Ncells; i++)
        for (int k = 0; k < 4; k++) CelticGrid::cell[i].neighbours[k] = nullptr;
}

void BM_celtic_sides_hashed(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CelticGrid::cube(n, n, n, 63);
    for (auto _ : state) {
        clear_neighbours();
        benchmark::DoNotOptimize(CelticGrid::identify());
    }
    state.SetItemsProcessed(state.iterations() * CelticGrid::Ncells);
}

void BM_celtic_sides_pairwise(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CelticGrid::cube(n, n, n, 63);
    for (auto _ : state) {
        clear_neighbours();
        CelticGrid::slow_identify();
    }
    state.SetItemsProcessed(state.iterations() * CelticGrid::Ncells);
}

// the generator as `celtic box n n n` runs it, its console lines kept out of the figures
void BM_celtic_box(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    celtic_init();
    console_capture = [](const char*) { return true; };
    for (auto _ : state) CelticGrid::Grid({n, n, n, 63});
    console_capture = nullptr;
    state.SetItemsProcessed(state.iterations() * 6LL * n * n);
    state.counters["cells read back"] = celtic_cell_count();
}

}  // namespace

BENCHMARK(BM_celtic_sides_hashed)->Arg(10)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_celtic_sides_pairwise)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_celtic_box)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
