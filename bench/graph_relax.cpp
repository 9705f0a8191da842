// Graph mode's relaxation: steps per second at several vertex counts. The matrix representation pays a
// repulsion for every pair (quadratic in the vertices); the list representation only its springs, so the
// penta graphs are timed in both to show the difference side by side.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "dynamics/relax.h"
#include "construct/graph.h"
#include "model/graph.h"
#include "dynamics/forces.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"

namespace {

// the constructions report what they build; the benchmarks build quietly
template <class F>
void quietly(F&& f) {
    fflush(stdout);
    FILE* keep = stdout;
    stdout = fopen("/dev/null", "w");
    f();
    fclose(stdout);
    stdout = keep;
}

// graph mode with the representation's storage for at least n vertices
void enter_graph_mode(int representation, int n) {
    par_graph_mode = 1;
    graph_representation = representation;
    // the arrays grow only; growing past any earlier size makes this representation's storage
    quietly([&] {
        allocate_beads(max_number_beads + n + 10, 1);
        allocate_components(10, 1);
    });
    initialize_dynamics();
    update_constants();
    main_looping = 1;
    sRandSimple(1);
}

void run_steps(benchmark::State& state) {
    for (auto _ : state) {
        relax_graph(1);
        benchmark::DoNotOptimize(location[0][0]);
    }
    state.counters["vertices"] = number_of_beads;
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * number_of_beads);  // vertices per second
}

// a chain of n vertices from the random-tree builder (every chain continues, no branch)
void BM_graph_relax_matrix_chain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    enter_graph_mode(1, n + 2);
    quietly([&] { construct_random_tree(1, n + 1, 4, 1.0, 0.0); });
    run_steps(state);
}

// penta graphs of the given ring count (635 vertices for 7 rings, 2555 for 9)
void penta_bench(benchmark::State& state, int representation) {
    const int rings = static_cast<int>(state.range(0));
    enter_graph_mode(representation, 5 * ((1 << rings) - 1));
    quietly([&] { construct_penta_graph(rings, "", 1); });
    run_steps(state);
}

void BM_graph_relax_matrix_penta(benchmark::State& state) { penta_bench(state, 1); }
void BM_graph_relax_list_penta(benchmark::State& state) { penta_bench(state, 2); }

}  // namespace

BENCHMARK(BM_graph_relax_matrix_chain)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_graph_relax_matrix_penta)->Arg(7)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_graph_relax_list_penta)->Arg(7)->Arg(9)->Unit(benchmark::kMillisecond);
