// moves.cpp — BFACF moves and move methods.
#include "lattice/moves.h"

#include <cmath>
#include <cstdlib>

#include "lattice/fugacity.h"
#include "lattice/occupancy.h"

MoveFunction pfun_perform_move = perform_move;
long long clk_pivot_count = 0;

namespace {

inline unsigned char& site(CubicLatticeKnot* clk, const int s[3]) { return clk->lattice[lattice_index(s)]; }
inline bool occupied(CubicLatticeKnot* clk, const int s[3]) { return clk->lattice[lattice_index(s)] == 1; }
inline void add(int out[3], const int a[3], const int b[3]) {
    out[0] = a[0] + b[0];
    out[1] = a[1] + b[1];
    out[2] = a[2] + b[2];
}
inline void set_dir(_edge* e, int d) {
    e->dir = d;
    e->incr[0] = increment_NEWSUD[d][0];
    e->incr[1] = increment_NEWSUD[d][1];
    e->incr[2] = increment_NEWSUD[d][2];
}

// --- the energy change of a move: the chain energy of the moved component over pairs at ring
// distance at least 2, from the vertices it adds, moves or removes ---

// the energy of site s against every vertex of the component but the sites a, b, x (when given) and s
double site_energy(const _comp* c, const int s[3], const int a[3], const int b[3], const int* x = nullptr) {
    auto same = [](const int u[3], const int* v) { return v && u[0] == v[0] && u[1] == v[1] && u[2] == v[2]; };
    double e = 0;
    const _edge* ed = c->first;
    for (int i = 0; i < c->n; i++, ed = ed->next)
        if (!same(ed->loc, s) && !same(ed->loc, a) && !same(ed->loc, b) && !same(ed->loc, x))
            e += energy_of_pair(s, ed->loc);
    return e;
}

// +2 of e from P to Q through A and B: A meets all but P (and B), B all but Q (and A); P and Q stop
// being neighbours
double plus2_energy_change(const _comp* c, const _edge* e, const int A[3], const int B[3]) {
    int Q[3];
    add(Q, e->loc, e->incr);
    return site_energy(c, A, e->loc, B) + site_energy(c, B, Q, A) + energy_of_pair(e->loc, Q);
}

// 0 move: the vertex Q (e's end) goes to V; both have the neighbours P and R
double zero_energy_change(const _comp* c, const _edge* e, const _edge* f, const int V[3]) {
    int R[3];
    add(R, f->loc, f->incr);
    return site_energy(c, V, e->loc, R, f->loc) - site_energy(c, f->loc, e->loc, R);
}

// -2 of e with p from P0 to P and f from Q to Q1: P and Q go, P0 and Q1 become neighbours
double minus2_energy_change(const _comp* c, const _edge* p, const _edge* e, const _edge* f) {
    int Q1[3];
    add(Q1, f->loc, f->incr);
    return -site_energy(c, e->loc, p->loc, f->loc) - site_energy(c, f->loc, e->loc, Q1) - energy_of_pair(p->loc, Q1);
}

bool in_border_zone(const int A[3], int d) {
    switch (d) {
        case clk_N: return A[1] > lattice_size_y - 2;
        case clk_E: return A[0] > lattice_size_x - 2;
        case clk_W: return A[0] < 2;
        case clk_S: return A[1] < 2;
        case clk_U: return A[2] > lattice_size_z - 2;
        default: return A[2] <= 1;
    }
}

// the byte of the bond lattice of an edge starting at s in direction d
inline int64_t bond_index(const int s[3], int d) {
    const int64_t xy = s[0] + static_cast<int64_t>(s[1]) * lattice_size_x;
    switch (d) {
        case clk_E: return xy;
        case clk_W: return xy - 1;
        case clk_N: return lattice_size_slice + xy;
        case clk_S: return lattice_size_slice + xy - lattice_size_x;
        default: return 2 * static_cast<int64_t>(lattice_size_slice) + xy;
    }
}

// the direction of a +2 move that leaves a corner or U-turn: never the successor's direction nor the
// reverse of the predecessor's
inline int alt_direction(const _edge* e) {
    const int dn = e->next->dir, dpo = opposite[e->prev->dir];
    int d;
    do d = turn[e->dir][clk_rand_integer(0, 4)];
    while (d == dn || d == dpo);
    return d;
}

// the +2 move with A and B known free; e1 and e2 from the pool
inline void insert_plus2(CubicLatticeKnot* clk, _comp* c, _edge* e, const int A[3], const int B[3], int d) {
    _edge* e1 = clk->pool[clk->used];
    _edge* e2 = clk->pool[clk->used + 1];
    _edge* p = e->prev;
    _edge* f = e->next;
    e1->comp = e2->comp = c;
    e1->pinned = e2->pinned = 0;
    p->next = e1;
    e1->prev = p;
    e1->next = e;
    e->prev = e1;
    e->next = e2;
    e2->prev = e;
    e2->next = f;
    f->prev = e2;
    set_dir(e1, d);
    set_dir(e2, opposite[d]);
    if (c->first == e) c->first = e1;
    c->n += 2;
    clk->used += 2;
    e1->loc[0] = e->loc[0];
    e1->loc[1] = e->loc[1];
    e1->loc[2] = e->loc[2];
    e->loc[0] = A[0];
    e->loc[1] = A[1];
    e->loc[2] = A[2];
    e2->loc[0] = B[0];
    e2->loc[1] = B[1];
    e2->loc[2] = B[2];
    site(clk, A) = 1;
    site(clk, B) = 1;
    clk->moves_done[2]++;
}

// the tests of the +2 move up to the energy test; A and B set when it may go on
inline bool plus2_allowed(CubicLatticeKnot* clk, _comp* c, _edge* e, const int s[3], int d, int A[3], int B[3]) {
    // the move puts e's start at A: a pinned start stays
    if (clk->used > clk->pool_size - 3 || c->n > c->max_edges || e->pinned) return false;
    add(A, e->loc, s);
    if (in_border_zone(A, d)) {
        clk->border_hits[d]++;
        if (!clk->auto_recentre || recentre_knot_in_lattice(clk)) return false;
        add(A, e->loc, s);
        // a knot as wide as the lattice stays at the border however it is centred
        if (in_border_zone(A, d)) return false;
    }
    int Q[3];
    add(Q, e->loc, e->incr);
    add(B, Q, s);
    if (occupied(clk, A) || occupied(clk, B)) return false;
    if (clk->energy_mode && reject_via_energy(0, plus2_energy_change(c, e, A, B))) return false;
    return true;
}

inline bool zero_allowed(CubicLatticeKnot* clk, _comp* c, _edge* e, _edge* f, int V[3]) {
    if (e->pinned || f->pinned) return false;
    add(V, e->loc, f->incr);
    if (occupied(clk, V)) return false;
    if (clk->energy_mode && reject_via_energy(0, zero_energy_change(c, e, f, V))) return false;
    return true;
}

inline void flip_corner(CubicLatticeKnot* clk, _edge* e, _edge* f, const int V[3]) {
    const int de = e->dir, df = f->dir;
    set_dir(e, df);
    set_dir(f, de);
    site(clk, f->loc) = 0;
    f->loc[0] = V[0];
    f->loc[1] = V[1];
    f->loc[2] = V[2];
    site(clk, V) = 1;
    clk->moves_done[1]++;
}

inline bool minus2_allowed(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    if (c->n < 5 || c->n < c->min_edges) return false;
    if (e->next->pinned || e->prev->pinned || e->pinned) return false;
    if (clk->energy_mode && reject_via_energy(0, minus2_energy_change(c, e->prev, e, e->next))) return false;
    return true;
}

inline void remove_minus2(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    _edge* p = e->prev;
    _edge* f = e->next;
    site(clk, e->loc) = 0;
    site(clk, f->loc) = 0;
    delete_Edge(clk, c, p);
    delete_Edge(clk, c, f);
    e->loc[0] = p->loc[0];
    e->loc[1] = p->loc[1];
    e->loc[2] = p->loc[2];
    clk->moves_done[0]++;
}

}  // namespace

