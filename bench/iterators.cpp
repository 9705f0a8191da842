// The cylinder-pair loops over knots of 1,000, 5,000 and 20,000 beads, reporting pairs per second.
// Each pair does the small work a real caller does (the squared distance of the two start beads,
// kept when smallest); the function-pointer form and the inlinable callable form run side by side.
#include <benchmark/benchmark.h>

#include <cmath>

#include "construct/simple_constructions.h"
#include "model/arrays.h"
#include "model/iterators.h"

#include "bench_knots.h"

namespace {

double nearest = 0;  // the callbacks' result, read after each pass so the work is not dropped

inline void visit(int b1, int b2) {
    const double dx = location[b1][0] - location[b2][0];
    const double dy = location[b1][1] - location[b2][1];
    const double dz = location[b1][2] - location[b2][2];
    const double d2 = dx * dx + dy * dy + dz * dz;
    if (d2 < nearest) nearest = d2;
}

void visit_pair(int b1, int, int b2, int) { visit(b1, b2); }

// with one component the zoo's trefoil of n beads; with more, a row of that many circles of n / components
// beads, radius 1, 1.5 apart along x, so that neighbouring boxes overlap and farther ones do not
void make_knot(int n, int components) {
    if (components == 1) {
        build_bench_knot(ExampleKnot::trefoil, n);
        return;
    }
    start_bench_arena();
    const int saved_new = par_new;
    const double e1[3] = {1, 0, 0}, e2[3] = {0, 1, 0};
    for (int c = 0; c < components; c++) {
        const double centre[3] = {1.5 * c, 0, 0};
        par_new = c == 0;
        construct_unknot(n / components, 1, e1, e2, centre);
    }
    par_new = saved_new;
    if (number_of_components != components) {
        fprintf(stderr, "could not build %d circles of %d beads\n", components, n / components);
        exit(1);
    }
}

long long count_pairs(void (*iterator)(cylinder_pair_function)) {
    static long long count;
    count = 0;
    iterator([](int, int, int, int) { count++; });
    return count;
}

template <void (*Iterator)(cylinder_pair_function)>
void BM_pointer(benchmark::State& state, int components) {
    make_knot(static_cast<int>(state.range(0)), components);
    const long long pairs = count_pairs(Iterator);
    for (auto _ : state) {
        nearest = 1e18;
        Iterator(visit_pair);
        benchmark::DoNotOptimize(nearest);
    }
    state.SetItemsProcessed(state.iterations() * pairs);
}

void BM_non_adjacent_knot(benchmark::State& state) {
    BM_pointer<for_all_pairs_of_non_adjacent_cylinders>(state, 1);
}

void BM_non_adjacent_knot_inlined(benchmark::State& state) {
    make_knot(static_cast<int>(state.range(0)), 1);
    const long long pairs = count_pairs(for_all_pairs_of_non_adjacent_cylinders);
    for (auto _ : state) {
        nearest = 1e18;
        cylinders::each_non_adjacent_pair([](int b1, int, int b2, int) { visit(b1, b2); });
        benchmark::DoNotOptimize(nearest);
    }
    state.SetItemsProcessed(state.iterations() * pairs);
}

// ten components of n / 10 beads
void BM_non_adjacent_link(benchmark::State& state) {
    BM_pointer<for_all_pairs_of_non_adjacent_cylinders>(state, 10);
}
void BM_diff_comp_link(benchmark::State& state) {
    BM_pointer<for_all_pairs_of_non_adjacent_cylinders_diff_comp>(state, 10);
}
void BM_alt_link(benchmark::State& state) { BM_pointer<for_all_pairs_of_cylinders_alt>(state, 10); }
void BM_overlapping_link(benchmark::State& state) {
    BM_pointer<for_all_pairs_of_cylinders_in_overlapping_components>(state, 10);
}

}  // namespace

// pairs per second at each size
BENCHMARK(BM_non_adjacent_knot)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_non_adjacent_knot_inlined)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_non_adjacent_link)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_diff_comp_link)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_alt_link)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_overlapping_link)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
