// homfly_terms.h — the narrow roads' coefficients: Laurent polynomials in M and L with FLINT integers, as
// sorted term arrays that a monomial factor shifts in place and a sum merges.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "homfly_poly.h"

namespace homfly_terms {

// a Laurent polynomial in M and L as terms sorted by key = m · 2^32 + l: a monomial factor adds a
// constant to every key, which keeps the order
struct Poly {
    std::vector<int64_t> key;
    std::vector<BigInt> c;
    bool empty() const { return key.empty(); }
};

constexpr int64_t mono(int m, int l) { return static_cast<int64_t>(m) * (int64_t{1} << 32) + l; }

// out = sa · x^da · a + sb · x^db · b (out must be neither a nor b)
inline void combine(Poly& out, const Poly& a, int sa, int64_t da, const Poly& b, int sb, int64_t db) {
    out.key.clear();
    out.c.clear();
    out.key.reserve(a.key.size() + b.key.size());
    out.c.reserve(a.key.size() + b.key.size());
    size_t i = 0, j = 0;
    auto push = [&](int64_t k, const BigInt& v, int s) {
        out.key.push_back(k);
        out.c.emplace_back();
        if (s > 0)
            fmpz_set(out.c.back().get(), v.get());
        else
            fmpz_neg(out.c.back().get(), v.get());
    };
    while (i < a.key.size() || j < b.key.size()) {
        const bool take_a = j == b.key.size() || (i < a.key.size() && a.key[i] + da < b.key[j] + db);
        const bool take_b = i == a.key.size() || (j < b.key.size() && b.key[j] + db < a.key[i] + da);
        if (take_a) {
            push(a.key[i] + da, a.c[i], sa);
            i++;
        } else if (take_b) {
            push(b.key[j] + db, b.c[j], sb);
            j++;
        } else {
            BigInt v;
            if (sa > 0)
                fmpz_set(v.get(), a.c[i].get());
            else
                fmpz_neg(v.get(), a.c[i].get());
            if (sb > 0)
                fmpz_add(v.get(), v.get(), b.c[j].get());
            else
                fmpz_sub(v.get(), v.get(), b.c[j].get());
            if (!fmpz_is_zero(v.get())) {
                out.key.push_back(a.key[i] + da);
                out.c.push_back(std::move(v));
            }
            i++;
            j++;
        }
    }
}

// out = s · x^d · a
inline void scaled(Poly& out, const Poly& a, int s, int64_t d) { combine(out, a, s, d, Poly{}, 1, 0); }

// acc += a
inline void add_into(Poly& acc, const Poly& a) {
    Poly sum;
    combine(sum, acc, 1, 0, a, 1, 0);
    acc = std::move(sum);
}

// acc += a · b
inline void add_product(Poly& acc, const Poly& a, const Poly& b) {
    const Poly& small = a.key.size() <= b.key.size() ? a : b;
    const Poly& large = a.key.size() <= b.key.size() ? b : a;
    for (size_t t = 0; t < small.key.size(); t++) {
        Poly term, sum;
        combine(term, large, 1, small.key[t], Poly{}, 1, 0);
        for (BigInt& c : term.c) fmpz_mul(c.get(), c.get(), small.c[t].get());
        combine(sum, acc, 1, 0, term, 1, 0);
        acc = std::move(sum);
    }
}

inline HomflyPoly as_homfly(const Poly& p) {
    HomflyPoly out;
    for (size_t t = 0; t < p.key.size(); t++) {
        const int64_t key = p.key[t];
        const int m = static_cast<int>((key + (int64_t{1} << 31)) >> 32);
        const int l = static_cast<int>(key - mono(m, 0));
        out.emplace(std::make_pair(m, l), p.c[t]);
    }
    return out;
}

}  // namespace homfly_terms
