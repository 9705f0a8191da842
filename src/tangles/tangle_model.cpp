// tangle_model.cpp — tangles on the calculator's stack and the operations of the tangle calculus.
#include "tangles/tangle_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "model/tangle_holders.h"

// Tangles form a singly linked stack from first_tangle, the top, down to last_tangle, and
// number_of_tangles has to agree with that chain. A tangle holds its beads in a next list, which
// is storage order; the strands run separately through the link pairs set by tie_beads, and end[]
// names the four corners where operations attach. Operations move beads, tie on new ones and
// update end[], and a binary operation merges one tangle into another. Code that moves beads
// clears centred, since the stored corners and scale are then out of date.
Tangle* first_tangle = nullptr;
Tangle* last_tangle = nullptr;
int number_of_tangles = 0;
int next_tangle_id = 0;

double tangle_a = 0.6, tangle_zlow = -0.6, tangle_zhigh = 0.6, tangle_1star_offset = 2.0;
// Persists between calls, so reflect_tangle_in_z depends on its caller having set it.
double tangle_reflection_offset = 0;
int tangle_sense = 1;

rational sumRationals(rational a, rational b) {
    return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

rational reciprocal(rational r) { return {r.denominator, r.numerator}; }

void init_tc_parameters() {
    tangle_a = par_tangle_a;
    tangle_zlow = par_tangle_zlow;
    tangle_zhigh = par_tangle_zhigh;
    tangle_1star_offset = par_tangle_1star_offset;
}

Tangle* new_tangle() {
    Tangle* t = new Tangle;
    t->id = next_tangle_id++;
    t->next = first_tangle;
    first_tangle = t;
    if (!last_tangle) last_tangle = t;
    number_of_tangles++;
    return t;
}

Bead* new_Bead(Tangle* tangle) {
    Bead* b = new Bead;
    if (tangle->last_bead)
        tangle->last_bead->next = b;
    else
        tangle->first_bead = b;
    tangle->last_bead = b;
    return b;
}

namespace {
Bead* bead_at(Tangle* t, double x, double y, double z = 0, int under = 0) {
    Bead* b = new_Bead(t);
    b->pos[0] = x;
    b->pos[1] = y;
    b->pos[2] = z;
    b->under = under;
    return b;
}

int free_slot(const Bead* b) { return !b->link[0] ? 0 : !b->link[1] ? 1 : -1; }

void for_each_bead(Tangle* t, auto&& f) {
    for (Bead* b = t->first_bead; b; b = b->next) f(b);
}
}  // namespace

// Both beads need a free link before either is changed, so a tie is never left one-sided. A null
// bead, or one that already has two neighbours, makes the call do nothing.
void tie_beads(Bead* a, Bead* b) {
    if (!a || !b) return;
    const int i = free_slot(a), j = free_slot(b);
    if (i < 0 || j < 0) return;
    a->link[i] = b;
    b->link[j] = a;
}

// Lays out the corners of a square of side 3a and four inner beads P, Q, R and S near NW, NE, SE
// and SW, then wires them by type: 0 and 3 join the corners along top and bottom, 2 down the two
// sides, 1 and 4 across the diagonals. For a = 0.6 the corners are at 0 and 1.8, the inner beads
// of type 0 at 0.6 and 1.2.
Tangle* new_type_0_1_Infinity_tangle(int type) {
    Tangle* t = new_tangle();
    const double a = tangle_a;
    Bead* nw = bead_at(t, 0, 3 * a);
    Bead* ne = bead_at(t, 3 * a, 3 * a);
    Bead* se = bead_at(t, 3 * a, 0);
    Bead* sw = bead_at(t, 0, 0);
    Bead* P = bead_at(t, a, 2 * a);
    Bead* Q = bead_at(t, 2 * a, 2 * a);
    Bead* R = bead_at(t, 2 * a, a);
    Bead* S = bead_at(t, a, a);
    t->end[NW] = nw;
    t->end[NE] = ne;
    t->end[SE] = se;
    t->end[SW] = sw;
    switch (type) {
    case 3:
        P->pos[1] = Q->pos[1] = 3 * a;
        R->pos[1] = S->pos[1] = 0;
        [[fallthrough]];
    case 0:
        tie_beads(nw, P), tie_beads(P, Q), tie_beads(Q, ne);
        tie_beads(se, R), tie_beads(R, S), tie_beads(S, sw);
        break;
    // Type 1 moves the strand from NW to SE to tangle_zlow, then shares the wiring of type 4,
    // which leaves both diagonals at z = 0.
    case 1:
        P->pos[2] = R->pos[2] = tangle_zlow;
        P->under = R->under = 1;
        [[fallthrough]];
    case 4:
        tie_beads(nw, P), tie_beads(P, R), tie_beads(R, se);
        tie_beads(ne, Q), tie_beads(Q, S), tie_beads(S, sw);
        break;
    case 2:
        tie_beads(nw, P), tie_beads(P, S), tie_beads(S, sw);
        tie_beads(ne, Q), tie_beads(Q, R), tie_beads(R, se);
        break;
    default: break;
    }
    return t;
}

// Adds one crossing on the right: the strand from NE runs down at tangle_zlow to a new SE end, the
// one from SE up to a new NE end. Heights are absolute, 0 to 3a, so the tangle must still be where
// it was built, before any move or turn. With a = 0.6 the first call takes the right ends from x =
// 1.8 to 3.6.
void add_type1_tangle(Tangle* t) {
    const double a = tangle_a;
    const double m = std::max(t->end[NE]->pos[0], t->end[SE]->pos[0]);
    Bead* b1 = bead_at(t, m + a, 2 * a, tangle_zlow, 1);
    Bead* b2 = bead_at(t, m + 2 * a, a, tangle_zlow, 1);
    Bead* se = bead_at(t, m + 3 * a, 0);
    Bead* c1 = bead_at(t, m + a, a);
    Bead* c2 = bead_at(t, m + 2 * a, 2 * a);
    Bead* ne = bead_at(t, m + 3 * a, 3 * a);
    tie_beads(t->end[NE], b1), tie_beads(b1, b2), tie_beads(b2, se);
    tie_beads(t->end[SE], c1), tie_beads(c1, c2), tie_beads(c2, ne);
    t->end[NE] = ne;
    t->end[SE] = se;
    t->centred = 0;
}

void mirror_top_tangle() {
    if (!first_tangle) return;
    tangle_reflection_offset = par_tangle_zlow;
    reflect_tangle_in_z(first_tangle);
}

void construct_0_N_Infinity_tangle(char c, int type) {
    Tangle* t = new_type_0_1_Infinity_tangle(type);
    // The first crossing is already there, so '3' adds two more.
    if (type == 1 && c >= '2' && c <= '9')
        for (int k = 0; k < c - '1'; k++) add_type1_tangle(t);
    if (tangle_sense == 2) mirror_top_tangle();
}

void construct_N_tangle(long long n) {
    if (n == 0) {
        construct_0_N_Infinity_tangle('0', 0);
        return;
    }
    Tangle* t = new_type_0_1_Infinity_tangle(1);
    const long long twists = (n < 0 ? -n : n) - 1;
    for (long long k = 0; k < twists; k++) add_type1_tangle(t);
    // A negative n and a sense of 2 each ask for the mirror image, and together they cancel. n =
    // -3 with sense 1 builds three crossings and mirrors them.
    if ((n >= 0 && tangle_sense == 2) || (n < 0 && tangle_sense != 2)) mirror_top_tangle();
}

void offset_beads_in_tangle(double dx, double dy, Tangle* t) {
    for_each_bead(t, [&](Bead* b) {
        b->pos[0] += dx;
        b->pos[1] += dy;
    });
    t->centred = 0;
}

void centre_beads_in_tangle(double min[3], double max[3], Tangle* t) {
    double lo[3] = {1e300, 1e300, 1e300}, hi[3] = {-1e300, -1e300, -1e300};
    for_each_bead(t, [&](Bead* b) {
        for (int k = 0; k < 3; k++) {
            lo[k] = std::min(lo[k], b->pos[k]);
            hi[k] = std::max(hi[k], b->pos[k]);
        }
    });
    if (!t->first_bead) lo[0] = lo[1] = lo[2] = hi[0] = hi[1] = hi[2] = 0;
    // x and y are centred while z is left alone, so strand levels keep their values. The limits
    // are returned as they are after the shift: x from 0 to 1.8 becomes -0.9 to 0.9.
    const double cx = 0.5 * (lo[0] + hi[0]), cy = 0.5 * (lo[1] + hi[1]);
    for_each_bead(t, [&](Bead* b) {
        b->pos[0] -= cx;
        b->pos[1] -= cy;
    });
    min[0] = lo[0] - cx, min[1] = lo[1] - cy, min[2] = lo[2];
    max[0] = hi[0] - cx, max[1] = hi[1] - cy, max[2] = hi[2];
}

void centre_tangle(Tangle* t) {
    centre_beads_in_tangle(t->min_corner, t->max_corner, t);
    // After centring, the upper corner is half the extent, so the scale brings the larger
    // half-extent to 1; a tangle without extent gets 1.0.
    const double half = std::max(t->max_corner[0], t->max_corner[1]);
    t->draw_scale = half > 0 ? 1.0 / half : 1.0;
    t->centred = 1;
}

void transform_tangle(Tangle* t, double a, double b, double c, double d) {
    for_each_bead(t, [&](Bead* p) {
        const double x = p->pos[0], y = p->pos[1];
        p->pos[0] = x * a + y * b;
        p->pos[1] = x * c + y * d;
    });
    t->centred = 0;
}

void reflect_tangle_in_z(Tangle* t) {
    // An offset of 0 exchanges the levels 0 and tangle_zlow; an offset equal to tangle_zlow
    // changes the sign of z. The under marks are not touched.
    for_each_bead(t, [&](Bead* b) { b->pos[2] = tangle_zlow - b->pos[2] - tangle_reflection_offset; });
    t->centred = 0;
}

// Maps (x, y) to (-y, -x), a reflection in the line y = -x: NW and SE keep their corners while NE
// and SW trade places, hence the swap. The two right ends are then carried to a common x beyond
// all beads, so that mult_tangles can attach the other tangle clear of this one.
void rotate_and_reflect_tangle(Tangle* t) {
    transform_tangle(t, 0, -1, -1, 0);
    centre_tangle(t);
    std::swap(t->end[NE], t->end[SW]);
    double max_x = -1e300;
    for_each_bead(t, [&](Bead* b) { max_x = std::max(max_x, b->pos[0]); });
    Bead* ne = bead_at(t, max_x + tangle_a, t->end[NE]->pos[1], t->end[NE]->pos[2]);
    Bead* se = bead_at(t, max_x + tangle_a, t->end[SE]->pos[1], t->end[SE]->pos[2]);
    tie_beads(t->end[NE], ne);
    tie_beads(t->end[SE], se);
    t->end[NE] = ne;
    t->end[SE] = se;
    t->centred = 0;
}

// Crosses the two bottom strands below the tangle: the one from SW runs right to the new SE end,
// the one from SE left to the new SW end. '+' puts the strand from SW at tangle_zlow, '-' the
// other. For ends at (0, 0) and (1.8, 0) with a = 0.6, X and Y come to about 0.6 and -0.6, and the
// new ends lie at y = -1.8.
void twist_bottom_strands(char sign, Tangle* t) {
    const double a = tangle_a;
    Bead* sw = t->end[SW];
    Bead* se = t->end[SE];
    const double X = 0.667 * sw->pos[0] + 0.333 * se->pos[0];
    const double Y = std::min(sw->pos[1], se->pos[1]) - a;
    const bool plus = sign == '+';
    Bead* s1 = bead_at(t, X, Y, plus ? tangle_zlow : 0, plus);
    Bead* s2 = bead_at(t, X + a, Y - a, plus ? tangle_zlow : 0, plus);
    Bead* new_se = bead_at(t, X + 2 * a, Y - 2 * a);
    Bead* e1 = bead_at(t, X + a, Y, plus ? 0 : tangle_zlow, !plus);
    Bead* e2 = bead_at(t, X, Y - a, plus ? 0 : tangle_zlow, !plus);
    Bead* new_sw = bead_at(t, X - a, Y - 2 * a);
    tie_beads(sw, s1), tie_beads(s1, s2), tie_beads(s2, new_se);
    tie_beads(se, e1), tie_beads(e1, e2), tie_beads(e2, new_sw);
    t->end[SE] = new_se;
    t->end[SW] = new_sw;
    t->centred = 0;
}

void tangle_unary_operation(char c) {
    Tangle* t = first_tangle;
    if (!t) return;
    // The old ends are saved first because the cases reassign end[] in a cycle or in pairs. '@'
    // sends (x, y) to (-y, x), so a NE corner at (1, 1) arrives at (-1, 1) and becomes NW.
    Bead* e[4] = {t->end[NW], t->end[NE], t->end[SE], t->end[SW]};
    switch (c) {
    case '@':
        transform_tangle(t, 0, -1, 1, 0);
        t->end[NW] = e[NE], t->end[NE] = e[SE], t->end[SE] = e[SW], t->end[SW] = e[NW];
        break;
    case 'x':
        transform_tangle(t, -1, 0, 0, 1);
        t->end[NW] = e[NE], t->end[NE] = e[NW], t->end[SE] = e[SW], t->end[SW] = e[SE];
        break;
    case 'y':
        transform_tangle(t, 1, 0, 0, -1);
        t->end[NW] = e[SW], t->end[SW] = e[NW], t->end[NE] = e[SE], t->end[SE] = e[NE];
        break;
    case 'r': rotate_and_reflect_tangle(t); break;
    default: break;
    }
    t->centred = 0;
}

namespace {
// unhooks the top tangle from the stack without freeing its beads
Tangle* pop_top() {
    Tangle* t = first_tangle;
    if (!t) return nullptr;
    first_tangle = t->next;
    // The bottom tangle is on top just when it is the last one left, so the stack is now empty.
    if (last_tangle == t) last_tangle = nullptr;
    number_of_tangles--;
    t->next = nullptr;
    return t;
}

double height_of(const Tangle* t) { return t->max_corner[1] - t->min_corner[1]; }
}  // namespace

// Merges right into left, which survives with the beads of both. Both are centred to share a
// middle height, then right is moved until its left edge is a beyond left's right edge: two
// tangles of half-width 0.9 with a = 0.6 need a shift of 0.9 + 0.6 + 0.9 = 2.4.
void add_tangles(Tangle* right, Tangle* left) {
    if (!right || !left) {
        complain("Null pointer in tangle binary operation.");
        return;
    }
    const double a = tangle_a;
    centre_tangle(left);
    const double h_left = height_of(left), left_edge = left->max_corner[0];
    centre_tangle(right);
    const double h_right = height_of(right);
    offset_beads_in_tangle(left_edge + a - right->min_corner[0], 0, right);
    tie_beads(left->end[NE], right->end[NW]);
    tie_beads(left->end[SE], right->end[SW]);
    left->end[NE] = right->end[NE];
    left->end[SE] = right->end[SE];
    // The bead list is spliced, not copied; clearing right's pointers afterwards leaves left as
    // the sole holder of the beads before right is deleted.
    if (right->first_bead) {
        if (left->last_bead)
            left->last_bead->next = right->first_bead;
        else
            left->first_bead = right->first_bead;
        left->last_bead = right->last_bead;
    }
    right->first_bead = right->last_bead = nullptr;
    if (first_tangle == right) {
        delete pop_top();
    } else {
        // the right tangle is not the top: unhook it wherever it sits
        Tangle* prev = nullptr;
        for (Tangle* t = first_tangle; t; prev = t, t = t->next)
            if (t == right) {
                (prev ? prev->next : first_tangle) = t->next;
                if (last_tangle == t) last_tangle = prev;
                number_of_tangles--;
                delete t;
                break;
            }
    }
    left->centred = 0;
    if (tangle_padding) {
        double lo[3], hi[3];
        centre_beads_in_tangle(lo, hi, left);
        // Both parts share a middle height, so H is the height of the taller one. A clearly
        // shorter part gets two new end beads on its outer side at full height: heights 1.8 and
        // 3.0 with a = 0.6 differ by 1.2, above the limit of 0.06.
        const double H = hi[1] - lo[1];
        bool right_side = false, left_side = false;
        if (H - h_right > 0.1 * a) {
            Bead* ne = bead_at(left, hi[0] + a, hi[1]);
            Bead* se = bead_at(left, hi[0] + a, lo[1]);
            tie_beads(left->end[NE], ne);
            tie_beads(left->end[SE], se);
            left->end[NE] = ne;
            left->end[SE] = se;
            right_side = true;
        }
        if (H - h_left > 0.1 * a) {
            Bead* nw = bead_at(left, lo[0] - a, hi[1]);
            Bead* sw = bead_at(left, lo[0] - a, lo[1]);
            tie_beads(left->end[NW], nw);
            tie_beads(left->end[SW], sw);
            left->end[NW] = nw;
            left->end[SW] = sw;
            left_side = true;
        }
        if (right_side && left_side) {
            fputs("padded left and right", stdout);
            fflush(stdout);
        }
        left->centred = 0;
    }
}

void mult_tangles(Tangle* right, Tangle* left) {
    if (!right || !left) {
        complain("Null pointer in tangle binary operation.");
        return;
    }
    rotate_and_reflect_tangle(left);
    add_tangles(right, left);
}

void tangle_binary_operation(char c, Tangle* top, Tangle* second) {
    if (c == '#')
        add_tangles(top, second);
    else if (c == '*')
        mult_tangles(top, second);
}

void free_beads_in_tangle(Tangle* t) {
    for (Bead* b = t->first_bead; b;) {
        Bead* next = b->next;
        delete b;
        b = next;
    }
    t->first_bead = t->last_bead = nullptr;
    for (Bead*& e : t->end) e = nullptr;
}

int remove_first_tangle() {
    Tangle* t = pop_top();
    if (!t) return 0;
    free_beads_in_tangle(t);
    delete t;
    return number_of_tangles;
}

void clear_tangle_stack() {
    while (first_tangle) remove_first_tangle();
}

// The two directions undo each other: from 1, 2, 3, top first, '<' gives 3, 1, 2 and '>' gives 2,
// 3, 1. '<' has to walk the chain to find the new bottom, and the check for two tangles guarantees
// that prev is set.
void roll_tangle_stack(char c) {
    if (number_of_tangles < 2) return;
    if (c == '<') {
        Tangle* prev = nullptr;
        for (Tangle* t = first_tangle; t != last_tangle; t = t->next) prev = t;
        prev->next = nullptr;
        last_tangle->next = first_tangle;
        first_tangle = last_tangle;
        last_tangle = prev;
    } else if (c == '>') {
        Tangle* t = first_tangle;
        first_tangle = t->next;
        t->next = nullptr;
        last_tangle->next = t;
        last_tangle = t;
    }
}

void exchange_top_two_tangles() {
    if (number_of_tangles < 2) return;
    Tangle* a = first_tangle;
    Tangle* b = a->next;
    a->next = b->next;
    b->next = a;
    first_tangle = b;
    // With just two tangles, the old top has become the bottom.
    if (last_tangle == b) last_tangle = a;
}

Tangle* tangle_at(int k) {
    Tangle* t = first_tangle;
    for (; t && k > 0; k--) t = t->next;
    return t;
}

int tangle_bead_count(const Tangle* t) {
    int n = 0;
    for (const Bead* b = t->first_bead; b; b = b->next) n++;
    return n;
}

int mark_beads_in_tangle(Tangle* t) {
    int n = 0;
    for_each_bead(t, [&](Bead* b) {
        b->mark = 1;
        n++;
    });
    return n;
}

int mark_beads_in_tangles(Tangle* top, int n) {
    int count = 0;
    Tangle* t = top;
    for (int k = 0; k < n; k++, t = t->next) {
        if (!t) {
            complain("!mark_beads_in_tangles (): null TanglePtr");
            return 0;
        }
        count += mark_beads_in_tangle(t);
    }
    return count;
}

Bead* find_first_marked_bead(Tangle* t) {
    for (Bead* b = t->first_bead; b; b = b->next)
        if (b->mark) return b;
    return nullptr;
}

Bead* find_first_unmarked_bead(Tangle* t) {
    for (Bead* b = t->first_bead; b; b = b->next)
        if (!b->mark) return b;
    return nullptr;
}

Bead* find_first_marked_bead_in_tangles(Tangle* top, int n) {
    Tangle* t = top;
    for (int k = 0; k < n; k++, t = t->next) {
        if (!t) {
            complain("!find_first_marked_bead_in_tangles (): null TanglePtr");
            return nullptr;
        }
        if (Bead* b = find_first_marked_bead(t)) return b;
    }
    return nullptr;
}

Bead* next_bead_in_knot(Bead* bead, Bead* previous) {
    // Coming from previous, the other link leads onwards; at a free end that link is null, which
    // ends the walks that use this.
    return bead->link[0] == previous ? bead->link[1] : bead->link[0];
}

// Follows the strand through link[0] to a free end. A bead with one neighbour is itself an end; a
// walk that comes back to its starting point has gone round a closed loop, and the starting bead
// is returned.
Bead* tangle_start_of_strand(Bead* bead) {
    if (!bead->link[0] && !bead->link[1]) {
        complain("!Bead has no neighbours!");
        return nullptr;
    }
    if (!bead->link[0] || !bead->link[1]) return bead;
    Bead* prev = bead;
    Bead* cur = bead->link[0];
    while (cur && cur != bead) {
        if (!cur->link[0] || !cur->link[1]) return cur;
        Bead* next = next_bead_in_knot(cur, prev);
        prev = cur;
        cur = next;
    }
    return bead;
}

Bead* new_bead_copy_of(Bead* bead, Tangle* t) {
    if (!bead) {
        complain("!Null bead.");
        return nullptr;
    }
    Bead* c = bead_at(t, bead->pos[0], bead->pos[1], bead->pos[2], bead->under);
    c->mark = 0;
    // A cleared mark on the source records that it has been copied; dup_tangle sets all marks
    // beforehand.
    bead->mark = 0;
    return c;
}

// Works in three passes: the four ends, the strands reached from them, then the beads still
// marked, which lie on closed loops. The map from source bead to copy lets a walk notice when it
// meets a bead already copied. The copy becomes the new top.
void dup_tangle() {
    Tangle* from = first_tangle;
    if (!from) {
        complain("!No tangle to duplicate.");
        return;
    }
    mark_beads_in_tangle(from);
    Tangle* to = new_tangle();
    std::unordered_map<Bead*, Bead*> copy;
    for (int k = 0; k < 4; k++) {
        Bead* c = new_bead_copy_of(from->end[k], to);
        if (!c) return;
        copy[from->end[k]] = c;
        to->end[k] = c;
    }
    to->free_ends = from->free_ends;
    auto tied = [](Bead* a, Bead* b) { return a->link[0] == b || a->link[1] == b; };
    // copies the strand from start through first onwards until it meets a bead already copied
    auto walk = [&](Bead* start, Bead* first) {
        Bead* prev = start;
        Bead* cur = first;
        while (cur) {
            auto found = copy.find(cur);
            if (found != copy.end()) {
                // A walk arriving at another end finds that end copied but not yet tied; the check
                // keeps a pair from being tied twice.
                if (!tied(copy[prev], found->second)) tie_beads(copy[prev], found->second);
                return;
            }
            Bead* c = new_bead_copy_of(cur, to);
            copy[cur] = c;
            tie_beads(copy[prev], c);
            Bead* next = next_bead_in_knot(cur, prev);
            prev = cur;
            cur = next;
        }
    };
    // the strands from the ends, NW first
    for (int k = 0; k < 4; k++) {
        Bead* e = from->end[k];
        for (Bead* n : e->link) {
            if (!n) continue;
            auto found = copy.find(n);
            // Once the strand from NW has reached NE, the pass for NE finds its neighbour copied
            // and tied, so the strand is not walked again backwards.
            if (found != copy.end() && tied(copy[e], found->second)) continue;
            walk(e, n);
        }
    }
    // closed loops inside the tangle, each walked once
    for (Bead* b = from->first_bead; b; b = b->next) {
        if (!b->mark || copy.count(b)) continue;
        // b enters the map before the walk, so the walk round the loop stops on returning to it
        // and ties the last bead to its copy.
        copy[b] = new_bead_copy_of(b, to);
        walk(b, b->link[0]);
    }
}
