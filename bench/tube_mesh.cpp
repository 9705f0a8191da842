// The tube mesh generator over closed trefoils of 1,000, 5,000 and 20,000 beads with counting
// callbacks, reporting quads per second; the circle of par_nseg corners and a named 4-corner
// cross-section side by side.
#include <benchmark/benchmark.h>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "model/point.h"
#include "render/cross_sections.h"
#include "render/tube_mesh.h"

#include "bench_knots.h"

namespace {

long quads = 0;
double checksum = 0;  // the vertices' sum, read after each pass so the work is not dropped

void count_quad() { quads++; }
void sum_vertex(double* v) { checksum += v[0]; }

void mesh(benchmark::State& state, const char* shape) {
    build_bench_knot(ExampleKnot::trefoil, static_cast<int>(state.range(0)));
    if (shape[0]) {
        const std::vector<Nodarium::Point> square{{10, 10, 0}, {-10, 10, 0}, {-10, -10, 0}, {10, -10, 0}};
        xsectInstall(shape, square, {});
    }
    snprintf(links[0].xsect, sizeof links[0].xsect, "%s", shape);
    drawTubeSetPfuns(nullptr, count_quad, nullptr, nullptr, nullptr, sum_vertex, nullptr);
    quads = 0;
    for (auto _ : state) {
        drawFilamentC(&links[0]);
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(quads);
    state.counters["quads/s"] = benchmark::Counter(static_cast<double>(quads), benchmark::Counter::kIsRate);
}

void BM_mesh_circle(benchmark::State& state) { mesh(state, ""); }
void BM_mesh_square(benchmark::State& state) { mesh(state, "sq"); }

}  // namespace

BENCHMARK(BM_mesh_circle)->Arg(1000)->Arg(5000)->Arg(20000);  // quads per second at each size
BENCHMARK(BM_mesh_square)->Arg(1000)->Arg(5000)->Arg(20000);