bool reject_via_energy(double old_energy, double new_energy) {
    if (new_energy <= old_energy) return false;
    return rand_uniform() > std::exp(old_energy - new_energy);
}

// --- plain moves ---

namespace {

// the bodies of the plain moves, inlined into the BFACF step: its cost is mostly latency, and calls add
// to it
[[gnu::always_inline]] inline bool do_plus2(CubicLatticeKnot* clk, _comp* c, _edge* e, const int s[3], int d) {
    int A[3], B[3];
    if (!plus2_allowed(clk, c, e, s, d, A, B)) return false;
    insert_plus2(clk, c, e, A, B, d);
    return true;
}
[[gnu::always_inline]] inline bool do_zero(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    _edge* f = e->next;
    int V[3];
    if (!zero_allowed(clk, c, e, f, V)) return false;
    flip_corner(clk, e, f, V);
    return true;
}
[[gnu::always_inline]] inline bool do_minus2(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    if (!minus2_allowed(clk, c, e)) return false;
    remove_minus2(clk, c, e);
    return true;
}

}  // namespace

bool perform_plus2_move(CubicLatticeKnot* clk, _comp* c, _edge* e, const int s[3], int d) {
    return do_plus2(clk, c, e, s, d);
}

bool perform_plus2_move(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    const int d = turn[e->dir][clk_rand_integer(0, 4)];
    return do_plus2(clk, c, e, increment_NEWSUD[d], d);
}

