// field_lines.cpp — the magnetic field of a knot of 1,000 cylinders at 10,000 points, summed from flat
// arrays of segment ends against the for_all_cylinders callback; and a frame of an unchanged knot drawn
// from the kept strips against tracing them again (cubic tracer, ncells 8, 200 cylinders).
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "bench_knots.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "workbench/field.h"

namespace {
std::vector<std::array<double, 3>> points;

void build_points() {
    build_bench_knot(ExampleKnot::trefoil, 1000);
    sRandSimple(5);
    points.clear();
    for (int i = 0; i < 10000; i++) {
        double p[3];
        random_vector(p, 12.0);
        points.push_back({p[0], p[1], p[2]});
    }
}

void BM_field_flat_arrays(benchmark::State& state) {
    build_points();
    MagneticSegments segments;
    segments.load_knot();
    double sum = 0;
    for (auto _ : state) {
        for (const auto& p : points) {
            double f[3];
            segments.field_at(f, p.data());
            sum += f[2];
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_field_callback(benchmark::State& state) {
    build_points();
    double sum = 0;
    for (auto _ : state) {
        for (const auto& p : points) {
            double f[3];
            magnetic_field(f, p.data());
            sum += f[2];
        }
        benchmark::DoNotOptimize(sum);
    }
}

void set_up_frame() {
    build_bench_knot(ExampleKnot::trefoil, 200);
    field_init();
    select_field_type(1);
    select_tracer_type(2);
    trace_K = 8;
}

void BM_field_frame_cached(benchmark::State& state) {
    set_up_frame();
    field_strips();
    for (auto _ : state) benchmark::DoNotOptimize(field_strips().size());
}

void BM_field_frame_traced(benchmark::State& state) {
    set_up_frame();
    for (auto _ : state) benchmark::DoNotOptimize(field_strips(true).size());
}
}  // namespace

BENCHMARK(BM_field_flat_arrays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_field_callback)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_field_frame_cached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_field_frame_traced)->Unit(benchmark::kMillisecond);
