// The cylinder-pair loops over knots of 1,000, 5,000 and 20,000 beads, reporting pairs per second.
// Each pair does the small work a real caller does (the squared distance of the two start beads,
// kept when smallest); the function-pointer form and the inlinable callable form run side by side.
#include <benchmark/benchmark.h>

#include <cmath>

#include "model/arrays.h"
#include "model/iterators.h"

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

// n beads in `components` closed components of equal size, each a wavy circle; the circles are
// shifted a little so that neighbouring boxes overlap and farther ones do not
void make_knot(int n, int components) {
    static bool allocated = false;
    if (!allocated) {
        allocate_beads(20000, 1);
        allocate_components(1022, 1);
        allocated = true;
    }
    const int size = n / components;
    number_of_beads = number_of_components = 0;
    for (int c = 0; c < components; c++) {
        links[c].first = number_of_beads;
        for (int i = 0; i < size; i++, number_of_beads++) {
            const double t = 2 * M_PI * i / size;
            location[number_of_beads][0] = std::cos(t) + 1.5 * c;
            location[number_of_beads][1] = std::sin(t);
            location[number_of_beads][2] = 0.1 * std::sin(5 * t);
        }
        links[c].last = number_of_beads - 1;
        links[c].closed = 1;
        number_of_components++;
    }
    fix_next_prev_numbering();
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
