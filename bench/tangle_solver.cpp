// Distance-one solves of the unknot into N(Z/2) at Z = 101, 1001 and 3001, solves per second, with the
// enumeration over the divisor pairs of the differences against the one that tries every pair (T, P) up
// to |d|. Both record the same lines (checked before timing).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "tangles/vexilon/solver.h"

namespace {

std::vector<int> args_for(int Z) { return {1, 1, Z, 2, 0, 1, 2, 1, 0, 0, 0, 77}; }

void solve(benchmark::State& state, bool (*solver)(const std::vector<int>&)) {
    const std::vector<int> args = args_for(static_cast<int>(state.range(0)));
    Vexilon::Vexilon_DOZEZ(args);
    const auto want = Vexilon::NDcommand;
    Vexilon::Vexilon_DOZEZ_plain(args);
    if (Vexilon::NDcommand != want) state.SkipWithError("the two enumerations recorded different lines");
    for (auto _ : state) benchmark::DoNotOptimize(solver(args));
    state.counters["solves/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_tsolver_divisors(benchmark::State& state) { solve(state, Vexilon::Vexilon_DOZEZ); }
void BM_tsolver_plain(benchmark::State& state) { solve(state, Vexilon::Vexilon_DOZEZ_plain); }

}  // namespace

BENCHMARK(BM_tsolver_divisors)->Arg(101)->Arg(1001)->Arg(3001);
BENCHMARK(BM_tsolver_plain)->Arg(101)->Arg(1001)->Arg(3001);
