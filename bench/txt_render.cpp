// Txt drawing passes per second (frames per second of txt_render) with 100 window labels alone, and with
// 1,000 labels of which 900 are disabled or asleep: a skipped object costs one test and colours are sent on
// change only, so the second rate should stay at 0.8 of the first or above. BM_txt_render_ratio times both
// lists alternately in one run and reports the ratio (alone time / mixed time) as its counter.
// The labels are drawn into a real 800 x 800 view window and every pass ends with glFinish; without an X
// display the benchmark fails (`make bench` gives it one), since the walk alone would understate the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "foundation/run_flags.h"
#include "panels/txt.h"
#include "render/frame.h"
#include "graphics/graphics.h"
#include "graphics/graphics_gl.h"
#include "app/startup.h"
#include "shell/windows.h"

namespace {

double bench_now = 1000;
double bench_clock() { return bench_now; }

GlutGraphics real_gl;

// the real view window, once; the benchmark ends with status 1 when there is no display
void set_up_graphics() {
    static bool done = false;
    if (done) return;
    done = true;
    install_graphics(&real_gl);
    int argc = 1;
    char name[] = "bench_txt_render";
    char* argv[] = {name, nullptr};
    if (!getenv("DISPLAY") || !real_gl.open_display(&argc, argv)) {
        fprintf(stderr, "bench_txt_render: no X display to draw on; `make bench` runs it on one of its own\n");
        exit(1);
    }
    doing_graphics = 1;
    init_window_records();
    real_gl.init_display_mode(glut_display_mode);
    open_view_window(0);
    init_graphics();
    select_view_window();
}

void end_pass() { graphics().finish(); }

// 100 shown labels, then (with extra) 900 more, alternately disabled and asleep
void make_labels(bool extra) {
    set_up_graphics();
    txt_clock = bench_clock;
    txt_init();
    txt_hidden = 0;
    // the shown labels are the same texts at the same places in both lists
    char text[32];
    int j = 0;
    for (int k = 0; k < (extra ? 1000 : 100); k++) {
        const bool shown = !extra || k % 10 == 0;
        const int n = shown ? j++ : k;
        snprintf(text, sizeof text, "label %d", n);
        txt_awake = (!shown && k % 2) ? 1e9 : -1.08;
        _txtString* o = txt_add_new(TXT_WINDOW, 0, 0, text, "", 10 + (n * 37) % 700, 10 + (n * 53) % 700, 0.05,
                                    nullptr, nullptr);
        if (!shown && !(k % 2)) o->flags |= TXT_DISABLED;
    }
    txt_awake = -1.08;
}

void BM_txt_render(benchmark::State& state) {
    make_labels(state.range(0) != 0);
    for (auto _ : state) {
        txt_render();
        end_pass();
    }
    state.SetItemsProcessed(state.iterations());  // frames per second
    txt_init();
}
// 0: 100 labels alone; 1: 1,000 labels, 900 of them disabled or asleep
BENCHMARK(BM_txt_render)->Arg(0)->Arg(1);

double seconds_for(bool extra, int passes) {
    make_labels(extra);
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < passes; k++) {
        txt_render();
        end_pass();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_txt_render_ratio(benchmark::State& state) {
    double alone = 0, mixed = 0;
    for (auto _ : state) {
        alone += seconds_for(false, 200);
        mixed += seconds_for(true, 200);
    }
    state.counters["ratio"] = mixed > 0 ? alone / mixed : 0;
    txt_init();
}
BENCHMARK(BM_txt_render_ratio)->Iterations(20);

}  // namespace
