// The control panel's frame beside the view window's, over tube knots (trefoils) of 1,000, 5,000 and 20,000
// beads (frames per second): the view frame draws the knot once; the panel frame draws the Tangle Calculator
// panel's widgets and then the knot again in its portal. Both run through graphics services that take every
// call and draw nothing, so the figures compare the program's own work per frame; the goal is a panel rate
// of at least 0.8 of the view's.
#include <benchmark/benchmark.h>

#include "bench_knots.h"
#include "foundation/parameters.h"
#include "panels/control_panel.h"
#include "panels/portals.h"
#include "panels/toolkit.h"
#include "render/frame.h"
#include "graphics/graphics.h"
#include "shell/windows.h"

namespace {

// services of a display that draws nothing
struct NullDisplay : GraphicsServices {
    bool headless() const override { return false; }
    WindowGeometry window_geometry() override { return {813, 15, 344, 663}; }
};
NullDisplay display;

// the view window and the panel window as the program opens them on a 1440 by 900 screen, the TCalc panel shown
void open_windows() {
    static bool opened = false;
    install_graphics(&display);
    doing_graphics = 1;
    par_drawing = 1;
    if (opened) return;
    opened = true;
    window_info[0].open = 1, window_info[0].id = 1, window_info[0].width = window_info[0].height = 800;
    WindowInfo& cp = window_info[1];
    cp.open = 1, cp.id = 2, cp.width = 344, cp.height = 663;
    cp.xmin = cp.ymin = 0, cp.xmax = 160, cp.ymax = 160.0 * 663 / 344;
    use_control_panel = 1;
    control_panel_opened = 1;
    initialize_GUI();
    set_control_panel(0x4000);
}

void BM_view_frame(benchmark::State& state) {
    build_bench_knot(ExampleKnot::trefoil, static_cast<int>(state.range(0)));
    open_windows();
    for (auto _ : state) draw_everything();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_view_frame)->Arg(1000)->Arg(5000)->Arg(20000);  // view frames per second at each size

void BM_panel_frame_with_portal(benchmark::State& state) {
    build_bench_knot(ExampleKnot::trefoil, static_cast<int>(state.range(0)));
    open_windows();
    if (portal.empty()) state.SkipWithError("the TCalc panel has no portal");
    for (auto _ : state) draw_control_panel();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_panel_frame_with_portal)->Arg(1000)->Arg(5000)->Arg(20000);  // panel frames per second

}  // namespace