bool perform_plus2_move_alt(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    const int d = alt_direction(e);
    return do_plus2(clk, c, e, increment_NEWSUD[d], d);
}

bool perform_0_move(CubicLatticeKnot* clk, _comp* c, _edge* e) { return do_zero(clk, c, e); }

bool perform_minus2_move(CubicLatticeKnot* clk, _comp* c, _edge* e) { return do_minus2(clk, c, e); }

// --- the bond lattice and the x-variants ---

void init_plattice(CubicLatticeKnot* clk) {
    if (!clk) return;
    std::free(clk->bond_lattice);
    clk->bond_lattice = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(3 * lattice_size_total), 1));
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) set_plattice(clk, e, 1);
    }
}

void set_plattice(CubicLatticeKnot* clk, _edge* e, unsigned char value) {
    clk->bond_lattice[bond_index(e->loc, e->dir)] = value;
}

bool plattice_occupied(CubicLatticeKnot* clk, const int s[3], int d) {
    return clk->bond_lattice[bond_index(s, d)] == 1;
}

bool x_perform_plus2_move(CubicLatticeKnot* clk, _comp* c, _edge* e, const int s[3], int d) {
    int A[3], B[3];
    if (!plus2_allowed(clk, c, e, s, d, A, B)) return false;
    if (plattice_occupied(clk, e->loc, d) || plattice_occupied(clk, A, e->dir) ||
        plattice_occupied(clk, B, opposite[d]))
        return false;
    set_plattice(clk, e, 0);
    insert_plus2(clk, c, e, A, B, d);
    set_plattice(clk, e->prev, 1);
    set_plattice(clk, e, 1);
    set_plattice(clk, e->next, 1);
    return true;
}

bool x_perform_plus2_move(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    const int d = turn[e->dir][clk_rand_integer(0, 4)];
    return x_perform_plus2_move(clk, c, e, increment_NEWSUD[d], d);
}

bool x_perform_plus2_move_alt(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    const int d = alt_direction(e);
    return x_perform_plus2_move(clk, c, e, increment_NEWSUD[d], d);
}

bool x_perform_0_move(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    _edge* f = e->next;
    int V[3];
    if (!zero_allowed(clk, c, e, f, V)) return false;
    if (plattice_occupied(clk, e->loc, f->dir) || plattice_occupied(clk, V, e->dir)) return false;
    set_plattice(clk, e, 0);
    set_plattice(clk, f, 0);
    flip_corner(clk, e, f, V);
    set_plattice(clk, e, 1);
    set_plattice(clk, f, 1);
    return true;
}

