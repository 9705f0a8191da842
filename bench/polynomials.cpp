// The polynomial helpers' computations on the (2, q) torus knots at 81, 161 and 321 crossings.
// Alexander: the whole polynomial matrix handed to a general determinant (the straightforward form)
// against the multi-modular banded one; a growth benchmark prints the exponent of the fast form's time
// between the sizes. HOMFLY: the 64-bit library the helper used before against the exact engine, on the
// two-braid knots and, side by side, on the wide closed braids of T(p, p+1) for p = 4 .. 7; and the
// helper's roads side by side with Regina (through its Python module, bench/homfly_regina_timer.py)
// on the same diagrams: torus knots and links, long closed braids of 3-5 strands, random diagrams, the
// program's own drawings of closed braids of 3-8 strands and torus knots, its random polygons. Each row
// shows the helper's computation (the road choice and the polynomial, in this process; left out where
// the helper races its roads against the skein engine, which only the program run does), the whole
// helper run as a program (start-up and input included, given helper_limit seconds) and Regina's
// homflyLM by its default and its treewidth algorithm, and fails when the polynomials differ, the helper
// is slower than Regina where Regina finishes in 60 s (the computation where it is timed, else the run),
// or the road's estimate is more than five times off the run's time. The program's drawings of closed
// braids of 8 to 10 strings come as drawn and turned; two of them beside the drawings of their mirror
// images, and a drawing and its mirror's that take more than twice as long as each other fail too.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../helpers/alexander.h"
#include "../helpers/homfly_roads.h"
#include "../helpers/homfly_poly.h"
#include "support/crossing_files.h"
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

constexpr double helper_limit = 150;

