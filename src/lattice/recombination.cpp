// recombination.cpp — tight clasps, parsites, strand passage and recombination.
#include "lattice/recombination.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/complain.h"
#include "lattice/occupancy.h"

// At 1 the search pairs anti-parallel edges, which splits or merges components; at other values it
// pairs parallel edges, which reverses a stretch of one component.
int clk_recombo_direct = 1;
// At 1, a knot that already has several components is not split further: anti-parallel pairs
// within one component are passed over.
int clk_recombo_limit = 0;
// The candidate pairs of the latest search. They point at live edges, so they hold only until the
// knot changes.
_edge* (*recombo_pairs)[2] = nullptr;
// recombo_max is the room allocated and recombo_pair_index the number of pairs in use.
int recombo_max = 0, recombo_pair_index = 0;

namespace {

inline void add(int out[3], const int a[3], const int b[3]) {
    for (int k = 0; k < 3; k++) out[k] = a[k] + b[k];
}
inline bool same(const int a[3], const int b[3]) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }
inline bool in_lattice(const int s[3]) {
    for (int k = 0; k < 3; k++)
        if (s[k] < 0 || s[k] >= lattice_size[k]) return false;
    return true;
}
// A site off the lattice reads as occupied, so the tests for empty paths refuse at the border
// instead of reading outside the array.
inline unsigned char at(CubicLatticeKnot* clk, const int s[3]) {
    return in_lattice(s) ? clk->lattice[lattice_index(s)] : 1;
}

// A linear search over all edges, so callers do their cheap site tests first. The far end of an
// open component starts no edge and gives null.
_edge* edge_starting_at(CubicLatticeKnot* clk, const int s[3]) {
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            if (same(e->loc, s)) return e;
    }
    return nullptr;
}

// the hairpin -n, d, d, n ending with e (pp, p, e, f)
bool is_hairpin_head(const _edge* e) {
    const int d = e->dir, n = e->next->dir;
    return e->prev->dir == d && perp[d][n] && e->prev->prev->dir == opposite[n];
}

void fail(const char* what, int code) {
    fprintf(stderr, " *** panick exit!  %s\n", what);
    exit(code);
}

// Brings indices, the component count and each edge's comp back in line after a split or merge. It
// walks n edges from first, so both must already be right.
void renumber(CubicLatticeKnot* clk) {
    int index = 0;
    clk->ncomps = 0;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        c->index = index++;
        clk->ncomps++;
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) e->comp = c;
    }
}

}  // namespace

// Returns the middle edge of the other hairpin, or null. With d east and n north, and e starting
// at (0,0,0), the hairpin runs (-1,1,0), (-1,0,0), (0,0,0), (1,0,0), (1,1,0). X, the site inside
// it, is (0,1,0), and the partner must have its own middle there and open back towards e.
_edge* is_tight_clasp(CubicLatticeKnot* clk, _edge* e) {
    if (!clk || !is_hairpin_head(e)) return nullptr;
    const int d = e->dir, n = e->next->dir;
    int X[3];
    add(X, e->loc, increment_NEWSUD[n]);
    if (at(clk, X) == 0) return nullptr;
    // The partner hairpin occupies the sites on both sides of e's start and of X, (0,0,1),
    // (0,0,-1), (0,1,1) and (0,1,-1) in the example, so one empty site rules out a clasp before
    // the slow search.
    const int* c = increment_NEWSUD[kross[d][n]];
    for (const int* base : {static_cast<const int*>(e->loc), static_cast<const int*>(X)})
        for (int sign : {1, -1}) {
            const int s[3] = {base[0] + sign * c[0], base[1] + sign * c[1], base[2] + sign * c[2]};
            if (at(clk, s) == 0) return nullptr;
        }
    _edge* g = edge_starting_at(clk, X);
    if (!g || g->dir != g->prev->dir || !perp[g->dir][g->next->dir] || g->prev->prev->dir != opposite[g->next->dir])
        return nullptr;
    int back[3];
    add(back, g->loc, g->next->incr);
    // The partner must open onto e's start, which makes the relation mutual: testing g gives e
    // back.
    return same(back, e->loc) ? g : nullptr;
}

