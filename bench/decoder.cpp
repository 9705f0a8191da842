// Commands per second through decode_line: "nop", a parameter assignment and a line of ten words.
#include <benchmark/benchmark.h>

#include <cstring>

#include "command/decoder.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"

namespace {
// Runs its set-up on the first call only, so the three benchmarks share one set of dispatches and
// parameters.
void prepare() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    commandDispatch::addDispatches();
    initialize_parameters();
}

void run_lines(benchmark::State& state, const char* line) {
    prepare();
    char text[548];
    // Counts the terminating null; a line may have at most 547 characters to fit the buffer.
    const size_t size = strlen(line) + 1;
    for (auto _ : state) {
        // A fresh copy each pass, so decode_line gets the same text even if it writes into its
        // buffer.
        memcpy(text, line, size);
        benchmark::DoNotOptimize(decode_line(text));
    }
    state.counters["commands/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}

void BM_nop(benchmark::State& state) { run_lines(state, "nop"); }
void BM_assignment(benchmark::State& state) { run_lines(state, "par0 = 1.5"); }
// Ten words when the quoted "a b" counts as one.
void BM_ten_words(benchmark::State& state) { run_lines(state, "nop 1 2.5 on 1/3 word \"a b\" -4 x7 last"); }
}  // namespace

BENCHMARK(BM_nop);
BENCHMARK(BM_assignment);
BENCHMARK(BM_ten_words);
