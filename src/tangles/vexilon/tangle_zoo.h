// tangle_zoo.h — the rational tangle zoo: rational tangles as fractions p/q, without duplicates, by
// increasing crossing number; any window of n fractions after skipping m.
#pragma once

#include <string>
#include <utility>
#include <vector>

class VexilonTangleZoo {
public:
    using Fraction = std::pair<int, int>;
    // up to n fractions after skipping m (1 <= n <= 102, m >= 0; else ok false and nothing)
    static std::vector<Fraction> getTangles(int n, int m, bool& ok);
    // the last refusal's text
    static std::string errorMessage();
    // the number of fractions of crossing number c
    static int ntangles(int c);
    // the compositions of c: (c) first, then k followed by each composition of c - k, for k = c - 1 .. 1
    static std::vector<std::vector<int>> get_cross_seqs(int c);
    static void print_crossing_list(int c);
    static void output_fraction(int p, int q);
    static int gcd(int a, int b);

private:
    static std::vector<Fraction> list;
    static int produced, wanted, skip;
    static std::string error;
};
