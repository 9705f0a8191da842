// Picking and sketch placement per pointer event: select_something over trefoils of 1,000, 5,000 and
// 20,000 beads (picks per second; every bead and cylinder is projected through the fresh view cache,
// which reads no GL state), and the placement of one more bead on sketches of 500, 1,000 and 5,000
// beads (placements per second; the crossing search visits every cylinder).
#include <benchmark/benchmark.h>

#include "bench_knots.h"
#include "interact/selection.h"
#include "interact/sketching.h"
#include "render/view.h"
#include "shell/windows.h"

namespace {

// a fixed orthographic view of the trefoil's box on an 800 × 800 window: the cache is fresh
void fixed_view() {
    window_info[0].width = window_info[0].height = 800;
    for (int k = 0; k < 16; k++) {
        current_modelview_matrix[k] = (k % 5 == 0) ? (k == 15 ? 1.0 : 0.09) : 0.0;
        current_projection_matrix[k] = (k % 5 == 0) ? 1.0 : 0.0;
    }
    current_viewport[0] = current_viewport[1] = 0;
    current_viewport[2] = current_viewport[3] = 800;
    current_projection_needs_update = 0;
}

void BM_select_something(benchmark::State& state) {
    build_bench_knot(ExampleKnot::trefoil, static_cast<int>(state.range(0)));
    doing_graphics = 0;
    fixed_view();
    int x = 0;
    for (auto _ : state) {
        select_something(x % 800, 400);
        benchmark::DoNotOptimize(object_selected_ID);
        x += 7;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_select_something)->Arg(1000)->Arg(5000)->Arg(20000);  // picks per second at each size

void BM_sketch_placement(benchmark::State& state) {
    build_bench_knot(ExampleKnot::trefoil, static_cast<int>(state.range(0)));
    doing_graphics = 0;
    fixed_view();
    sketching_knot = 1;
    sketch_component_beads = 0;
    // the trefoil stands for the strands drawn so far; one open component of two beads is drawn on it
    int flag = 0;
    flag = sketching_new_bead(flag, 100, 100);
    int step = 0;
    for (auto _ : state) {
        const int x = 100 + 60 * (step % 10), y = 100 + 60 * ((step / 10) % 10);
        sketch_last_x = sketch_last_y = -1022;
        flag = sketching_new_bead(flag, x, y);
        state.PauseTiming();
        if (sketch_component_beads > 1) undo_last_bead_drawn();
        state.ResumeTiming();
        step++;
    }
    sketching_knot = 0;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_sketch_placement)->Arg(500)->Arg(1000)->Arg(5000);  // placements per second at each size

}  // namespace
