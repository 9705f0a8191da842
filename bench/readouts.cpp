// Frames per second of a still 5,000-bead knot in the real view window with the acn and space-writhe
// readout shown, against the same frame without it. The readout is a double sum over segment pairs that
// depends only on the beads, so it is computed once and kept until they move: the frame with it should
// stay at 0.8 of the frame without it or above. BM_readouts_ratio times both alternately in one run and
// reports the ratio (frames per second with the readout / without it) as its counter. Without an X display
// the benchmark fails (`make bench` gives it one of its own); llvmpipe is held to two threads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench_knots.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/graphics_gl.h"
#include "render/draw.h"
#include "render/frame.h"
#include "scene/specials.h"
#include "app/startup.h"
#include "shell/windows.h"

namespace {

GlutGraphics real_gl;

// the real view window and the still knot, once; the benchmark ends with status 1 when there is no display
void set_up() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("LP_NUM_THREADS", "2", 1);
    build_bench_knot(ExampleKnot::trefoil, 5000);
    install_graphics(&real_gl);
    int argc = 1;
    char name[] = "bench_readouts";
    char* argv[] = {name, nullptr};
    if (!getenv("DISPLAY") || !real_gl.open_display(&argc, argv)) {
        fprintf(stderr, "bench_readouts: no X display to draw on; `make bench` runs it on one of its own\n");
        exit(1);
    }
    doing_graphics = 1;
    init_window_records();
    real_gl.init_display_mode(glut_display_mode);
    open_view_window(0);
    init_graphics();
    select_view_window();
    par_location_dirty = 0;
}

// one frame, finished
void frame() {
    draw_frame_once();
    graphics().finish();
}

void BM_frame(benchmark::State& state) {
    set_up();
    special_mode = state.range(0) ? 0x100 : 0;
    frame();  // the readout's first sum, outside the timing
    double nudge = 1e-9;
    for (auto _ : state) {
        // a bead moved by a hair every frame: the sum as it would be without the cache
        if (state.range(0) == 2) location[0][0] += (nudge = -nudge);
        frame();
    }
    state.SetItemsProcessed(state.iterations());  // frames per second
    special_mode = 0;
}
// 0: the knot alone; 1: with the acn and space-writhe readout; 2: with it computed again every frame
BENCHMARK(BM_frame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_frame)->Arg(2)->Iterations(2)->Unit(benchmark::kMillisecond);

double seconds_for(int mode, int frames) {
    special_mode = mode;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < frames; k++) frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_readouts_ratio(benchmark::State& state) {
    set_up();
    double without = 0, with = 0;
    for (auto _ : state) {
        without += seconds_for(0, 5);
        with += seconds_for(0x100, 5);
    }
    state.counters["ratio"] = with > 0 ? without / with : 0;
    special_mode = 0;
}
BENCHMARK(BM_readouts_ratio)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