bool has_tight_clasp(CubicLatticeKnot* clk) { return numb_tight_clasps(clk) > 0; }

int numb_tight_clasps(CubicLatticeKnot* clk) { return numb_tight_clasps(clk, nullptr); }

int numb_tight_clasps(CubicLatticeKnot* clk, void (*f)(const int*, const int*)) {
    if (!clk) return 0;
    int count = 0;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            _edge* g = is_tight_clasp(clk, e);
            // A clasp is met once from each of its hairpins; the larger ID keeps one of the two.
            if (!g || e->ID <= g->ID) continue;
            count++;
            if (f) f(e->loc, g->loc);
        }
    }
    return count;
}

// Looks for two straight strands running the same horizontal way, two sites apart, with room
// between, above and below for bfacf_parsite_pass. Returns the edge of the other strand level with
// e, or null.
_edge* is_parsite(CubicLatticeKnot* clk, _edge* e) {
    if (!clk) return nullptr;
    const int d = e->dir;
    if (e->prev->dir != d || d == clk_U || d == clk_D) return nullptr;
    int s;
    if (d == clk_E || d == clk_W)
        s = e->loc[1] - clk->offset[1] >= 1 ? clk_N : clk_S;
    else
        s = e->loc[0] - clk->offset[0] >= 1 ? clk_E : clk_W;
    const int ms = opposite[s];
    // the three paths the passage will use must be empty
    auto path_empty = [&](const int from[3], std::initializer_list<int> steps) {
        int p[3] = {from[0], from[1], from[2]};
        for (int t : steps) {
            add(p, p, increment_NEWSUD[t]);
            if (at(clk, p) != 0) return false;
        }
        return true;
    };
    int G[3];
    for (int k = 0; k < 3; k++) G[k] = e->loc[k] + 2 * increment_NEWSUD[s][k];
    // In order: the row between the strands, the way over the top to above G, and the way back
    // underneath. These sites and the two strands' own are the ones the pass will occupy.
    if (!path_empty(e->prev->loc, {s, d, d}) || !path_empty(e->prev->loc, {clk_U, d, s, s}) ||
        !path_empty(G, {clk_D, ms, ms, d}))
        return nullptr;
    _edge* g = edge_starting_at(clk, G);
    if (!g || g->dir != g->prev->dir || g->dir != d) return nullptr;
    return g;
}

bool has_parsite(CubicLatticeKnot* clk) { return numb_parsites(clk) > 0; }
int numb_parsites(CubicLatticeKnot* clk) { return numb_parsites(clk, nullptr); }

int numb_parsites(CubicLatticeKnot* clk, void (*f)(_edge*, _edge*)) {
    if (!clk) return 0;
    int count = 0;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            _edge* g = is_parsite(clk, e);
            if (!g) continue;
            count++;
            if (f) f(e, g);
        }
    }
    return count;
}

// Pulls a hairpin flat, two edges shorter: (-1,1), (-1,0), (0,0), (1,0), (1,1) becomes (-1,1),
// (0,1), (1,1). e moves onto the other hairpin's middle site, so this is sound only when the
// partner is collapsed too. The middle marks are left alone, since the two middles simply change
// places.
void collapse(CubicLatticeKnot* clk, _edge* e) {
    _edge* p = e->prev;
    _edge* pp = p->prev;
    _edge* f = e->next;
    clk->lattice[lattice_index(p->loc)] = 0;
    clk->lattice[lattice_index(f->loc)] = 0;
    memcpy(p->loc, pp->loc, sizeof p->loc);
    // p and e both still point along d, so only the starts change and their increments stay valid.
    add(e->loc, p->loc, p->incr);
    delete_Edge(clk, e->comp, pp);
    delete_Edge(clk, e->comp, f);
}

namespace {

// a hairpin whose edges include an open chain's pinned end cannot be pulled back
bool hairpin_pinned(const _edge* e) { return e->pinned || e->prev->pinned || e->prev->prev->pinned || e->next->pinned; }

}  // namespace

