// tangle_zoo.cpp — the rational tangle zoo.
#include "tangles/vexilon/tangle_zoo.h"

#include <cmath>
#include <cstdlib>

std::vector<VexilonTangleZoo::Fraction> VexilonTangleZoo::list;
int VexilonTangleZoo::produced = 0, VexilonTangleZoo::wanted = 0, VexilonTangleZoo::skip = 0;
std::string VexilonTangleZoo::error;

int VexilonTangleZoo::gcd(int a, int b) {
    while (b != 0) {
        const int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// For c >= 2, 2^(c-2) compositions start with a part of at least 2, and each yields four
// fractions, so c = 4 gives 16. This must match what print_crossing_list emits, or skipping whole
// levels would shift the window.
int VexilonTangleZoo::ntangles(int c) {
    if (c < 2) return 2;
    return 4 * static_cast<int>(std::lround(std::pow(2.0, c - 2)));
}

// The list has 2^(c-1) entries, doubling with each c; their order fixes the order of the
// fractions.
std::vector<std::vector<int>> VexilonTangleZoo::get_cross_seqs(int c) {
    if (c <= 0) return {};
    if (c == 1) return {{1}};
    std::vector<std::vector<int>> out = {{c}};
    for (int k = c - 1; k >= 1; k--)
        for (const std::vector<int>& rest : get_cross_seqs(c - k)) {
            std::vector<int> s = {k};
            s.insert(s.end(), rest.begin(), rest.end());
            out.push_back(s);
        }
    return out;
}

void VexilonTangleZoo::output_fraction(int p, int q) {
    if (produced < wanted) list.push_back({p, q});
    produced++;
}

void VexilonTangleZoo::print_crossing_list(int c) {
    const int N = ntangles(c);
    // Passing over a whole level here avoids building its compositions.
    if (skip >= N) {
        skip -= N;
        return;
    }
    if (c == 0) {
        output_fraction(0, 1);
        if (produced < wanted) output_fraction(1, 0);
        return;
    }
    if (c == 1) {
        output_fraction(1, 1);
        if (produced < wanted) output_fraction(-1, 1);
        return;
    }
    for (const std::vector<int>& a : get_cross_seqs(c)) {
        if (produced >= wanted) return;
        // A leading 1 repeats an earlier fraction: (1,2) gives 3/1, the same as (3).
        if (a[0] == 1) continue;
        if (skip >= 4) {
            skip -= 4;
            continue;
        }
        // Continued fraction built from the innermost part outwards: (2,3) starts at p = 2, then 3
        // * 2 + 1 = 7 over the previous p, giving 7/2.
        long long p_prev = 1, p = a[0];
        for (size_t i = 1; i < a.size(); i++) {
            const long long next = a[i] * p + p_prev;
            p_prev = p;
            p = next;
        }
        long long q = a.size() == 1 ? 1 : p_prev;
        const int g = gcd(static_cast<int>(p), static_cast<int>(q));
        const int pp = static_cast<int>(p / g), qq = static_cast<int>(q / g);
        // Since p > q here, the four are distinct: 7/2, -7/2, 2/7, -2/7.
        const Fraction offered[4] = {{pp, qq}, {-pp, qq}, {qq, pp}, {-qq, pp}};
        for (const Fraction& f : offered) {
            if (skip > 0) {
                skip--;
                continue;
            }
            if (produced < wanted) output_fraction(f.first, f.second);
        }
    }
}

// The working state is static, so calls must not overlap.
std::vector<VexilonTangleZoo::Fraction> VexilonTangleZoo::getTangles(int n, int m, bool& ok) {
    list.clear();
    produced = 0;
    ok = true;
    wanted = n;
    skip = m;
    if (n < 1 || n > 102 || m < 0) {
        error = "invalid arguments";
        ok = false;
        return list;
    }
    // Skipped levels leave produced unchanged, so c keeps rising until n fractions are out.
    for (int c = 0; produced < n; c++) print_crossing_list(c);
    return list;
}

// A later success does not clear the text, so test ok first.
std::string VexilonTangleZoo::errorMessage() { return error; }
