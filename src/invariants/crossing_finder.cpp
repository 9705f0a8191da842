// crossing_finder.cpp — the exact side of the crossing finder: the tests the floating-point filter
// cannot decide, on the moved diagram (bead k at p[k] + ε·(k, k²)), in integers.
#include "invariants/crossing_finder.h"

#include <gmp.h>

#include <climits>

namespace xing_finder {

namespace {

// an integer of GMP, freed on scope exit
struct Z {
    mpz_t v;
    Z() { mpz_init(v); }
    ~Z() { mpz_clear(v); }
    Z(const Z&) = delete;
    Z& operator=(const Z&) = delete;
};

// the beads of one test as exact integers: every coordinate times one power of two 2^shift
struct Scaled {
    int shift = INT_MIN;
    void need(double x) {
        if (x == 0) return;
        int e;
        std::frexp(x, &e);
        shift = std::max(shift, 53 - e);
    }
    void set(mpz_t out, double x) const {
        if (x == 0) {
            mpz_set_ui(out, 0);
            return;
        }
        int e;
        const double m = std::frexp(x, &e);
        mpz_set_d(out, std::ldexp(m, 53));  // an integer of at most 53 bits, exact
        const int up = e - 53 + shift;
        if (up >= 0) mpz_mul_2exp(out, out, static_cast<mp_bitcnt_t>(up));
    }
};

// the side of bead c from line a → b in the moved diagram as a polynomial in ε: c0 + c1 ε + c2 ε²,
// c0 scaled by 2^(2 shift), c1 by 2^shift, c2 not at all
struct Turn {
    Z c[3];
};

void moved_turn_poly(const double (*p)[3], int a, int b, int c, const Scaled& sc, Turn& out) {
    Z ax, ay, bx, by, cx, cy;
    sc.set(ax.v, p[a][0]), sc.set(ay.v, p[a][1]);
    sc.set(bx.v, p[b][0]), sc.set(by.v, p[b][1]);
    sc.set(cx.v, p[c][0]), sc.set(cy.v, p[c][1]);
    mpz_sub(bx.v, bx.v, ax.v), mpz_sub(by.v, by.v, ay.v);  // b − a
    mpz_sub(cx.v, cx.v, ax.v), mpz_sub(cy.v, cy.v, ay.v);  // c − a
    // the moves: (k, k²), differences from a's
    const long long ka = a, kb = b, kc = c;
    Z ubx, uby, ucx, ucy;
    mpz_set_si(ubx.v, static_cast<long>(kb - ka)), mpz_set_si(uby.v, static_cast<long>(kb * kb - ka * ka));
    mpz_set_si(ucx.v, static_cast<long>(kc - ka)), mpz_set_si(ucy.v, static_cast<long>(kc * kc - ka * ka));
    // c0 = (b − a) × (c − a)
    mpz_mul(out.c[0].v, bx.v, cy.v);
    mpz_submul(out.c[0].v, by.v, cx.v);
    // c1 = (ub − ua) × (c − a) + (b − a) × (uc − ua)
    mpz_mul(out.c[1].v, ubx.v, cy.v);
    mpz_submul(out.c[1].v, uby.v, cx.v);
    mpz_addmul(out.c[1].v, bx.v, ucy.v);
    mpz_submul(out.c[1].v, by.v, ucx.v);
    // c2 = (ub − ua) × (uc − ua)
    mpz_mul(out.c[2].v, ubx.v, ucy.v);
    mpz_submul(out.c[2].v, uby.v, ucx.v);
}

int leading_sign(const Turn& t) {
    for (const Z& c : t.c)
        if (int s = mpz_sgn(c.v)) return s;
    return 0;
}

Scaled scale_for(const double (*p)[3], std::initializer_list<int> beads) {
    Scaled sc;
    for (int b : beads) sc.need(p[b][0]), sc.need(p[b][1]);
    if (sc.shift == INT_MIN) sc.shift = 0;
    return sc;
}

// where along the segment whose ends lie at u and w from the other's line the crossing is, as ε → 0:
// u / (u − w) at the lowest order that is not zero in both
double place(const Turn& u, const Turn& w) {
    for (int k = 0; k < 3; k++) {
        if (mpz_sgn(u.c[k].v) == 0 && mpz_sgn(w.c[k].v) == 0) continue;
        mpq_t q;
        mpq_init(q);
        Z den;
        mpz_sub(den.v, u.c[k].v, w.c[k].v);
        mpq_set_num(q, u.c[k].v);
        mpq_set_den(q, den.v);
        mpq_canonicalize(q);
        const double s = mpq_get_d(q);
        mpq_clear(q);
        return std::clamp(s, 0.0, 1.0);
    }
    return 0.5;  // unreachable for a crossing of the moved diagram
}

}  // namespace

int moved_turn(const double (*p)[3], int a, int b, int c) {
    const Scaled sc = scale_for(p, {a, b, c});
    Turn t;
    moved_turn_poly(p, a, b, c, sc, t);
    const int s = leading_sign(t);
    return s ? s : 1;  // only for beads that are not distinct
}

void moved_crossing_place(const double (*p)[3], int a0, int a1, int b0, int b1, double& s, double& t) {
    const Scaled sc = scale_for(p, {a0, a1, b0, b1});
    Turn ua, wa, ub, wb;
    moved_turn_poly(p, b0, b1, a0, sc, ua);
    moved_turn_poly(p, b0, b1, a1, sc, wa);
    moved_turn_poly(p, a0, a1, b0, sc, ub);
    moved_turn_poly(p, a0, a1, b1, sc, wb);
    s = place(ua, wa);
    t = place(ub, wb);
}

int order_along(const double (*p)[3], int d0, int d1, int f0, int f1, int k0, int k1) {
    const Scaled sc = scale_for(p, {d0, d1, f0, f1, k0, k1});
    // along d the crossing with f lies at uf / (uf − wf), uf and wf the sides of d's ends from f's line
    Turn uf, wf, uk, wk;
    moved_turn_poly(p, f0, f1, d0, sc, uf);
    moved_turn_poly(p, f0, f1, d1, sc, wf);
    moved_turn_poly(p, k0, k1, d0, sc, uk);
    moved_turn_poly(p, k0, k1, d1, sc, wk);
    const int su = leading_sign(uf) * leading_sign(uk);
    // sign(place f − place k) = su · sign(uk wf − uf wk), read at the lowest power of ε that is not zero
    Z sum;
    for (int m = 0; m <= 4; m++) {
        mpz_set_ui(sum.v, 0);
        for (int i = 0; i <= 2; i++) {
            const int j = m - i;
            if (j < 0 || j > 2) continue;
            mpz_addmul(sum.v, uk.c[i].v, wf.c[j].v);
            mpz_submul(sum.v, uf.c[i].v, wk.c[j].v);
        }
        if (int s = mpz_sgn(sum.v)) return s * su;
    }
    return 0;
}

}  // namespace xing_finder
