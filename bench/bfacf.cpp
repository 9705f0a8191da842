// BFACF speed: attempted moves per second of the engine (edge pool, flat byte lattice) against a plain
// form of the same chain (the ring as a vector in ring order, occupancy in a hash set of site keys),
// both with the same generator and the same decisions (and the engine once more as `bfacf step` runs it,
// looking for the interrupt), on polygons the engine grows from the square at
// z = 0.26 and measures at z = 0.2134 with the lengths held within n +- 4.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "foundation/random.h"
#include "lattice/clk_model.h"
#include "lattice/fugacity.h"
#include "lattice/moves.h"

namespace {

constexpr int moves_per_iteration = 1000;

void set_z(CubicLatticeKnot* clk, double z) {
    bfacf_z = z;
    clk_panel_silent = 1;
    bfacf_init_values(clk, true, true, 0);
    clk_panel_silent = 0;
}

// a polygon of at least n edges grown by the engine from the unit square
CubicLatticeKnot* grown_polygon(int n) {
    FILE* f = tmpfile();
    fputs("0 0 0\n1 0 0\n1 1 0\n0 1 0\n", f);
    rewind(f);
    CubicLatticeKnot* clk = bfacf_input_start_configuration(f, false, 4 * n + 1000);
    fclose(f);
    sRandSimple(12345);
    set_z(clk, 0.26);
    while (clk->used < n) perform_move(clk);
    set_z(clk, 0.2134);
    clk_set_nedge_limit(clk, clk->used - 4, clk->used + 4, -1);
    return clk;
}

void BM_bfacf_engine(benchmark::State& state) {
    CubicLatticeKnot* clk = grown_polygon(static_cast<int>(state.range(0)));
    sRandSimple(777);
    for (auto _ : state)
        for (int i = 0; i < moves_per_iteration; i++) benchmark::DoNotOptimize(perform_move(clk));
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * moves_per_iteration, benchmark::Counter::kIsRate);
    state.counters["edges"] = clk->used;
    free_clk(clk);
}

// the same moves as `bfacf step` makes them, looking for the interrupt once in so many moves: within
// noise of the engine alone
void BM_bfacf_engine_stoppable(benchmark::State& state) {
    CubicLatticeKnot* clk = grown_polygon(static_cast<int>(state.range(0)));
    sRandSimple(777);
    long long made = 0;
    for (auto _ : state)
        for (int i = 0; i < moves_per_iteration; i++, made++) {
            if (move_run_stopped(made)) break;
            benchmark::DoNotOptimize(perform_move(clk));
        }
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * moves_per_iteration, benchmark::Counter::kIsRate);
    state.counters["edges"] = clk->used;
    free_clk(clk);
}

// --- the plain form ---

struct PlainEdge {
    int loc[3];
    int dir;
};

struct PlainRing {
    std::vector<PlainEdge> ring;
    std::unordered_set<uint64_t> occupied;
    int min_edges, max_edges;
    double pm, p0, pp;

    static uint64_t key(const int s[3]) {
        return (static_cast<uint64_t>(s[0] + (1 << 20))) | (static_cast<uint64_t>(s[1] + (1 << 20)) << 21) |
               (static_cast<uint64_t>(s[2] + (1 << 20)) << 42);
    }
    int n() const { return static_cast<int>(ring.size()); }
    int at(int i) const { return (i % n() + n()) % n(); }
    static void step(int out[3], const int from[3], int d) {
        for (int k = 0; k < 3; k++) out[k] = from[k] + increment_NEWSUD[d][k];
    }
    bool taken(const int s[3]) const { return occupied.count(key(s)) != 0; }