// Passes one strand through the other at a clasp by collapsing both hairpins, which shortens the
// knot by four edges. Components are tried in list order, each from a random edge, so that its
// first clasp in ring order is not favoured.
bool bfacf_strand_pass(CubicLatticeKnot* clk) {
    if (!clk || clk->used < 24) return false;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int s = clk_rand_integer(0, c->n); s > 0; s--) e = e->next;
        for (int i = 0; i < c->n; i++, e = e->next) {
            _edge* g = is_tight_clasp(clk, e);
            if (!g || hairpin_pinned(e) || hairpin_pinned(g)) continue;
            collapse(clk, e);
            collapse(clk, g);
            return true;
        }
    }
    return false;
}

// Links b after a and derives a's step from the two starts, so both positions must be final before
// the call. It marks a's start only; b's is marked when b is joined onwards.
void join_edges(CubicLatticeKnot* clk, _edge* a, _edge* b) {
    a->next = b;
    b->prev = a;
    for (int k = 0; k < 3; k++) a->incr[k] = b->loc[k] - a->loc[k];
    if (!clk_check_increment(a->incr)) {
        fprintf(stderr, "fails increment check!\n");
        exit(1);
    }
    a->dir = clk_direction(a->incr);
    clk->lattice[lattice_index(a->loc)] = 1;
}

// Hooks e's strand round g's. With d east, e at (1,1,0) and g at (1,3,0), the first strand becomes
// (0,1,0), (0,1,1), (1,1,1), (1,2,1), (1,3,1), (1,3,0), (1,3,-1), (1,2,-1), (1,1,-1), (1,1,0),
// (2,1,0). The second becomes (0,3,0), (0,2,0), (1,2,0), (2,2,0), (2,3,0).
bool bfacf_parsite_pass(CubicLatticeKnot* clk, _comp* comp, _edge* e) {
    _edge* g = is_parsite(clk, e);
    if (!g) return false;
    // ten new edges come from the pool, and the starts of e and g move
    if (clk->used + 10 > clk->pool_size || e->pinned || g->pinned) return false;
    const int d = e->dir;
    _edge* p = e->prev;
    if (p->dir != d) fail("bfacf_parsite_pass(): 1", 343);
    if (g->dir != d) fail("bfacf_parsite_pass(): 2", 343);
    if (g->prev->dir != d) fail("bfacf_parsite_pass(): 3", 343);
    if (d == clk_D) fail("bfacf_parsite_pass(): 5", 343);
    if (d == clk_U) fail("bfacf_parsite_pass(): 4", 343);
    int twice[3];
    // Taken before e and g move; is_parsite put g exactly two steps to the side, so half of this
    // is a unit direction.
    for (int k = 0; k < 3; k++) twice[k] = g->loc[k] - e->loc[k];
    int x = -1;
    for (int t = 0; t < 6; t++)
        if (twice[0] == 2 * increment_NEWSUD[t][0] && twice[1] == 2 * increment_NEWSUD[t][1] &&
            twice[2] == 2 * increment_NEWSUD[t][2])
            x = t;
    if (x < 0) {
        fprintf(stderr, "\n\n *** bfacf_parsite_pass(): xchange_dir not found!\n");
        exit(934);
    }
    edge_info("ep", e);
    const int* X = increment_NEWSUD[x];
    const int* D = increment_NEWSUD[d];
    const int up[3] = {0, 0, 1}, down[3] = {0, 0, -1};
    const int mx[3] = {-X[0], -X[1], -X[2]};
    _edge* m[10];
    for (int i = 0; i < 10; i++) {
        // The pool entries from used onwards are free; they are claimed only when used is raised
        // at the end.
        m[i] = clk->pool[clk->used + i];
        m[i]->comp = comp;
        m[i]->pinned = 0;
    }
    _edge* f = e->next;
    _edge* gp = g->prev;
    _edge* gn = g->next;
    // e is placed from p, and g below from gp, because those two neighbours stay where they are.
    add(e->loc, p->loc, up);
    const int* steps[8] = {D, X, X, down, down, mx, mx, up};
    const int* from = e->loc;
    for (int i = 0; i < 8; i++) {
        add(m[i]->loc, from, steps[i]);
        from = m[i]->loc;
    }
    add(g->loc, gp->loc, mx);
    add(m[8]->loc, g->loc, D);
    add(m[9]->loc, m[8]->loc, D);
    // All positions are set by now, as join_edges needs. No mark has to be cleared: m[7] takes
    // over e's old site and m[3] takes over g's.
    join_edges(clk, p, e);
    join_edges(clk, e, m[0]);
    for (int i = 0; i < 7; i++) join_edges(clk, m[i], m[i + 1]);
    join_edges(clk, m[7], f);
    join_edges(clk, gp, g);
    join_edges(clk, g, m[8]);
    join_edges(clk, m[8], m[9]);
    join_edges(clk, m[9], gn);
    // Eight edges lengthen the first strand and two the second.
    comp->n += 10;
    clk->used += 10;
    return true;
}

