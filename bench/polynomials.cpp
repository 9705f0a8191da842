// The polynomial helpers' computations on the (2, q) torus knots at 81, 161 and 321 crossings.
// Alexander: the whole polynomial matrix handed to a general determinant (the straightforward form)
// against the multi-modular banded one; a growth benchmark prints the exponent of the fast form's time
// between the sizes. HOMFLY: the 64-bit library the helper used before against the exact engine, on the
// two-braid knots and, side by side, on the wide closed braids of T(p, p+1) for p = 4 .. 7.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "../helpers/alexander.h"
#include "../helpers/homfly_poly.h"
#include "support/torus_braid_diagrams.h"
#include "support/two_braid_diagrams.h"

extern "C" {
#include <homfly.h>
}

namespace {

// the bridges crossings of the (2, q) torus knot's closed two-braid diagram: passage p of 2q passes
// crossing p mod q, over at even p; under-crossing k is passage 2k + 1
std::vector<AlexCrossing> torus_bridges(int q) {
    std::vector<AlexCrossing> out;
    for (int k = 0; k < q; k++) {
        const int over_passage = (2 * k + 1 + q) % (2 * q);
        const int next_under = (over_passage + 1) % (2 * q);
        out.push_back({(next_under - 1) / 2 + 1, 1});
    }
    return out;
}

// the same diagram in the library's input form
std::string torus_library_input(int q) {
    std::string s = "1 " + std::to_string(2 * q);
    for (int p = 0; p < 2 * q; p++) s += " " + std::to_string(p % q) + (p % 2 == 0 ? " 1" : " -1");
    for (int k = 0; k < q; k++) s += " " + std::to_string(k) + " 1";
    return s;
}

double seconds_of_alexander(int q, AlexMethod method) {
    const std::vector<AlexCrossing> c = torus_bridges(q);
    fmpz_poly_t delta;
    fmpz_poly_init(delta);
    // processor time, not wall time: the shared machine's load would otherwise set the exponent
    const std::clock_t start = std::clock();
    alexander_polynomial(c, delta, method);
    const double s = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    fmpz_poly_clear(delta);
    return s;
}

void BM_alex_matrix(benchmark::State& state) {
    const std::vector<AlexCrossing> c = torus_bridges(static_cast<int>(state.range(0)));
    fmpz_poly_t delta;
    fmpz_poly_init(delta);
    for (auto _ : state) alexander_polynomial(c, delta, AlexMethod::matrix);
    fmpz_poly_clear(delta);
}

void BM_alex_modular(benchmark::State& state) {
    const std::vector<AlexCrossing> c = torus_bridges(static_cast<int>(state.range(0)));
    fmpz_poly_t delta, reference;
    fmpz_poly_init(delta);
    fmpz_poly_init(reference);
    for (auto _ : state) alexander_polynomial(c, delta, AlexMethod::automatic);
    // Δ of T(2, q) is 1 - t + t^2 - ... + t^(q-1)
    for (int i = 0; i < state.range(0); i++) fmpz_poly_set_coeff_si(reference, i, i % 2 ? -1 : 1);
    if (!fmpz_poly_equal(delta, reference)) state.SkipWithError("wrong Alexander polynomial");
    fmpz_poly_clear(delta);
    fmpz_poly_clear(reference);
}

// log(time ratio) / log(size ratio) between 81 and 161, and 161 and 321 crossings (best of five each)
void BM_alex_growth(benchmark::State& state) {
    double t[3] = {0, 0, 0};
    const int sizes[3] = {81, 161, 321};
    for (auto _ : state)
        for (int i = 0; i < 3; i++) {
            double best = 1e30;
            for (int r = 0; r < 5; r++) best = std::min(best, seconds_of_alexander(sizes[i], AlexMethod::automatic));
            t[i] = best;
        }
    state.counters["exp_81_161"] = std::log(t[1] / t[0]) / std::log(161.0 / 81.0);
    state.counters["exp_161_321"] = std::log(t[2] / t[1]) / std::log(321.0 / 161.0);
    state.counters["exp_81_321"] = std::log(t[2] / t[0]) / std::log(321.0 / 81.0);
}

void BM_homfly_library(benchmark::State& state) {
    const std::string input = torus_library_input(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<char> text(input.begin(), input.end());
        text.push_back(0);
        benchmark::DoNotOptimize(homfly_str(text.data()));
    }
}

void BM_homfly_exact(benchmark::State& state) {
    const GaussDiagram d = torus_gauss(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        HomflyPoly p;
        std::string why;
        homfly_polynomial(d, p, why);
        benchmark::DoNotOptimize(p);
    }
}

// any diagram in the library's input form: components, each its passages (crossing, ±1), then the signs
std::string library_input(const GaussDiagram& d) {
    std::string s = std::to_string(d.components.size());
    for (const auto& comp : d.components) {
        s += " " + std::to_string(comp.size());
        for (const Passage& p : comp) s += " " + std::to_string(p.crossing) + (p.over ? " 1" : " -1");
    }
    for (size_t k = 0; k < d.sign.size(); k++) s += " " + std::to_string(k) + " " + std::to_string(d.sign[k]);
    return s;
}

void BM_homfly_wide_library(benchmark::State& state) {
    const int p = static_cast<int>(state.range(0));
    const std::string input = library_input(torus_braid_gauss(p, p + 1));
    for (auto _ : state) {
        std::vector<char> text(input.begin(), input.end());
        text.push_back(0);
        benchmark::DoNotOptimize(homfly_str(text.data()));
    }
}

void BM_homfly_wide_engine(benchmark::State& state) {
    const int p = static_cast<int>(state.range(0));
    const GaussDiagram d = torus_braid_gauss(p, p + 1);
    for (auto _ : state) {
        HomflyPoly poly;
        std::string why;
        homfly_polynomial(d, poly, why);
        benchmark::DoNotOptimize(poly);
    }
}

}  // namespace

BENCHMARK(BM_alex_matrix)->Arg(81)->Arg(161)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_alex_matrix)->Arg(321)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_alex_modular)->Arg(81)->Arg(161)->Arg(321)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_alex_growth)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_homfly_library)->Arg(81)->Arg(161)->Arg(321)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_homfly_exact)->Arg(81)->Arg(161)->Arg(321)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_homfly_wide_library)->DenseRange(4, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_homfly_wide_engine)->DenseRange(4, 7)->Unit(benchmark::kMillisecond);