// runs argv with standard input from in_path and standard output into out_path; false when it cannot
// run, fails, or runs past limit seconds (then it is stopped)
bool run(const std::vector<std::string>& argv, const std::string& in_path, const std::string& out_path, double limit = 1e9) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(in_path.c_str(), O_RDONLY), out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || null < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(null, 2);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    const auto start = std::chrono::steady_clock::now();
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limit) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        usleep(200);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_homfly_beside_regina(benchmark::State& state) {
    char folder[] = "/tmp/nd-homfly-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string table = std::string(folder) + "/regina.tsv", empty = std::string(folder) + "/empty";
    std::ofstream(empty).close();
    bool regina = true, ok = true;
    for (auto _ : state)
        regina = run({"regina-python", "-q", NODARIUM_SOURCE_DIR "/bench/homfly_regina_timer.py", NODARIUM_SOURCE_DIR, folder},
                     empty, table);
    if (!regina) printf("Regina's Python module is not there (regina-python): the helper is timed alone\n");
    std::ifstream rows(table);
    std::string line;
    printf("%-50s %-96s %12s %12s %7s %12s %12s  %s\n", "diagram", "road", "helper (ms)", "run (ms)", "took/est",
           "Regina (ms)", "treewidth", "same polynomial");
    int row = 0;
    std::vector<std::string> written;
    std::map<std::string, double> took;  // the whole run's time by diagram, where it answered
    while (std::getline(rows, line)) {
        std::vector<std::string> f;
        std::stringstream split(line);
        for (std::string w; std::getline(split, w, '\t');) f.push_back(w);
        if (f.size() < 6) continue;
        written.push_back(f[2]);
        GaussDiagram d;
        if (!read_crossing_file(f[2], d)) {
            state.SkipWithError(("unreadable crossing file " + f[2]).c_str());
            return;
        }
        const RoadPlan plan = plan_roads(d);
        const size_t comma = plan.line.find(", ");
        std::string road = comma == std::string::npos ? "" : plan.line.substr(comma + 2), why;
        HomflyPoly p;
        // the helper as the program runs it: best of three, or one run past a second
        double best_run = 1e30;
        bool answered = true;
        const std::string answer = std::string(folder) + "/answer.txt";
        for (int r = 0; r < 3 && (r == 0 || (answered && best_run < 1)); r++) {
            const auto start = std::chrono::steady_clock::now();
            answered = run({NODARIUM_HOMFLY_HELPER, "-stdin", "-quiet", "-nd"}, f[2], answer, helper_limit);
            best_run = std::min(best_run, seconds_since(start));
        }
        // the computation, where the run answered: best of runs filling at least a fifth of a second (at most 20)
        double best = 1e30, spent = 0;
        for (int r = 0; r < 20 && answered && !plan.race && (r < 2 || spent < 0.2); r++) {
            const auto start = std::chrono::steady_clock::now();
            homfly_by_roads(d, p, why, [](const std::string&) {});
            const double s = seconds_since(start);
            best = std::min(best, s);
            spent += s;
        }
        std::ifstream in(answer);
        std::string first, text;
        std::getline(in, first);
        std::getline(in, text);
        const bool finished = f[4] != "-";
        // Regina's quicker algorithm
        const double regina_ms = std::min(f[3] == "-" ? 1e300 : std::stod(f[3]), f[5] == "-" ? 1e300 : std::stod(f[5]));
        const bool timed = !plan.race && answered;
        std::string same = finished ? "" : "(Regina past 60 s)";
        if (!answered) {
            same = "the helper ran past " + std::to_string(static_cast<int>(helper_limit)) + " s";
            if (finished) ok = false;
        } else if (timed && text != homfly_text(p)) {
            same = "NO: the helper's run differs";
            ok = false;
        } else if (finished) {
            same = f[4] == text ? "yes" : "NO";
            ok = ok && f[4] == text;
            if ((timed ? best : best_run) * 1000 > regina_ms) {
                same += ", but slower than Regina";
                ok = false;
            }
        }
        if (answered) took[f[1]] = best_run;
        char computed[32] = "-";
        if (timed) snprintf(computed, sizeof computed, "%.3f", best * 1000);
        char whole[32] = "-";
        if (answered) snprintf(whole, sizeof whole, "%.3f", best_run * 1000);
        // the notice's estimate against the wait it foretells (the whole run, start-up included), an
        // estimate under 0.01 s taken as the 0.01 s it says; under a twentieth of a second either way the
        // two are not told apart
        char ratio[32] = "-";
        const bool estimated = plan.sound && std::any_of(plan.road.begin(), plan.road.end(), [](Road k) { return k != Road::skein; });
        if (answered && estimated) {
            const double said = std::max(plan.seconds, 0.01);
            snprintf(ratio, sizeof ratio, "%.2f", best_run / said);
            if (std::max(best_run, said) > 0.05 && (best_run > 5 * said || said > 5 * best_run)) {
                same += std::string(same.empty() ? "" : ", ") + "the estimate is off more than 5 times";
                ok = false;
            }
        }
        printf("%-50s %-96s %12s %12s %7s %12s %12s  %s\n", f[1].c_str(), road.c_str(), computed, whole, ratio,
               f[3] == "-" ? "over 60000" : f[3].c_str(), f[5] == "-" ? "over 60000" : f[5].c_str(), same.c_str());
        fflush(stdout);
        row++;
    }
    // a diagram and its mirror image's: the runs within twice of each other (under a twentieth of a second
    // either way not told apart)
    bool mirrored_rows = false;
    for (const auto& [name, seconds] : took) {
        const size_t at = name.find(" mirrored");
        if (at == std::string::npos) continue;
        const std::string original = name.substr(0, at) + name.substr(at + 9);
        const auto other = took.find(original);
        if (other == took.end()) continue;
        if (!mirrored_rows) printf("\n%-50s %12s %12s %9s\n", "drawing and its mirror image's", "run (ms)", "mirror (ms)", "ratio");
        mirrored_rows = true;
        const double ratio = std::max(seconds, other->second) / std::min(seconds, other->second);
        const bool apart = std::max(seconds, other->second) > 0.05 && ratio > 2;
        printf("%-50s %12.3f %12.3f %9.2f%s\n", original.c_str(), other->second * 1000, seconds * 1000, ratio,
               apart ? "  more than twice apart" : "");
        ok = ok && !apart;
    }
    fflush(stdout);
    std::remove(table.c_str());
    std::remove(empty.c_str());
    for (const std::string& path : written) std::remove(path.c_str());
    std::remove((std::string(folder) + "/answer.txt").c_str());
    rmdir(folder);
    if (regina && row == 0) state.SkipWithError("Regina's timer gave no diagrams");
    if (!ok)
        state.SkipWithError("a polynomial differs from Regina's, the helper is slower, an estimate is off, or a mirror image "
                            "takes more than twice as long");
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
BENCHMARK(BM_homfly_beside_regina)->Iterations(1)->Unit(benchmark::kMillisecond);
