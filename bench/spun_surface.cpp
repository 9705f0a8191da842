// The spun surface turned in 4-space, as the panel's movie turns it (`spin incr 1 0 0` each frame): a
// trefoil's arc of 667 knot segments spun in 30 sections (20,010 records), plainly and with one twist
// on a third of the arc. The turn only re-projects the records it has; beside it, the same turn with
// `spin_it` set first rebuilds every record. Records per second; "allocations" counts the heap
// allocations per turn.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench_knots.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "scene/four_d.h"
#include "scene/fourd/spin.h"

namespace {
std::atomic<long> allocations{0};
// out of line, so that the compiler does not pair the replaced operators with malloc and free itself
[[gnu::noinline]] void* take(size_t n) { return std::malloc(n ? n : 1); }
[[gnu::noinline]] void give_back(void* p) { std::free(p); }
}  // namespace

void* operator new(size_t n) {
    allocations++;
    if (void* p = take(n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { give_back(p); }
void operator delete(void* p, size_t) noexcept { give_back(p); }

namespace {

// the trefoil spun about the plane through two opposite beads; twisted: "tsn" 1 on a third of the arc
void spun_trefoil(bool twisted) {
    build_bench_knot(ExampleKnot::trefoil, 1334);
    doing_graphics = 0;
    par_4d_spin_sections = 30;
    par_twist_spin_n = 0;
    set_spin_plane(0, 667, 0, 2);
    if (twisted) {
        // a third of the arc, counted from its start bead
        par_twist_spin_beadA = spin_start_bead + 111;
        par_twist_spin_beadB = spin_start_bead + 333;
        par_twist_spin_n = 1;
    }
    spin_or_suspend_knot_in_4d("spin", "", ' ', ' ', ' ', 0, 0, 0, 0, 0);
}

void turn(benchmark::State& state, bool twisted, bool respin) {
    spun_trefoil(twisted);
    if (number_of_spin_segments != 20010) {
        state.SkipWithError("the spun surface does not have 20,010 records");
        return;
    }
    long allocated = 0;
    for (auto _ : state) {
        if (respin) spin_it = 1;
        const long before = allocations;
        spin_or_suspend_knot_in_4d("spin", "incr", 'i', '1', '0', 4, 0, 1, 0, 0);
        allocated += allocations - before;
        benchmark::DoNotOptimize(spinSegment4d.data());
    }
    state.SetItemsProcessed(state.iterations() * number_of_spin_segments);
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    par_twist_spin_n = 0;
}

void BM_turn_cached(benchmark::State& state) { turn(state, false, false); }
void BM_turn_respun(benchmark::State& state) { turn(state, false, true); }
void BM_turn_twisted_cached(benchmark::State& state) { turn(state, true, false); }
void BM_turn_twisted_respun(benchmark::State& state) { turn(state, true, true); }

}  // namespace

BENCHMARK(BM_turn_cached);  // records per second
BENCHMARK(BM_turn_respun);
BENCHMARK(BM_turn_twisted_cached);
BENCHMARK(BM_turn_twisted_respun);