bool bfacf_parsite_pass(CubicLatticeKnot* clk) {
    // One component only, because the pass books all ten new edges to comp although two of them
    // belong to g's strand.
    if (!clk || clk->used < 24 || clk->ncomps > 1) return false;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int s = clk_rand_integer(0, c->n); s > 0; s--) e = e->next;
        for (int i = 0; i < c->n; i++, e = e->next)
            if (bfacf_parsite_pass(clk, c, e)) return true;
    }
    return false;
}

// --- recombination ---

int bfacf_perform_recombination(CubicLatticeKnot* clk, void (*f)(_edge*, _edge*)) {
    // Calls f for each allowed pair of edges on opposite sides of a unit square and returns their
    // number. Labels lead from a site straight to the edge starting there. f runs in the middle of
    // the scan, so it must not alter the knot.
    if (!clk || !clk_allocation_alt_lattice(clk) || !clk->site_labels) return 0;
    auto closed = [](const _comp* c) { return !(c->flags & clk_open_component); };
    for (_comp* c = clk->first_comp; c; c = c->next) {
        if (!closed(c)) continue;
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            clk->site_labels[lattice_index(e->loc)] = e->locpool + 1;
            e->pinned = 0;
        }
    }
    // A maximum of 0 means no limit.
    const int max_distance = clk_max_arc_length_distance == 0 ? 1000000000 : clk_max_arc_length_distance;
    int count = 0;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        if (!closed(c)) continue;
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            for (int t : turn[e->dir]) {
                int s[3];
                add(s, e->loc, increment_NEWSUD[t]);
                const int k = clk->site_labels[lattice_index(s)];
                if (k == 0) continue;
                if (k < 1 || k >= clk->pool_size + 1) {
                    printf("bad value: %d\n", k);
                    exit(22);
                }
                _edge* h = clk->pool[k - 1];
                _edge* cand;
                if (clk_recombo_direct == 1) {
                    // h starts beside e's start, so the edge before it ends there. For e from
                    // (0,0,0) to (1,0,0) and h at (0,1,0), the candidate runs from (1,1,0) to
                    // (0,1,0); in the other mode h itself runs alongside e.
                    cand = h->prev;
                    if (clk_recombo_limit == 1 && cand->comp == e->comp && clk->ncomps > 1) continue;
                    if (!anti[cand->dir][e->dir]) continue;
                } else {
                    cand = h;
                    if (cand->dir != e->dir) continue;
                }
                // Each pair turns up from both of its edges; only the visit from the larger ID
                // counts.
                if (e->ID <= cand->ID) continue;
                // Edges on different components count as 1000000000 apart, so a smaller maximum
                // drops such pairs.
                const int dist = cand->comp == e->comp ? clk_arc_length_distance(e, cand) : 1000000000;
                if (dist < clk_min_arc_length_distance || dist > max_distance) continue;
                // With a single edge between the two, the exchange would cut off a ring of only
                // two edges.
                if (e->next == cand->prev || e->prev == cand->next) continue;
                count++;
                if (f) f(e, cand);
            }
    }
    // The labels are wiped so that the next user finds 0 wherever no edge starts.
    for (_comp* c = clk->first_comp; c; c = c->next) {
        if (!closed(c)) continue;
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) clk->site_labels[lattice_index(e->loc)] = 0;
    }
    return count;
}

