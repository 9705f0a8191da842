// `imgout`'s own work against the read-back it follows, in one run on the real display (Mesa's software
// renderer, an 800 by 800 view window of a 1,000-bead trefoil): the raw back-buffer read, then the row
// flip to RGB (what every library encoder is handed), the PGM grey, squish by 2 and by 4, and a PPM
// written whole into /dev/null. The libraries' own encoding time is not measured. The goal: each of the
// program's steps at most 1.0 of the raw read. Without a display it fails (`make bench` gives it one).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_knots.h"
#include "export/image_encoders.h"
#include "export/image_output.h"
#include "graphics/graphics_gl.h"
#include "graphics/window_records.h"
#include "render/frame.h"
#include "render/pix.h"
#include "app/startup.h"
#include "shell/windows.h"

namespace {

GlutGraphics gl;
std::unique_ptr<unsigned char[]> picture;
int width = 0, height = 0;

void open_window() {
    static bool open = false;
    if (open) return;
    build_bench_knot(ExampleKnot::trefoil, 1000);
    install_graphics(&gl);
    doing_graphics = 1;
    int argc = 1;
    char name[] = "bench_image_output";
    char* argv[] = {name, nullptr};
    if (!getenv("DISPLAY") || !gl.open_display(&argc, argv)) {
        fprintf(stderr, "bench_image_output: no X display to draw on; `make bench` runs it on one of its own\n");
        exit(1);
    }
    init_window_records();
    gl.init_display_mode(glut_display_mode);
    open_view_window(0);
    init_graphics();
    par_drawing = 1;
    hold_view_swap = 1;
    draw_everything();
    hold_view_swap = 0;
    picture = readFrameBuffer(&width, &height, true, true);
    open = true;
}

void BM_raw_back_buffer_read(benchmark::State& state) {
    open_window();
    for (auto _ : state) {
        int w = 0, h = 0;
        auto p = readFrameBuffer(&w, &h, true, true);
        benchmark::DoNotOptimize(p.get());
    }
    state.counters["pixels"] = width * height;
}
BENCHMARK(BM_raw_back_buffer_read)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_row_flip_to_rgb(benchmark::State& state) {
    open_window();
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    for (auto _ : state) {
        rgba_to_rgb_top_down(picture.get(), width, height, rgb.data());
        benchmark::DoNotOptimize(rgb.data());
    }
}
BENCHMARK(BM_row_flip_to_rgb)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_pgm_grey(benchmark::State& state) {
    open_window();
    std::vector<unsigned char> grey(static_cast<size_t>(width) * height);
    for (auto _ : state) {
        rgba_to_grey_top_down(picture.get(), width, height, grey.data());
        benchmark::DoNotOptimize(grey.data());
    }
}
BENCHMARK(BM_pgm_grey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_squish(benchmark::State& state) {
    open_window();
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    std::vector<unsigned char> copy(bytes);
    for (auto _ : state) {
        state.PauseTiming();
        memcpy(copy.data(), picture.get(), bytes);
        state.ResumeTiming();
        int w = width, h = height;
        squish_rgba(copy.data(), &w, &h, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_squish)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ppm_into_null(benchmark::State& state) {
    open_window();
    FILE* null = fopen("/dev/null", "wb");
    for (auto _ : state) benchmark::DoNotOptimize(write_image_stream(picture.get(), width, height, image_ppm, 0.75, null));
    fclose(null);
}
BENCHMARK(BM_ppm_into_null)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
