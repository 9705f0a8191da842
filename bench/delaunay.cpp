// The Delaunay view at 1,000, 10,000 and 100,000 points, in points per second: the triangulation of
// the beads' x, y of a torus knot and of uniform random points, and drawDelaunay's whole per-frame
// work without GL (the triangulation, the Voronoi edge map and the emission into the headless
// stand-in) with both diagrams on. The rate at 100,000 over the rate at 10,000 shows the growth:
// about 0.8 for n log n, 0.1 for a quadratic method.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "scene/delaunator.h"
#include "scene/delaunay.h"

#include "bench_knots.h"

namespace {

// the trefoil of n beads as x, y pairs
std::vector<double> torus_points(int n) {
    build_bench_knot(ExampleKnot::trefoil, n);
    std::vector<double> c(2 * static_cast<size_t>(n));
    for (int b = 0; b < n; b++) {
        c[2 * b] = location[b][0];
        c[2 * b + 1] = location[b][1];
    }
    return c;
}

std::vector<double> random_points(int n) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> u(-10, 10);
    std::vector<double> c(2 * static_cast<size_t>(n));
    for (double& v : c) v = u(random);
    return c;
}

void triangulate(benchmark::State& state, const std::vector<double>& c) {
    for (auto _ : state) {
        delaunator::Delaunator d(c);
        benchmark::DoNotOptimize(d.triangles.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(c.size() / 2));
}

void BM_triangulate_torus(benchmark::State& state) {
    triangulate(state, torus_points(static_cast<int>(state.range(0))));
}

void BM_triangulate_random(benchmark::State& state) {
    triangulate(state, random_points(static_cast<int>(state.range(0))));
}

// the beads of a random cloud: drawDelaunay reads the bead arrays
void BM_delaunay_frame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    build_bench_knot(ExampleKnot::trefoil, n);
    const std::vector<double> c = random_points(n);
    for (int b = 0; b < n; b++) {
        location[b][0] = c[2 * b];
        location[b][1] = c[2 * b + 1];
    }
    vd_mode = 3;
    for (auto _ : state) drawDelaunay();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}

BENCHMARK(BM_triangulate_torus)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_triangulate_random)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_delaunay_frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
