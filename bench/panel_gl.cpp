// The control panel's frame beside the view window's on the real display (Mesa's software renderer under
// the test server), over tube knots (trefoils) of 1,000, 5,000 and 20,000 beads, frames per second: the view
// frame draws the knot once into the 800 by 800 view window; the panel frame draws the Tangle Calculator
// panel's widgets and the knot again in its 150-pixel portal. Each frame waits for the renderer to finish.
// The goal: a panel rate of at least 0.8 of the view's. Without a display it fails (`make bench` gives it one).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench_knots.h"
#include "panels/control_panel.h"
#include "panels/portals.h"
#include "panels/toolkit.h"
#include "render/frame.h"
#include "graphics/graphics_gl.h"
#include "app/startup.h"
#include "shell/windows.h"

namespace {

GlutGraphics gl;

// the view window and the panel window as the program opens them, the TCalc panel shown; the benchmark
// ends with status 1 when there is no display, since figures without one would measure nothing
void open_windows() {
    static bool open = false;
    if (open) return;
    build_bench_knot(ExampleKnot::trefoil, 1000);
    install_graphics(&gl);
    doing_graphics = 1;
    int argc = 1;
    char name[] = "bench_panel_gl";
    char* argv[] = {name, nullptr};
    if (!getenv("DISPLAY") || !gl.open_display(&argc, argv)) {
        fprintf(stderr, "bench_panel_gl: no X display to draw on; `make bench` runs it on one of its own\n");
        exit(1);
    }
    init_window_records();
    gl.init_display_mode(glut_display_mode);
    open_view_window(0);
    init_graphics();
    use_control_panel = 1;
    initialize_GUI();
    open_control_panel("", "", 0, 0, side_window_x);
    set_control_panel(0x4000);
    par_drawing = 1;
    open = true;
}

void BM_view_frame_gl(benchmark::State& state) {
    open_windows();
    build_bench_knot(ExampleKnot::trefoil, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        draw_everything();
        gl.finish();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_view_frame_gl)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_panel_frame_with_portal_gl(benchmark::State& state) {
    open_windows();
    build_bench_knot(ExampleKnot::trefoil, static_cast<int>(state.range(0)));
    if (portal.empty()) state.SkipWithError("the TCalc panel has no portal");
    for (auto _ : state) {
        draw_control_panel();
        gl.set_window(window_info[1].id);
        gl.finish();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_panel_frame_with_portal_gl)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