bool x_perform_minus2_move(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    if (!minus2_allowed(clk, c, e)) return false;
    if (plattice_occupied(clk, e->prev->loc, e->dir)) return false;
    set_plattice(clk, e->prev, 0);
    set_plattice(clk, e, 0);
    set_plattice(clk, e->next, 0);
    remove_minus2(clk, c, e);
    set_plattice(clk, e, 1);
    return true;
}

// --- methods ---

namespace {

struct Thresholds {
    double pm, p0, pp, four_pp, p0_3pp, pm_3pp, two_p0, two_p0_2pp;
};

inline Thresholds component_thresholds(const _comp* c) {
    const double* t = c->thresholds;
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]};
}

struct PlainMoves {
    static bool plus2(CubicLatticeKnot* k, _comp* c, _edge* e) {
        const int d = turn[e->dir][clk_rand_integer(0, 4)];
        return do_plus2(k, c, e, increment_NEWSUD[d], d);
    }
    static bool plus2_alt(CubicLatticeKnot* k, _comp* c, _edge* e) {
        const int d = alt_direction(e);
        return do_plus2(k, c, e, increment_NEWSUD[d], d);
    }
    static bool zero(CubicLatticeKnot* k, _comp* c, _edge* e) { return do_zero(k, c, e); }
    static bool minus2(CubicLatticeKnot* k, _comp* c, _edge* e) { return do_minus2(k, c, e); }
};
struct XMoves {
    static bool plus2(CubicLatticeKnot* k, _comp* c, _edge* e) { return x_perform_plus2_move(k, c, e); }
    static bool plus2_alt(CubicLatticeKnot* k, _comp* c, _edge* e) { return x_perform_plus2_move_alt(k, c, e); }
    static bool zero(CubicLatticeKnot* k, _comp* c, _edge* e) { return x_perform_0_move(k, c, e); }
    static bool minus2(CubicLatticeKnot* k, _comp* c, _edge* e) { return x_perform_minus2_move(k, c, e); }
};

// the BFACF decision by the shape around e
template <class Moves>
inline bool bfacf_decide(CubicLatticeKnot* clk, _comp* c, _edge* e, double r, const Thresholds& t) {
    const int d = e->dir, dp = e->prev->dir, dn = e->next->dir;
    if (d == dp && d == dn) return r < t.four_pp && Moves::plus2(clk, c, e);
    if (perp[d][dn] && anti[dp][dn]) {
        if (r < t.pm) return Moves::minus2(clk, c, e);
        return r < t.pm_3pp && Moves::plus2_alt(clk, c, e);
    }
    if (d == dp) {
        if (r < t.p0) return Moves::zero(clk, c, e);
        return r < t.p0_3pp && Moves::plus2_alt(clk, c, e);
    }
    if (d == dn) {
        if (r < t.p0) return Moves::zero(clk, c, e->prev);
        return r < t.p0_3pp && Moves::plus2_alt(clk, c, e);
    }
    if (r < t.two_p0) return r < t.p0 ? Moves::zero(clk, c, e->prev) : Moves::zero(clk, c, e);
    return r < t.two_p0_2pp && Moves::plus2_alt(clk, c, e);
}

}  // namespace

bool perform_move(CubicLatticeKnot* clk) {
    if (clk->frozen == clk->used) return false;
    _edge* e = clk->pool[clk_rand_integer(clk->frozen, clk->used)];
    _comp* c = e->comp;
    const double r = clk_uniform();
    return bfacf_decide<PlainMoves>(clk, c, e, r, component_thresholds(c));
}

