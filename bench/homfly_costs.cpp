// The HOMFLY roads' estimates against their measured time: the program's random diagrams, drawings of
// closed braids (some as the helper simplifies them) and torus knots and random polygons, torus braids
// and random closed braids, and the wide closed braids' road on words of 8 to 10 strings. Each diagram
// gets the helper's road line, whether it races, and the planning time; then a row for every plan the
// planner's searches give (one start, five, all of them, and the wider search), the one it keeps marked.
// The skein engine's rows run it in a child for at most skein_limit seconds, where it is not estimated
// to take far longer. Set NODARIUM_SWEEP_STEPS to a file name to have every step's boundary, basis
// tangles held, diagrams remembered, threads and time written there (for fitting the estimates).
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "../helpers/homfly_roads.h"
#include "support/crossing_files.h"
#include "support/torus_braid_diagrams.h"

namespace {

struct Row {
    std::string name;
    GaussDiagram diagram;
};

BraidWord random_braid(int strands, int length, std::mt19937& random) {
    BraidWord w;
    w.strands = strands;
    for (int i = 1; i < strands; i++) w.letters.push_back(i);  // every generator: one piece
    while (static_cast<int>(w.letters.size()) < length) {
        const int g = static_cast<int>(random() % static_cast<unsigned>(strands - 1)) + 1;
        w.letters.push_back(random() % 2 ? g : -g);
    }
    std::shuffle(w.letters.begin(), w.letters.end(), random);
    return w;
}

std::vector<Row> rows() {
    std::vector<Row> out;
    const std::string fixtures = NODARIUM_SOURCE_DIR "/tests/fixtures/";
    for (const char* f : {"homfly-random/random-32", "homfly-random/random-42", "homfly-random/random-53",
                          "homfly-random/random-59", "homfly-random/random-69", "homfly-random/random-76",
                          "homfly-program-braids/braid-74", "homfly-program-braids/braid-174",
                          "homfly-program-braids/braid-179", "homfly-program-braids/braid-203",
                          "homfly-program-braids/braid-273", "homfly-program-braids/braid-282",
                          "homfly-program-braids/braid-327", "homfly-program-braids/torus-2-81",
                          "homfly-program-braids/torus-3-20", "homfly-program-braids/torus-8-9",
                          "homfly-polygons/polygon-40", "homfly-polygons/polygon-50"}) {
        Row r{f, {}};
        if (read_crossing_file(fixtures + f + ".txt", r.diagram)) out.push_back(r);
    }
    // the program's drawings of 9- and 10-string closed braids as the helper simplifies them: braid-like
    // diagrams that keep nearly all their tangles at cuts of 14 to 16
    for (const char* f : {"homfly-program-braids/strings-9-drawn", "homfly-program-braids/strings-10-turned",
                          "homfly-program-braids/word-1-turned", "homfly-program-braids/word-1-mirror-turned",
                          "homfly-program-braids/word-2-drawn", "homfly-program-braids/word-2-turned"}) {
        Row r{std::string(f) + ", simplified", {}};
        if (read_crossing_file(fixtures + f + ".txt", r.diagram)) {
            r.diagram = simplified_diagram(r.diagram);
            out.push_back(r);
        }
    }
    for (const auto& [p, q] : {std::pair{5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}})
        out.push_back({"T(" + std::to_string(p) + "," + std::to_string(q) + ") braid", torus_braid_gauss(p, q)});
    std::mt19937 random(2718);
    for (const auto& [s, n] : {std::pair{5, 60}, {6, 80}, {7, 100}, {8, 120}, {8, 200}, {9, 150}})
        out.push_back({"random braid " + std::to_string(s) + "x" + std::to_string(n), closed_braid_diagram(random_braid(s, n, random))});
    return out;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_sweep_estimates(benchmark::State& state) {
    FILE* steps = getenv("NODARIUM_SWEEP_STEPS") ? fopen(getenv("NODARIUM_SWEEP_STEPS"), "w") : nullptr;
    if (steps) fprintf(steps, "diagram\tplan\tstep\tpoints\theld\tdiagrams\tthreads\tseconds\n");
    for (auto _ : state) {
        printf("%-40s %-10s %5s %12s %12s %12s\n", "diagram", "plan", "width", "estimate(s)", "measured(s)", "ratio");
        for (const Row& row : rows()) {
            const auto planning = std::chrono::steady_clock::now();
            const RoadPlan roads = plan_roads(row.diagram);
            printf("%s: %s%s (planned in %.3g s)\n", row.name.c_str(), roads.line.c_str(), roads.race ? "" : ", no race",
                   seconds_since(planning));
            const DiagramPieces split = pieces_of(row.diagram);
            if (split.pieces.size() != 1) continue;
            struct Variant {
                const char* name;
                int starts;
                double wider_from;
            };
            const Variant variants[] = {{"1 start", 1, 1e300}, {"5 starts", 5, 1e300}, {"all", 400, 1e300}, {"wider", 400, 0}};
            for (const Variant& v : variants) {
                SweepPlan plan;
                if (!sweep_plan(split.pieces[0], plan, v.starts, v.wider_from) || plan.width > widest_cut) continue;
                const bool kept = roads.road[0] == Road::sweep && plan.order == roads.plans[0].order;
                const double estimate = sweep_seconds(plan);
                if (estimate > 200) {
                    printf("%-40s %-10s %5d %12.3g %12s\n", row.name.c_str(), v.name, plan.width, estimate, "-");
                    continue;
                }
                std::vector<SweepStepCost> cost;
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(sweep_polynomial(split.pieces[0], plan, &cost));
                const double measured = seconds_since(start);
                printf("%-40s %-10s %5d %12.3g %12.3g %12.2f%s\n", row.name.c_str(), v.name, plan.width, estimate, measured,
                       estimate / measured, kept ? "  (kept)" : "");
                fflush(stdout);
                if (steps)
                    for (size_t k = 0; k < cost.size(); k++)
                        fprintf(steps, "%s\t%s\t%zu\t%d\t%zu\t%zu\t%zu\t%.6g\n", row.name.c_str(), v.name, k, cost[k].points,
                                cost[k].held, cost[k].diagrams, cost[k].threads,
                                cost[k].seconds);
            }
        }
    }
    if (steps) fclose(steps);
}

constexpr double skein_limit = 60;

// the skein engine in a child, stopped past skein_limit seconds: its time, or a negative number
double skein_seconds(const GaussDiagram& d) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        HomflyPoly p;
        std::string why;
        _exit(homfly_polynomial(d, p, why) ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (seconds_since(start) > skein_limit) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        usleep(1000);
    }
    return seconds_since(start);
}

void BM_skein_estimates(benchmark::State& state) {
    for (auto _ : state) {
        printf("%-40s %9s %10s %12s %12s %12s\n", "diagram", "crossings", "components", "estimate(s)", "measured(s)", "ratio");
        for (const Row& row : rows()) {
            const double estimate = skein_estimate(row.diagram);
            // an estimate of half an hour or more is not waited for (the estimate is high on random diagrams
            // only, and those have few crossings)
            const bool run = estimate < 30 * skein_limit;
            const double measured = run ? skein_seconds(row.diagram) : -1;
            char m[32] = "over limit";
            if (!run) snprintf(m, sizeof m, "not run");
            if (measured >= 0) snprintf(m, sizeof m, "%.3g", measured);
            printf("%-40s %9zu %10zu %12.3g %12s %12.2f\n", row.name.c_str(), row.diagram.sign.size(), row.diagram.components.size(),
                   estimate, m, measured > 0 ? estimate / measured : 0.0);
            fflush(stdout);
        }
    }
}

}  // namespace

