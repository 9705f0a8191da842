// The proximity map's redraw in its own 432 by 432 window on the real display (Mesa's software renderer
// under the test server), over trefoils of 500 and 1,000 beads, redraws per second: from the cell colours
// built once per refresh (one texel a cell), against immediate-mode quads (a colour and two quads a cell
// of the packed half, as each redraw computed them). Each redraw waits for the renderer to finish. The
// goal: the built colours at least twice as fast.
// Without a display it fails (`make bench` gives it one).
#include <benchmark/benchmark.h>

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "bench_knots.h"
#include "graphics/graphics_gl.h"
#include "invariants/proximity_map.h"
#include "render/proximity_map_view.h"
#include "shell/proximity_map_window.h"
#include "graphics/window_records.h"

namespace {

GlutGraphics gl;

void open_map_window() {
    static bool open = false;
    if (open) return;
    build_bench_knot(ExampleKnot::trefoil, 500);
    install_graphics(&gl);
    doing_graphics = 1;
    int argc = 1;
    char name[] = "bench_proximity_map_gl";
    char* argv[] = {name, nullptr};
    if (!getenv("DISPLAY") || !gl.open_display(&argc, argv)) {
        fprintf(stderr, "bench_proximity_map_gl: no X display to draw on; `make bench` runs it on one of its own\n");
        exit(1);
    }
    init_window_records();
    map_open(0, 0, 0);
    gl.set_window(map_window_id);
    map_reshape(432, 432);
    open = true;
}

void prepare(int n) {
    open_map_window();
    build_bench_knot(ExampleKnot::trefoil, n);
    map_refresh();
    gl.set_window(map_window_id);
}

void BM_map_redraw_built_once(benchmark::State& state) {
    prepare(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        gl.clear(clear_colour_bit | clear_depth_bit);
        draw_proximity_map_cells();
        gl.finish();
    }
    state.counters["redraws/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_map_redraw_built_once)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// the drawing as one immediate-mode colour and two quads per cell of the packed half
void BM_map_redraw_immediate(benchmark::State& state) {
    prepare(static_cast<int>(state.range(0)));
    const int n = pmap_size;
    for (auto _ : state) {
        gl.clear(clear_colour_bit | clear_depth_bit);
        glPushMatrix();
        map_transform();
        const double* d = pmap_distance;
        glBegin(GL_QUADS);
        for (int i = 0; i < n; i++)
            for (int j = i; j < n; j++) {
                double r, g, b;
                map_distance_to_colour(r, g, b, *d++);
                glColor3d(r, g, b);
                glVertex2i(i, j);
                glVertex2i(i + 1, j);
                glVertex2i(i + 1, j + 1);
                glVertex2i(i, j + 1);
                glVertex2i(j, i);
                glVertex2i(j + 1, i);
                glVertex2i(j + 1, i + 1);
                glVertex2i(j, i + 1);
            }
        glEnd();
        glPopMatrix();
        gl.finish();
    }
    state.counters["redraws/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_map_redraw_immediate)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