    bool plus2(int i, int d) {
        if (n() > max_edges) return false;
        const PlainEdge e = ring[i];
        int A[3], Q[3], B[3];
        step(A, e.loc, d);
        step(Q, e.loc, e.dir);
        step(B, Q, d);
        if (taken(A) || taken(B)) return false;
        PlainEdge e1{{e.loc[0], e.loc[1], e.loc[2]}, d};
        PlainEdge moved{{A[0], A[1], A[2]}, e.dir};
        PlainEdge e2{{B[0], B[1], B[2]}, opposite[d]};
        ring[i] = moved;
        ring.insert(ring.begin() + i + 1, e2);
        ring.insert(ring.begin() + i, e1);
        occupied.insert(key(A));
        occupied.insert(key(B));
        return true;
    }
    bool plus2_any(int i) { return plus2(i, turn[ring[i].dir][clk_rand_integer(0, 4)]); }
    bool plus2_alt(int i) {
        const int dn = ring[at(i + 1)].dir, dpo = opposite[ring[at(i - 1)].dir];
        int d;
        do d = turn[ring[i].dir][clk_rand_integer(0, 4)];
        while (d == dn || d == dpo);
        return plus2(i, d);
    }
    bool zero(int i) {
        const int j = at(i + 1);
        int V[3];
        step(V, ring[i].loc, ring[j].dir);
        if (taken(V)) return false;
        std::swap(ring[i].dir, ring[j].dir);
        occupied.erase(key(ring[j].loc));
        for (int k = 0; k < 3; k++) ring[j].loc[k] = V[k];
        occupied.insert(key(V));
        return true;
    }
    bool minus2(int i) {
        if (n() < 5 || n() < min_edges) return false;
        const int p = at(i - 1), f = at(i + 1);
        occupied.erase(key(ring[i].loc));
        occupied.erase(key(ring[f].loc));
        for (int k = 0; k < 3; k++) ring[i].loc[k] = ring[p].loc[k];
        // erase the later one first so that the earlier index stays right
        const int hi = std::max(p, f), lo = std::min(p, f);
        ring.erase(ring.begin() + hi);
        ring.erase(ring.begin() + lo);
        return true;
    }
    bool move() {
        const int i = clk_rand_integer(0, n());
        const double r = clk_uniform();
        const int d = ring[i].dir, dp = ring[at(i - 1)].dir, dn = ring[at(i + 1)].dir;
        if (d == dp && d == dn) return r < 4 * pp && plus2_any(i);
        if (perp[d][dn] && anti[dp][dn]) {
            if (r < pm) return minus2(i);
            return r < pm + 3 * pp && plus2_alt(i);
        }
        if (d == dp) {
            if (r < p0) return zero(i);
            return r < p0 + 3 * pp && plus2_alt(i);
        }
        if (d == dn) {
            if (r < p0) return zero(at(i - 1));
            return r < p0 + 3 * pp && plus2_alt(i);
        }
        if (r < 2 * p0) return r < p0 ? zero(at(i - 1)) : zero(i);
        return r < 2 * p0 + 2 * pp && plus2_alt(i);
    }
};

void BM_bfacf_plain(benchmark::State& state) {
    CubicLatticeKnot* clk = grown_polygon(static_cast<int>(state.range(0)));
    PlainRing plain;
    _comp* c = clk->first_comp;
    _edge* e = c->first;
    for (int i = 0; i < c->n; i++, e = e->next) {
        plain.ring.push_back({{e->loc[0], e->loc[1], e->loc[2]}, e->dir});
        plain.occupied.insert(PlainRing::key(e->loc));
    }
    plain.min_edges = c->min_edges;
    plain.max_edges = c->max_edges;
    plain.pm = c->thresholds[0];
    plain.p0 = c->thresholds[1];
    plain.pp = c->thresholds[2];
    free_clk(clk);
    sRandSimple(777);
    for (auto _ : state)
        for (int i = 0; i < moves_per_iteration; i++) benchmark::DoNotOptimize(plain.move());
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * moves_per_iteration, benchmark::Counter::kIsRate);
    state.counters["edges"] = plain.n();
}

}  // namespace

BENCHMARK(BM_bfacf_engine)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_bfacf_engine_stoppable)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_bfacf_plain)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
