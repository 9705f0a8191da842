// The polynomial helpers' computations: the HOMFLY engine against the closed form of the (2, q) torus
// knots (computed here with big integers) on its own and through the program, split circles, refused
// codes; the Alexander determinant's fast forms against the whole polynomial matrix's.
#include <gtest/gtest.h>
#include <flint/fmpz_poly.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "alexander.h"
#include "homfly_poly.h"
#include "support/torus_braid_diagrams.h"
#include "support/two_braid_diagrams.h"

namespace {

// c · (-1)^sign_flip · M^m L^l added into p
void add_term(HomflyPoly& p, int m, int l, const BigInt& c, bool negative) {
    BigInt v = c;
    if (negative) fmpz_neg(v.get(), v.get());
    auto it = p.find({m, l});
    if (it == p.end()) {
        p.emplace(std::make_pair(m, l), std::move(v));
        return;
    }
    fmpz_add(it->second.get(), it->second.get(), v.get());
    if (fmpz_is_zero(it->second.get())) p.erase(it);
}

// F_n = Σ_j C(n-1-j, j) a^(n-1-2j) b^j with a = -L^-1 M, b = -L^-2 (F_0 = 0, F_1 = 1, F_n = a F_n-1 + b F_n-2)
HomflyPoly fibonacci(int n) {
    HomflyPoly f;
    for (int j = 0; 2 * j <= n - 1; j++) {
        BigInt c;
        fmpz_bin_uiui(c.get(), static_cast<ulong>(n - 1 - j), static_cast<ulong>(j));
        const int i = n - 1 - 2 * j;
        add_term(f, i, -i - 2 * j, c, (i + j) % 2 != 0);
    }
    return f;
}

// the (2, q) torus knot of positive crossings, q odd: P = F_q + b F_(q-1) δ with δ = -(L + L^-1) / M
HomflyPoly torus_closed_form(int q) {
    HomflyPoly p = fibonacci(q);
    for (const auto& [e, c] : fibonacci(q - 1)) {
        // -L^-2 · (-L^-1 - L) M^-1 = L^-3 M^-1 + L^-1 M^-1
        add_term(p, e.first - 1, e.second - 3, c, false);
        add_term(p, e.first - 1, e.second - 1, c, false);
    }
    return p;
}

HomflyPoly mirror(const HomflyPoly& p) {
    HomflyPoly out;
    for (const auto& [e, c] : p) out.emplace(std::make_pair(e.first, -e.second), c);
    return out;
}


// a polynomial read back from its text (" - 2L^-2 + M^2L^2"): signs stand apart from the terms
HomflyPoly parse(const std::string& text) {
    HomflyPoly p;
    std::istringstream in(text);
    std::string word;
    bool negative = false;
    while (in >> word) {
        if (word == "+" || word == "-") {
            negative = word == "-";
            continue;
        }
        size_t at = 0;
        BigInt c(1);
        if (isdigit(static_cast<unsigned char>(word[0]))) {
            while (at < word.size() && isdigit(static_cast<unsigned char>(word[at]))) at++;
            fmpz_set_str(c.get(), word.substr(0, at).c_str(), 10);
        }
        int m = 0, l = 0;
        while (at < word.size()) {
            const char v = word[at++];
            int e = 1;
            if (at < word.size() && word[at] == '^') {
                size_t used = 0;
                e = std::stoi(word.substr(at + 1), &used);
                at += 1 + used;
            }
            (v == 'M' ? m : l) = e;
        }
        add_term(p, m, l, c, negative);
        negative = false;
    }
    return p;
}

TEST(HomflyEngine, TorusKnotsMatchTheClosedFormAtEverySize) {
    for (int q : {3, 5, 7, 81, 161, 321}) {
        HomflyPoly p;
        std::string why;
        ASSERT_TRUE(homfly_polynomial(torus_gauss(q), p, why)) << why;
        EXPECT_TRUE(p == torus_closed_form(q)) << "T(2," << q << ")";
        EXPECT_TRUE(parse(homfly_text(p)) == p) << "T(2," << q << ") spelt and read back";
    }
    // past 64 bits: T(2,161) has a coefficient near 3.3 · 10^32
    const HomflyPoly p = torus_closed_form(161);
    fmpz_t most;
    fmpz_init(most);
    for (const auto& [e, c] : p)
        if (fmpz_cmpabs(c.get(), most) > 0) fmpz_abs(most, c.get());
    EXPECT_GT(fmpz_bits(most), 100u);
    fmpz_clear(most);
}

TEST(HomflyEngine, SpellsAsTheHelperAlwaysDid) {
    HomflyPoly p;
    std::string why;
    ASSERT_TRUE(homfly_polynomial(torus_gauss(3), p, why));
    EXPECT_EQ(homfly_text(p), " - L^-4 - 2L^-2 + M^2L^-2");
    // the figure-eight knot and the Hopf link
    GaussDiagram eight{{{{0, true}, {1, false}, {2, true}, {3, false}, {1, true}, {0, false}, {3, true}, {2, false}}},
                       {1, 1, -1, -1}};
    ASSERT_TRUE(homfly_polynomial(eight, p, why));
    EXPECT_EQ(homfly_text(p), " - L^-2 - 1 - L^2 + M^2");
    GaussDiagram hopf{{{{0, true}, {1, false}}, {{0, false}, {1, true}}}, {1, 1}};
    ASSERT_TRUE(homfly_polynomial(hopf, p, why));
    EXPECT_EQ(homfly_text(p), "M^-1L^-3 + M^-1L^-1 - ML^-1");
}

TEST(HomflyEngine, CirclesApartMultiplyByTheUnlinkFactor) {
    struct Case {
        const char* what;
        GaussDiagram diagram;
        std::string text;
    };
    const Case cases[] = {
        {"the two-component unlink", {{{}, {}}, {}}, " - M^-1L^-1 - M^-1L"},
        {"three circles", {{{}, {}, {}}, {}}, "M^-2L^-2 + 2M^-2 + M^-2L^2"},
        {"a one-crossing curl beside a circle", {{{{0, true}, {0, false}}, {}}, {1}}, " - M^-1L^-1 - M^-1L"},
        {"a trefoil beside a circle",
         {{{{0, true}, {1, false}, {2, true}, {0, false}, {1, true}, {2, false}}, {}}, {1, 1, 1}},
         "M^-1L^-5 + 3M^-1L^-3 + 2M^-1L^-1 - ML^-3 - ML^-1"},
    };
    for (const Case& c : cases) {
        HomflyPoly p;
        std::string why;
        ASSERT_TRUE(homfly_polynomial(c.diagram, p, why)) << c.what;
        EXPECT_EQ(homfly_text(p), c.text) << c.what;
    }
    EXPECT_EQ(homfly_text(unlink_polynomial(2)), " - M^-1L^-1 - M^-1L");
}

// the bits of the polynomial's largest coefficient
unsigned widest_bits(const HomflyPoly& p) {
    unsigned bits = 0;
    for (const auto& [e, c] : p) bits = std::max(bits, static_cast<unsigned>(fmpz_bits(c.get())));
    return bits;
}

// machine integers while they fit, FLINT integers past 63 bits: the same answer as FLINT throughout,
// on either side of the limit (a sum that overflows part way is taken over by FLINT integers)
TEST(HomflyEngine, MachineIntegersGiveWayToFlintPastSixtyFourBits) {
    struct Case {
        const char* what;
        GaussDiagram diagram;
        bool past_63_bits;
    };
    const Case cases[] = {
        {"T(2,95), the last to fit in 63 bits", torus_gauss(95), false},
        {"T(2,97), the first past them", torus_gauss(97), true},
        {"T(2,161)", torus_gauss(161), true},
        {"the (4, 6) torus link of two components", torus_braid_gauss(4, 6), false},
        {"the (3, 6) torus link of three components", torus_braid_gauss(3, 6), false},
        {"T(5,6)", torus_braid_gauss(5, 6), false},
        {"T(2,101) beside two circles", [] {
             GaussDiagram d = torus_gauss(101);
             d.components.resize(3);
             return d;
         }(), true},
    };
    for (const Case& c : cases) {
        HomflyPoly fast, exact;
        std::string why;
        ASSERT_TRUE(homfly_polynomial(c.diagram, fast, why)) << c.what << ": " << why;
        ASSERT_TRUE(homfly_polynomial(c.diagram, exact, why, true)) << c.what << ": " << why;
        EXPECT_TRUE(fast == exact) << c.what;
        EXPECT_EQ(widest_bits(exact) > 63, c.past_63_bits) << c.what << ": " << widest_bits(exact) << " bits";
    }
    // the closed braid (σ1 σ2)^4 is T(3,4), as the knot tables have it
    HomflyPoly p;
    std::string why;
    ASSERT_TRUE(homfly_polynomial(torus_braid_gauss(3, 4), p, why));
    EXPECT_EQ(homfly_text(p), " - L^-10 - 5L^-8 - 5L^-6 + 5M^2L^-8 + 10M^2L^-6 - M^4L^-8 - 6M^4L^-6 + M^6L^-6");
    // 70 circles: δ^69, whose middle coefficients C(69, 34) pass 2^63
    const HomflyPoly unlink = unlink_polynomial(70);
    BigInt middle;
    fmpz_bin_uiui(middle.get(), 69, 34);
    fmpz_neg(middle.get(), middle.get());
    ASSERT_TRUE(unlink.count({-69, -1}));
    EXPECT_TRUE(unlink.at({-69, -1}) == middle);
    EXPECT_EQ(unlink.size(), 70u);
}

TEST(HomflyEngine, RefusesCodesThatAreNoDiagrams) {
    HomflyPoly p;
    std::string why;
    EXPECT_FALSE(homfly_polynomial({{{{0, true}, {0, true}}}, {1}}, p, why));
    EXPECT_EQ(why, "a crossing not passed once over and once under");
    EXPECT_FALSE(homfly_polynomial({{{{0, true}, {0, false}}}, {0}}, p, why));
    EXPECT_EQ(why, "a crossing without a sign");
    EXPECT_FALSE(homfly_polynomial({{{{3, true}}}, {1}}, p, why));
}

// the program itself: `torus 2 q` and the legacy road give the mirror of the positive closed form
TEST(HomflyProgram, TorusKnotsThroughTheProgram) {
    char folder[] = "/tmp/nd-homfly-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string input = std::string(folder) + "/in.txt", output = std::string(folder) + "/out.txt";
    std::ofstream(input) << "torus 2 161 0\nhomfly legacy\nhomfly\ntorus 2 321 0\nhomfly\n";
    const pid_t child = fork();
    if (child == 0) {
        if (!freopen(input.c_str(), "r", stdin) || !freopen(output.c_str(), "w", stdout)) _exit(127);
        if (chdir(folder) != 0) _exit(127);
        setenv("HOME", folder, 1);
        setenv("NODARIUM_HOME", NODARIUM_RESOURCES, 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(NODARIUM_PROGRAM, NODARIUM_PROGRAM, "-nographics", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(output);
    std::vector<std::string> answers;
    std::string line;
    while (std::getline(in, line))
        if (line.find("L^") != std::string::npos) answers.push_back(line.substr(line.find_last_of('>') + 1));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(parse(answers[0]) == mirror(torus_closed_form(161)));
    EXPECT_TRUE(parse(answers[1]) == mirror(torus_closed_form(321)));
    std::remove(input.c_str());
    std::remove(output.c_str());
    rmdir(folder);
}

std::string coefficients(const fmpz_poly_t p) {
    char* c = fmpz_poly_get_str(p);
    std::string s = c;
    flint_free(c);
    return s;
}

TEST(AlexanderDeterminant, FastFormsAgreeWithThePolynomialMatrix) {
    std::mt19937 random(61);
    int compared = 0;
    for (int n = 3; n <= 40; n++)
        for (int trial = 0; trial < 3; trial++) {
            std::vector<AlexCrossing> c;
            for (int k = 0; k < n; k++)
                c.push_back({static_cast<long>(random() % static_cast<unsigned>(n)) + 1, random() % 2 ? 1 : -1});
            fmpz_poly_t want, got;
            fmpz_poly_init(want);
            fmpz_poly_init(got);
            const bool knot = alexander_polynomial(c, want, AlexMethod::matrix);
            for (AlexMethod m : {AlexMethod::banded, AlexMethod::dense, AlexMethod::automatic}) {
                EXPECT_EQ(alexander_polynomial(c, got, m), knot) << "n = " << n;
                if (knot) {
                    EXPECT_EQ(coefficients(got), coefficients(want)) << "n = " << n;
                }
            }
            compared += knot;
            fmpz_poly_clear(want);
            fmpz_poly_clear(got);
        }
    EXPECT_GT(compared, 20);
}

}  // namespace