bool perform_move_q(CubicLatticeKnot* clk) {
    if (clk->frozen == clk->used || !clk->q_table || clk->used >= clk->q_rows) return false;
    _edge* e = clk->pool[clk_rand_integer(clk->frozen, clk->used)];
    _comp* c = e->comp;
    const double r = clk_uniform();
    const double* q = clk->q_table[c->n];
    // a q row holds p(+2), p(0), p(-2), 4 p(+2), 3 p(+2) + p(0), 3 p(+2) + p(-2), 2 p(0), 2 p(+2) + 2 p(0)
    const Thresholds t{q[2], q[1], q[0], q[3], q[4], q[5], q[6], q[7]};
    return bfacf_decide<PlainMoves>(clk, c, e, r, t);
}

bool x_perform_move(CubicLatticeKnot* clk) {
    if (clk->frozen == clk->used) return false;
    if (!clk->bond_lattice) init_plattice(clk);
    _edge* e = clk->pool[clk_rand_integer(clk->frozen, clk->used)];
    _comp* c = e->comp;
    const double r = clk_uniform();
    return bfacf_decide<XMoves>(clk, c, e, r, component_thresholds(c));
}

bool perform_crankshaft(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    if (c->n < 5) return false;
    const int dp = e->prev->dir;
    // the U-turn is taken away and put up again in a random direction, or back where it was
    if (!perform_minus2_move(clk, c, e)) return false;
    if (perform_plus2_move(clk, c, e)) return true;
    return perform_plus2_move(clk, c, e, increment_NEWSUD[dp], dp);
}

namespace {

// the 0 moves of the KJC and move-0 steps: the corner before or after e
bool corner_flip(CubicLatticeKnot* clk, _comp* c, _edge* e) {
    const double r = clk_uniform();
    if (r < 0.5) return perp[e->dir][e->prev->dir] && perform_0_move(clk, c, e->prev);
    return perp[e->dir][e->next->dir] && perform_0_move(clk, c, e);
}

}  // namespace

bool perform_move_kjc(CubicLatticeKnot* clk) {
    if (clk->frozen == clk->used) return false;
    _edge* e = clk->pool[clk_rand_integer(clk->frozen, clk->used)];
    _comp* c = e->comp;
    clk_uniform();
    const int d = e->dir, dp = e->prev->dir, dn = e->next->dir;
    if (perp[d][dn] && anti[dp][dn]) return perform_crankshaft(clk, c, e);
    if (perp[d][dn] || perp[d][dp]) return corner_flip(clk, c, e);
    return false;
}

bool perform_move_move0_only(CubicLatticeKnot* clk) {
    if (clk->frozen == clk->used) return false;
    _edge* e = clk->pool[clk_rand_integer(clk->frozen, clk->used)];
    _comp* c = e->comp;
    clk_uniform();
    if (!perp[e->dir][e->prev->dir] && !perp[e->dir][e->next->dir]) return false;
    return corner_flip(clk, c, e);
}

bool bad_pivot_choice(int* axis, _edge* e1, _edge* e2) {
    // a pivot turns the stretch from e1 along its ring to e2: both must lie on one ring
    if (e1 == e2 || e1->comp != e2->comp) return true;
    const int v[3] = {e1->loc[0] - e2->loc[0], e1->loc[1] - e2->loc[1], e1->loc[2] - e2->loc[2]};
    const int zeros = (v[0] == 0) + (v[1] == 0) + (v[2] == 0);
    if (zeros != 2) return true;
    const int length = std::abs(v[0]) + std::abs(v[1]) + std::abs(v[2]);
    if (length < 4) return true;
    const int unit[3] = {v[0] / length, v[1] / length, v[2] / length};
    *axis = clk_direction(unit);
    return false;
}

void set_sub_path(CubicLatticeKnot* clk, _edge* from, _edge* to, unsigned char value) {
    _edge* e = from;
    for (int i = 0; i <= from->comp->n; i++, e = e->next) {
        site(clk, e->loc) = value;
        if (e == to) break;
    }
}

