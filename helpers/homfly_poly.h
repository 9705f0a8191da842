// homfly_poly.h — the HOMFLY polynomial of a link diagram, exactly, with big-integer coefficients.
// Variables L and M with L P(L+) + L^-1 P(L-) + M P(L0) = 0 and the unknot 1; the diagram is given as a
// Gauss code, one list of passages per component.
#pragma once

#include <flint/fmpz.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// an integer of any size
class BigInt {
public:
    BigInt() { fmpz_init(v_); }
    explicit BigInt(long x) { fmpz_init_set_si(v_, x); }
    BigInt(const BigInt& o) { fmpz_init_set(v_, o.v_); }
    BigInt(BigInt&& o) noexcept {
        fmpz_init(v_);
        fmpz_swap(v_, o.v_);
    }
    BigInt& operator=(const BigInt& o) {
        fmpz_set(v_, o.v_);
        return *this;
    }
    BigInt& operator=(BigInt&& o) noexcept {
        fmpz_swap(v_, o.v_);
        return *this;
    }
    ~BigInt() { fmpz_clear(v_); }
    fmpz* get() { return v_; }
    const fmpz* get() const { return v_; }
    bool operator==(const BigInt& o) const { return fmpz_equal(v_, o.v_); }
    std::string str() const;

private:
    fmpz_t v_;
};

// a Laurent polynomial in M and L: (power of M, power of L) → non-zero coefficient, in printing order
using HomflyPoly = std::map<std::pair<int, int>, BigInt>;

// one passage of a component through a crossing
struct Passage {
    int crossing;  // 0 .. n-1
    bool over;
};

struct GaussDiagram {
    std::vector<std::vector<Passage>> components;  // a component without passages is a circle apart
    std::vector<int> sign;                         // +1 or -1 per crossing
};

// every passage through a known crossing, every crossing passed once over and once under and signed;
// false, and why when asked, for a code that is no diagram's
bool sound_diagram(const GaussDiagram& diagram, std::string* why = nullptr);

// the polynomial of the diagram; false (and why) when the code is no diagram's (a crossing not passed
// exactly once over and once under). Coefficients are machine integers until one would overflow, then
// FLINT integers; flint_only takes FLINT integers from the start (the same answer, slower).
bool homfly_polynomial(const GaussDiagram& diagram, HomflyPoly& out, std::string& why, bool flint_only = false);
// the polynomial as the helper prints it: terms by rising power of M, then of L, e.g. " - 2L^2 + M^2L^2"
std::string homfly_text(const HomflyPoly& p);
// the c-component unlink's polynomial, ((-(L + L^-1)) / M)^(c-1)
HomflyPoly unlink_polynomial(int components);
