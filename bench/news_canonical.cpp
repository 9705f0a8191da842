// Canonical NEWS codes per second: the fixed 32-turn walk with every cyclic shift of every orientation
// compared as a whole string, against the form that takes each of the 48 orientations' least cyclic
// shift in linear time; the same closed codes of 100, 1,000 and 10,000 letters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "foundation/random.h"
#include "lattice/canonical.h"

namespace {

// a closed code of n letters (n even): a random walk out and its reverse back, shifted
std::string closed_code(int n) {
    static const char letters[] = "NEWSUD";
    static const char opposite_of[] = "SWENDU";
    rand_state = 98765;
    std::string out, back;
    for (int i = 0; i < n / 2; i++) {
        const int k = rand_integer(0, 6);
        out += letters[k];
        back += opposite_of[k];
    }
    std::reverse(back.begin(), back.end());
    std::string code = out + back;
    std::rotate(code.begin(), code.begin() + n / 3, code.end());
    return code;
}

void BM_news_walk(benchmark::State& state) {
    const std::string code = closed_code(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string s = code;
        newsstand(s, false);
        benchmark::DoNotOptimize(s);
    }
    state.counters["codes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_news_booth(benchmark::State& state) {
    const std::string code = closed_code(static_cast<int>(state.range(0)));
    std::string walked = code, fast = code;
    newsstand(walked, false);
    newsstand_fast(fast, false);
    if (fast != walked) state.SkipWithError("the two forms disagree");
    for (auto _ : state) {
        std::string s = code;
        newsstand_fast(s, false);
        benchmark::DoNotOptimize(s);
    }
    state.counters["codes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_news_walk)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_news_booth)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
