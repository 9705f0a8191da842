// dla.cpp — the contact test of 1,000 walkers against aggregates of 1,000, 10,000 and 100,000 segments:
// the spatial hash of the midpoints against the plain scan of every segment.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_knots.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "workbench/dla.h"

namespace {
std::vector<std::array<double, 3>> walkers;

void build(int nsegments) {
    start_bench_arena();
    dla_init(false);
    sRandSimple(11);
    // a loose ball of short segments, as an aggregate grows
    const double r = std::cbrt(double(nsegments)) * 0.1;
    for (int i = 0; i < nsegments; i++) {
        double a[3], d[3], b[3];
        random_vector(a, r);
        random_vector(d, 0.05);
        add_vector(b, a, d);
        dla_add_segment(a, b, -1);
    }
    walkers.clear();
    for (int i = 0; i < 1000; i++) {
        double p[3];
        random_vector(p, r);
        walkers.push_back({p[0], p[1], p[2]});
    }
}

template <bool hashed>
void BM_dla_candidates(benchmark::State& state) {
    build(int(state.range(0)));
    std::vector<int> out;
    size_t found = 0;
    for (auto _ : state) {
        for (const auto& p : walkers) {
            if (hashed) dla_candidates(p.data(), out);
            else dla_candidates_plain(p.data(), out);
            found += out.size();
        }
        benchmark::DoNotOptimize(found);
    }
}
}  // namespace

BENCHMARK(BM_dla_candidates<true>)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_dla_candidates<false>)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