bool perform_move_pivot(CubicLatticeKnot* clk) {
    clk_uniform();
    const int movable = clk->used - clk->frozen;
    if (movable < 2) return false;
    _edge* e1 = nullptr;
    _edge* e2 = nullptr;
    int a = 0;
    // a knot may hold no usable pair at all: the search gives up after 100 draws per edge
    const long long tries = 100LL * clk->used;
    bool found = false;
    for (long long t = 0; t < tries && !found; t++) {
        e1 = clk->pool[clk_rand_integer(clk->frozen, clk->used)];
        e2 = clk->pool[clk_rand_integer(clk->frozen, clk->used)];
        found = !bad_pivot_choice(&a, e1, e2);
    }
    if (!found) return false;
    const int k = clk_rand_integer(1, 8);
    int m[6];
    for (int d = 0; d < 6; d++) {
        if (k <= 3) {
            int img = d;
            for (int i = 0; i < k; i++) img = rotate90[a][img];
            m[d] = img;
        } else {
            m[d] = reflect[turn[a][k - 4]][d];
        }
    }
    // the starts after e1 move: a pinned edge there (an open chain's end) stops the pivot
    const int n = e1->comp->n;
    int stretch = 0;
    for (_edge* e = e1; e != e2; e = e->next) {
        if (++stretch > n || e->pinned) return false;
    }
    set_sub_path(clk, e1, e2, 0);
    int at[3] = {e1->loc[0], e1->loc[1], e1->loc[2]};
    for (_edge* e = e1; e != e2; e = e->next) {
        e->new_dir = m[e->dir];
        for (int i = 0; i < 3; i++) at[i] += increment_NEWSUD[e->new_dir][i];
        // a site outside the lattice's inner part blocks as an occupied one does
        bool outside = false;
        for (int i = 0; i < 3; i++) outside = outside || at[i] < 1 || at[i] > lattice_size[i] - 2;
        if (outside || site(clk, at) != 0) {
            set_sub_path(clk, e1, e2, 1);
            return false;
        }
    }
    site(clk, e1->loc) = 1;
    for (_edge* e = e1; e != e2; e = e->next) {
        set_dir(e, e->new_dir);
        add(e->next->loc, e->loc, e->incr);
        site(clk, e->next->loc) = 1;
    }
    if (clk_pivot_count++ % 10 == 0) recentre_knot_in_lattice(clk);
    return true;
}

// --- counting ---

int count_plus2_moves(CubicLatticeKnot* clk, _edge* e) {
    int count = 0;
    int Q[3];
    add(Q, e->loc, e->incr);
    for (int t : turn[e->dir]) {
        if (t == e->next->dir || t == opposite[e->prev->dir]) continue;
        int a[3], b[3];
        add(a, e->loc, increment_NEWSUD[t]);
        add(b, Q, increment_NEWSUD[t]);
        if (site(clk, a) == 0 && site(clk, b) == 0) count++;
    }
    return count;
}

void bfacf_number_moves(CubicLatticeKnot* clk, int* minus2, int* zero, int* plus2) {
    *minus2 = *zero = *plus2 = 0;
    if (!clk) return;
    if (clk->used == 4) {
        *plus2 = 12;
        return;
    }
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            *plus2 += count_plus2_moves(clk, e);
            _edge* f = e->next;
            if (!perp[e->dir][f->dir]) continue;
            int v[3];
            add(v, e->loc, f->incr);
            if (site(clk, v) == 0) ++*zero;
            if (anti[e->dir][f->next->dir]) ++*minus2;
        }
    }
}

int number_type0_moves(CubicLatticeKnot* clk) {
    if (!clk) return 0;
    int n = 0;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            if (!perp[e->dir][e->next->dir]) continue;
            int v[3];
            add(v, e->loc, e->next->incr);
            n += site(clk, v) == 0;
        }
    }
    return n;
}
bool type0_moves_possible(CubicLatticeKnot* clk) { return number_type0_moves(clk) != 0; }

int number_type_minus2_moves(CubicLatticeKnot* clk) {
    if (!clk) return 0;
    int n = 0;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            n += perp[e->dir][e->next->dir] && anti[e->dir][e->next->next->dir];
    }
    return n;
}
bool type_minus2_moves_possible(CubicLatticeKnot* clk) { return number_type_minus2_moves(clk) != 0; }
