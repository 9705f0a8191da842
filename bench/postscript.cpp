// The PostScript writer on a trefoil of 1,000, 5,000 and 20,000 beads drawn as flat patches (12 sides,
// 3 rings a bead: up to 720,000 quads), in fragments per second so that the n log n growth can be read
// off. Beside it, on the same fragments, the two sorts: (key, index) pairs by std::stable_sort against
// qsort moving whole records with the plain comparison; and the crossings of the picture found by the
// sweep against every pair.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench_knots.h"
#include "export/emission_writers.h"
#include "export/postscript.h"
#include "export/postscript_driver.h"
#include "export/postscript_patches.h"
#include "foundation/files.h"
#include "render/draw.h"

namespace {

void prepare(int beads) {
    static bool writers = false;
    if (!writers) {
        install_emission_writers();  // the composition root's step at start-up
        initialize_cos_sin_cyl();
        writers = true;
    }
    build_bench_knot(ExampleKnot::trefoil, beads);
    par_psout_mode = 1;
    par_smart = 0;
    par_drawing = 1;
    for (int k = 0; k < 16; k++) rotL[k] = k % 5 == 0;
}

// the fragments of the picture in drawing order, as the writer's second pass stores them
std::vector<psoutFragment> picture_fragments(int beads) {
    prepare(beads);
    set_ps_view_frame();
    save_restore_drawing_function(0);
    set_drawing_functions("postscript");
    ps_printing = 0;
    total_number_of_ps_patches = 0;
    draw_knot();
    std::vector<psoutFragment> f(static_cast<size_t>(total_number_of_ps_patches), psoutFragment{});
    psout_buffer = f.data();
    psout_nfragments = total_number_of_ps_patches;
    psout_index = 0;
    ps_printing = 1;
    draw_knot();
    ps_printing = 0;
    psout_buffer = nullptr;
    save_restore_drawing_function(1);
    return f;
}

void BM_psout(benchmark::State& state) {
    prepare(static_cast<int>(state.range(0)));
    const std::string name = std::string(scratch_directory ? scratch_directory : "/tmp") + "/bench_psout" +
                             std::to_string(getpid()) + ".eps";
    for (auto _ : state) {
        output_knot_as_PostScript(name.c_str(), "", "", 0.0, 1);
        benchmark::ClobberMemory();
    }
    unlink(name.c_str());
    state.counters["fragments"] = psout_nfragments;
    state.counters["fragments/s"] =
        benchmark::Counter(static_cast<double>(psout_nfragments) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_sort_stable_pairs(benchmark::State& state) {
    const std::vector<psoutFragment> f = picture_fragments(static_cast<int>(state.range(0)));
    std::vector<int> order;
    for (auto _ : state) {
        psout_sort_order(f.data(), static_cast<int>(f.size()), order);
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["fragments/s"] =
        benchmark::Counter(static_cast<double>(f.size()) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_sort_qsort_records(benchmark::State& state) {
    const std::vector<psoutFragment> f = picture_fragments(static_cast<int>(state.range(0)));
    std::vector<psoutFragment> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = f;
        state.ResumeTiming();
        qsort(work.data(), work.size(), sizeof(psoutFragment), psout_compar);
        benchmark::DoNotOptimize(work.data());
    }
    state.counters["fragments/s"] =
        benchmark::Counter(static_cast<double>(f.size()) * state.iterations(), benchmark::Counter::kIsRate);
}

template <bool Sweep>
void BM_crossings(benchmark::State& state) {
    prepare(static_cast<int>(state.range(0)));
    set_ps_view_frame();
    int found = 0;
    for (auto _ : state) {
        found = psout_xing_positions(nullptr, nullptr, ps_viewx, ps_viewy, ps_view, Sweep);
        benchmark::DoNotOptimize(found);
    }
    state.counters["crossings"] = found;
    state.counters["beads/s"] = benchmark::Counter(static_cast<double>(state.range(0)) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_psout)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sort_stable_pairs)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sort_qsort_records)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_crossings, true)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_crossings, false)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