// the wide closed braids' road: its estimate beside its time on torus braids and random words of 8 to
// 10 strings, short and long (the time per basis pair and lane is the estimate's constant)
void BM_wide_braid_estimates(benchmark::State& state) {
    std::mt19937 random(76);
    struct Word {
        std::string name;
        BraidWord word;
    };
    std::vector<Word> words;
    for (int n = 8; n <= 10; n++) {
        BraidWord torus;
        torus.strands = n;
        for (int q = 0; q < n + 1; q++)
            for (int i = 1; i < n; i++) torus.letters.push_back(i);
        words.push_back({"T(" + std::to_string(n) + "," + std::to_string(n + 1) + ")", torus});
        for (int letters : {20, 100})
            words.push_back({std::to_string(n) + " strings, " + std::to_string(letters) + " random letters", random_braid(n, letters, random)});
    }
    printf("%-32s %12s %12s %9s\n", "word", "estimate (s)", "took (s)", "took/est");
    for (auto _ : state)
        for (const Word& w : words) {
            const double estimate = braid_seconds(w.word);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(closed_braid_polynomial(w.word));
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            printf("%-32s %12.3f %12.3f %9.2f\n", w.name.c_str(), estimate, took, took / estimate);
            fflush(stdout);
        }
}

BENCHMARK(BM_sweep_estimates)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_wide_braid_estimates)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_skein_estimates)->Iterations(1)->Unit(benchmark::kMillisecond);
