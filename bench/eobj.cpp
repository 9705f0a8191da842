// Reading a 1,000,000-vertex entity-object text: the module's reader (one pass over the whole text,
// numbers parsed in place) against a reader that runs sscanf on every line of the same text.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "workbench/eobj.h"

namespace {

constexpr int vertex_count = 1000000;

const std::string& model_text() {
    static const std::string text = [] {
        std::string t = "# bench model\n" + std::to_string(vertex_count) + "\n";
        char line[96];
        for (int i = 0; i < vertex_count; i++) {
            snprintf(line, sizeof line, "%f %f %f\n", (i % 1000) * 0.01, (i / 1000) * 0.01, (i % 37) * 0.1);
            t += line;
        }
        for (int i = 0; i + 2 < 3000; i += 3) {
            snprintf(line, sizeof line, "f %d %d %d\n", i, i + 1, i + 2);
            t += line;
        }
        return t;
    }();
    return text;
}

void module_reader(benchmark::State& state) {
    const std::string& text = model_text();
    for (auto _ : state) {
        std::istringstream in(text);
        eOBJptr o = load_eobj(in, 0, 1.0);
        benchmark::DoNotOptimize(o->vertices[vertex_count - 1][2]);
        delete_eobj(o);
    }
    state.counters["vertices/s"] =
        benchmark::Counter(static_cast<double>(vertex_count) * state.iterations(), benchmark::Counter::kIsRate);
}

// the same text read a line at a time from the stream, each vertex with sscanf
void sscanf_per_line(benchmark::State& state) {
    const std::string& text = model_text();
    for (auto _ : state) {
        std::istringstream in(text);
        std::string line;
        std::getline(in, line);
        std::getline(in, line);
        int n = 0;
        sscanf(line.c_str(), "%d", &n);
        std::vector<double> v(3 * static_cast<size_t>(n));
        for (int i = 0; i < n && std::getline(in, line); i++)
            sscanf(line.c_str(), "%lf %lf %lf", &v[3 * i], &v[3 * i + 1], &v[3 * i + 2]);
        int faces = 0;
        while (std::getline(in, line)) {
            int a, b, c;
            if (sscanf(line.c_str() + 2, "%d %d %d", &a, &b, &c) == 3) faces++;
        }
        benchmark::DoNotOptimize(v.back());
        benchmark::DoNotOptimize(faces);
    }
    state.counters["vertices/s"] =
        benchmark::Counter(static_cast<double>(vertex_count) * state.iterations(), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(module_reader)->Unit(benchmark::kMillisecond);
BENCHMARK(sscanf_per_line)->Unit(benchmark::kMillisecond);
