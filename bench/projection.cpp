// Projecting every bead of a knot to window coordinates (picking and sketching do it per mouse
// event), at 1,000, 5,000 and 20,000 beads, reporting beads per second: through a fresh cache, which
// reads no GL state, beside a cache marked stale before each call, which rebuilds the model-view and
// reads the projection and viewport every time. The GL reads are those of a stand-in that answers
// like the default view window.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/run_flags.h"
#include "render/view.h"
#include "render/view_maths.h"
#include "graphics/graphics.h"
#include "shell/windows.h"

namespace {

struct ViewWindowStandIn : GraphicsServices {
    bool headless() const override { return false; }
    void read_projection(double m[16]) override { mat_perspective(m, 60, 1, 1, 28); }
    void read_viewport(int v[4]) override {
        v[0] = v[1] = 0;
        v[2] = v[3] = 800;
    }
};

std::vector<double> trefoil(int n) {
    std::vector<double> p(3 * static_cast<size_t>(n));
    for (int b = 0; b < n; b++) {
        const double t = 2 * M_PI * b / n;
        p[3 * b] = std::sin(t) + 2 * std::sin(2 * t);
        p[3 * b + 1] = std::cos(t) - 2 * std::cos(2 * t);
        p[3 * b + 2] = -std::sin(3 * t);
    }
    return p;
}

void run(benchmark::State& state, bool stale) {
    static ViewWindowStandIn g;
    install_graphics(&g);
    doing_graphics = 1;
    window_info[0].open = 1;
    set_lookat(0, 0, 0, 0, 0, 0, 0, 0);
    const int n = static_cast<int>(state.range(0));
    std::vector<double> beads = trefoil(n);
    double w[3];
    for (auto _ : state) {
        for (int b = 0; b < n; b++) {
            if (stale) current_projection_needs_update = 1;
            project(w, &beads[3 * b]);
            benchmark::DoNotOptimize(w);
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
    install_graphics(nullptr);
}

void BM_project_fresh_cache(benchmark::State& state) { run(state, false); }
void BM_project_stale_cache(benchmark::State& state) { run(state, true); }

}  // namespace

BENCHMARK(BM_project_fresh_cache)->Arg(1000)->Arg(5000)->Arg(20000);  // beads per second
BENCHMARK(BM_project_stale_cache)->Arg(1000)->Arg(5000)->Arg(20000);
