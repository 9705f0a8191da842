// Vector maths and the random-number generator in the shapes the hot loops use them: one pass over
// a contiguous array of beads, and batches of draws. Each reports items (beads or draws) per second
// at several sizes; the inline loop beside the library one shows what the out-of-line calls cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "foundation/random.h"
#include "foundation/vectors.h"

#include "bench_knots.h"

namespace {

// the zoo's random polygon of n beads, stored as x, y, z one bead after the other
std::vector<double> make_beads(int n) { return bench_knot_coordinates(ExampleKnot::random_polygon, n); }

void BM_segment_lengths(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> beads = make_beads(n);
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < n; i++) total += length_segment(&beads[3 * i], &beads[3 * ((i + 1) % n)]);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_segment_lengths_inline(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> beads = make_beads(n);
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < n; i++) {
            const double* a = &beads[3 * i];
            const double* b = &beads[3 * ((i + 1) % n)];
            const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
            total += std::sqrt(dx * dx + dy * dy + dz * dz);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// tangent, normal and binormal at every bead: the frame the tube builder needs
void BM_bead_frames(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> beads = make_beads(n);
    std::vector<Triad> frames(static_cast<size_t>(n));
    for (auto _ : state) {
        for (int i = 0; i < n; i++) {
            Triad& f = frames[i];
            sub_vector(f.w, &beads[3 * ((i + 1) % n)], &beads[3 * ((i + n - 1) % n)]);
            normalize_vector(f.w, f.w);
            make_orthonormal_triad(f);
        }
        benchmark::DoNotOptimize(frames.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// turning angle at every bead: two differences, a dot, two lengths and an arc cosine
void BM_bead_angles(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> beads = make_beads(n);
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < n; i++) {
            double in[3], out[3];
            sub_vector(in, &beads[3 * i], &beads[3 * ((i + n - 1) % n)]);
            sub_vector(out, &beads[3 * ((i + 1) % n)], &beads[3 * i]);
            total += std::acos(dot(in, out) / (magnitude(in) * magnitude(out)));
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_rand_uniform(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    sRandSimple(1);
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < n; i++) total += rand_uniform();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_rand_integer(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    sRandSimple(1);
    for (auto _ : state) {
        long total = 0;
        for (int i = 0; i < n; i++) total += rand_integer(-50, 50);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_rand_gaussian(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    sRandSimple(1);
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < n; i++) total += rand_gaussian();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// random displacements of every bead, as the random-knot and perturbation loops draw them
void BM_random_unit_vectors(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> out(3 * static_cast<size_t>(n));
    sRandSimple(1);
    for (auto _ : state) {
        for (int i = 0; i < n; i++) random_unit_vector(&out[3 * i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_random_orthonormal_triads(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Triad> frames(static_cast<size_t>(n));
    sRandSimple(1);
    for (auto _ : state) {
        for (Triad& f : frames) random_orthonormal_triad(f.u, f.v, f.w);
        benchmark::DoNotOptimize(frames.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

// beads per second at each size
BENCHMARK(BM_segment_lengths)->Arg(1000)->Arg(20000)->Arg(200000);
BENCHMARK(BM_segment_lengths_inline)->Arg(1000)->Arg(20000)->Arg(200000);
BENCHMARK(BM_bead_frames)->Arg(1000)->Arg(20000)->Arg(200000);
BENCHMARK(BM_bead_angles)->Arg(1000)->Arg(20000)->Arg(200000);
// draws per second at each batch size
BENCHMARK(BM_rand_uniform)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_rand_integer)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_rand_gaussian)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_random_unit_vectors)->Arg(1000)->Arg(20000)->Arg(200000);
BENCHMARK(BM_random_orthonormal_triads)->Arg(1000)->Arg(20000)->Arg(200000);