// Stores a pair for the random choice below. A null edge is reported and skipped, while a pair of
// the same edge ends the program.
void recombo_record_pair(_edge* e1, _edge* e2) {
    for (int w = 0; w < 2; w++) {
        if ((w == 0 ? e1 : e2) != nullptr) continue;
        const char* which = w == 0 ? "ep1" : "ep2";
        char text[120];
        snprintf(text, sizeof text, "!recombo_record_pair(): %s NULL POINTER!", which);
        complain(text);
        fprintf(stderr, " *** recombo_record_pair(): %s NULL POINTER! recombo_max = %d, recombo_pair_index = %d", which,
                recombo_max, recombo_pair_index);
        return;
    }
    if (e1 == e2) {
        fprintf(stderr, "recombo_record_pair()\n");
        exit(102);
    }
    if (recombo_pair_index >= recombo_max) {
        // Growth works from zero too: the first capacity is 108 and the next 108 * 140 / 100 + 108
        // = 259.
        const int capacity = recombo_max * 140 / 100 + 108;
        auto grown = new _edge* [capacity][2];
        if (recombo_pairs) {
            fprintf(stderr, "recombo_record_pair(): %d\n", capacity);
            memcpy(grown, recombo_pairs, sizeof(*recombo_pairs) * recombo_pair_index);
            delete[] recombo_pairs;
        }
        recombo_pairs = grown;
        recombo_max = capacity;
    }
    recombo_pairs[recombo_pair_index][0] = e1;
    recombo_pairs[recombo_pair_index][1] = e2;
    recombo_pair_index++;
}

// Collects the candidates, then recombines one picked at random. The result is the number of
// candidates, not a sign that the knot changed, as perform_recombination may still refuse.
int bfacf_perform_recombination(CubicLatticeKnot* clk) {
    recombo_pair_index = 0;
    const int count = bfacf_perform_recombination(clk, recombo_record_pair);
    if (count == 0) return 0;
    const int k = rand_integer(0, count);
    if (k >= count || k >= recombo_pair_index) {
        complain("!bad selection!");
        fprintf(stderr, "pair = %d, numb = %d\n", k, count);
        return 0;
    }
    perform_recombination(clk, recombo_pairs[k][0], recombo_pairs[k][1]);
    return count;
}

