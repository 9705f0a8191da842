// The radial function run once per ring, as the strip drawer runs it, reporting rings per second for
// three programs: the plain radius, a radius swelling and shrinking with the arc length, and a long
// program of every kind of operation. Running allocates nothing: the program is a list built once
// and the stack a fixed array.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "foundation/parameters.h"
#include "render/radial.h"

namespace {

const char* const programs[] = {
    "cyl",
    "cyl arc sin 0.3 mul 1 add mul",
    "cyl arc 3 mul csaw 0.2 mul 1 add mul arc ssquare 0.05 mul add vcA vcn arc mul vcphi add cos mul "
    "0.1 mul add dup mul sqrt 0 max 2 min clamp T 0 mul add",
};

void build(const char* text) {
    rfunc_init();
    std::istringstream words(text);
    for (std::string w; words >> w;) set_rfunc(w.c_str());
}

void rings(benchmark::State& state) {
    build(programs[state.range(0)]);
    par_sradius = 0.25;
    double sum = 0;
    for (auto _ : state) {
        par_arclength += 0.001;
        sum += run_radial_function();
    }
    benchmark::DoNotOptimize(sum);
    state.counters["rings/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    rfunc_init();
}

}  // namespace

BENCHMARK(rings)->ArgName("program")->Arg(0)->Arg(1)->Arg(2);