// Swaps the ends of two anti-parallel edges: (0,0,0) to (1,0,0) and (1,1,0) to (0,1,0) become
// (0,0,0) to (0,1,0) and (1,1,0) to (1,0,0). No vertex moves, so the occupancy lattice needs no
// update. Parallel edges go to the inverted version.
bool perform_recombination(CubicLatticeKnot* clk, _edge* e1, _edge* e2) {
    if (!e1 || !e2) {
        complain("!perform_recombination (): null pointer");
        fprintf(stderr, " *** perform_recombination (): null pointer");
        if (!e1) fprintf(stderr, "ep1 is null ");
        if (!e2) fprintf(stderr, "ep2 is null ");
        return false;
    }
    if (e1->next == e2->prev || e1->prev == e2->next) return false;
    // an open chain has no ring to cut and join
    if ((e1->comp->flags | e2->comp->flags) & clk_open_component) return false;
    if (e1->dir == e2->dir) return perform_recombination_inverted(clk, e1, e2);
    if (!anti[e1->dir][e2->dir]) {
        fprintf(stderr, "edges are not anti-parallel as expected!\n");
        exit(102);
    }
    // The end of e1 must be one step from the start of e2; with opposite directions this makes
    // them two sides of a unit square.
    const int gap[3] = {e1->next->loc[0] - e2->loc[0], e1->next->loc[1] - e2->loc[1], e1->next->loc[2] - e2->loc[2]};
    if (!clk_check_increment(gap)) {
        fprintf(stderr, "invalid increment found!\n");
        exit(102);
    }
    _comp* c1 = e1->comp;
    _comp* c2 = e2->comp;
    if (c1 == c2) {
        if (c1->n < 5) return false;
        if (clk_recombo_limit == 1 && clk->ncomps > 1) return false;
    }
    // Both old successors are kept, since relinking overwrites the next pointers they come from.
    _edge* a = e1->next;
    _edge* b = e2->next;
    for (int k = 0; k < 3; k++) {
        e1->incr[k] = b->loc[k] - e1->loc[k];
        e2->incr[k] = a->loc[k] - e2->loc[k];
    }
    e1->dir = clk_direction(e1->incr);
    e2->dir = clk_direction(e2->incr);
    e1->next = b;
    b->prev = e1;
    e2->next = a;
    a->prev = e2;
    // Within one ring the exchange leaves two: c1 keeps the one through e1, and a copy of c1 takes
    // the one through e2 at the end of the list. Between two rings it leaves one, which c1 keeps
    // while c2 is unlinked and deleted.
    if (c1 == c2) {
        _comp* fresh = new _comp(*c1);
        c1->first = e1;
        c1->last = e1->prev;
        c1->n = clk_count_edges(e1);
        fresh->first = e2;
        fresh->last = e2->prev;
        fresh->n = clk_count_edges(e2);
        fresh->next = nullptr;
        fresh->prev = clk->last_comp;
        clk->last_comp->next = fresh;
        clk->last_comp = fresh;
    } else {
        c1->first = e1;
        c1->last = e1->prev;
        c1->n = clk_count_edges(e1);
        if (c2->prev)
            c2->prev->next = c2->next;
        else
            clk->first_comp = c2->next;
        if (c2->next)
            c2->next->prev = c2->prev;
        else
            clk->last_comp = c2->prev;
        delete c2;
    }
    // Needed at once: after a merge some edges still point at the deleted component, and after a
    // split e2's ring still names c1.
    renumber(clk);
    return true;
}

// Joins the starts of two parallel edges to each other, and likewise their ends, by reversing the
// stretch between them. Edges (0,0,0) to (1,0,0) and (0,1,0) to (1,1,0) become (0,0,0) to (0,1,0)
// and (1,0,0) to (1,1,0). Vertices and the number of components stay the same; two different
// components are refused.
bool perform_recombination_inverted(CubicLatticeKnot* clk, _edge* e1, _edge* e2) {
    if (e1->comp != e2->comp) return false;
    const int gap[3] = {e1->loc[0] - e2->loc[0], e1->loc[1] - e2->loc[1], e1->loc[2] - e2->loc[2]};
    if (!clk_check_increment(gap)) {
        fprintf(stderr, "impossible situation perform_recombination_inverted () A\n");
        exit(102);
    }
    if (e1->next == e2 || e1->prev == e2) {
        fprintf(stderr, "impossible situation perform_recombination_inverted () B\n");
        exit(102);
    }
    _comp* c = e1->comp;
    _edge* b = e2->next;
    // the stretch a .. e2 in ring order, then relinked e1, e2, ..., a, b
    std::vector<_edge*> stretch;
    for (_edge* e = e1->next; e != b; e = e->next) {
        stretch.push_back(e);
        // A stretch longer than the ring means the links never lead to b.
        if (static_cast<int>(stretch.size()) > c->n) {
            fprintf(stderr, "infinite loop A\n");
            exit(102);
        }
    }
    _edge* prev = e1;
    for (auto it = stretch.rbegin(); it != stretch.rend(); ++it) {
        prev->next = *it;
        (*it)->prev = prev;
        prev = *it;
    }
    prev->next = b;
    b->prev = prev;
    // Each increment depends on the edge that now follows, so this waits until the whole stretch
    // is relinked.
    for (_edge* e = e1; e != b; e = e->next) clk_fix_incr(e);
    // first may lie inside or just after the reversed stretch, where its predecessor has changed.
    c->last = c->first->prev;
    clk_validate(clk, "end of perform_recombination_inverted()");
    return true;
}
