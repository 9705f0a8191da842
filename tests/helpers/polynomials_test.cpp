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
#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "alexander.h"
#include "homfly_braid.h"
#include "homfly_poly.h"
#include "homfly_map.h"
#include "homfly_roads.h"
#include "homfly_simplify.h"
#include "homfly_sweep.h"
#include "homfly_wide_braid.h"
#include "support/crossing_files.h"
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

// the narrow road against the skein engine: (p, q) torus braids, random braids with curls and
// cancelling letters, links of several components; the crossing names and component starts shuffled,
// so that the reading does not lean on the order the closure writes them in
BraidWord torus_word(int p, int q) {
    BraidWord w;
    w.strands = p;
    for (int k = 0; k < q; k++)
        for (int i = 1; i < p; i++) w.letters.push_back(i);
    return w;
}

GaussDiagram shuffled(const GaussDiagram& d, std::mt19937& random) {
    std::vector<int> name(d.sign.size());
    std::iota(name.begin(), name.end(), 0);
    std::shuffle(name.begin(), name.end(), random);
    GaussDiagram out;
    out.sign.resize(d.sign.size());
    for (size_t x = 0; x < d.sign.size(); x++) out.sign[static_cast<size_t>(name[x])] = d.sign[x];
    for (const auto& comp : d.components) {
        out.components.emplace_back();
        const size_t start = comp.empty() ? 0 : random() % comp.size();
        for (size_t i = 0; i < comp.size(); i++) {
            const Passage& p = comp[(start + i) % comp.size()];
            out.components.back().push_back({name[static_cast<size_t>(p.crossing)], p.over});
        }
    }
    std::shuffle(out.components.begin(), out.components.end(), random);
    return out;
}

// a random word whose every generator appears (one piece), sometimes with a letter and its inverse side
// by side, and a curl where the closure adds a strand of its own
BraidWord random_word(int strands, int length, std::mt19937& random) {
    BraidWord w;
    w.strands = strands;
    for (int i = 1; i < strands; i++) w.letters.push_back(random() % 2 ? i : -i);
    while (static_cast<int>(w.letters.size()) < length) {
        const int g = static_cast<int>(random() % static_cast<unsigned>(strands - 1)) + 1;
        const int s = random() % 2 ? g : -g;
        w.letters.push_back(s);
        if (random() % 8 == 0) w.letters.push_back(-s);
    }
    std::shuffle(w.letters.begin(), w.letters.end(), random);
    if (random() % 3 == 0) {  // a curl on a new last strand
        w.strands++;
        w.letters.insert(w.letters.begin() + static_cast<long>(random() % w.letters.size()), random() % 2 ? strands : -strands);
    }
    return w;
}

TEST(HomflyNarrowRoad, ClosedBraidsMatchTheSkeinEngine) {
    struct Case {
        const char* what;
        BraidWord word;
    };
    std::vector<Case> cases = {
        {"T(2,5)", torus_word(2, 5)},
        {"T(2,4), two components", torus_word(2, 4)},
        {"T(3,4)", torus_word(3, 4)},
        {"T(3,7)", torus_word(3, 7)},
        {"T(3,6), three components", torus_word(3, 6)},
        {"T(4,5)", torus_word(4, 5)},
        {"T(4,6), two components", torus_word(4, 6)},
        {"T(5,6)", torus_word(5, 6)},
        {"T(6,7)", torus_word(6, 7)},
        {"the figure-eight knot", {3, {1, -2, 1, -2}}},
        {"a curl on two strands", {2, {1}}},
        {"letters that cancel", {3, {1, 2, -2, -1, 2, 1, 1}}},
        {"mixed signs on four strands", {4, {1, -2, 3, 2, -1, 3, -2, 1, 3}}},
    };
    std::mt19937 random(2018);
    for (int k = 0; k < 24; k++) {
        const int strands = 3 + k % 3;
        cases.push_back({"a random braid", random_word(strands, 8 + k, random)});
    }
    for (const Case& c : cases) {
        const GaussDiagram d = closed_braid_diagram(c.word);
        HomflyPoly want;
        std::string why;
        ASSERT_TRUE(homfly_polynomial(d, want, why)) << c.what << ": " << why;
        EXPECT_TRUE(closed_braid_polynomial(c.word) == want) << c.what;
        // read back from a shuffled code, seen from above and from below
        for (bool below : {false, true}) {
            GaussDiagram e = shuffled(d, random);
            if (below)
                for (auto& comp : e.components)
                    for (Passage& p : comp) p.over = !p.over;
            BraidWord read;
            std::vector<int> crossing_of;
            ASSERT_TRUE(as_closed_braid(e, read, crossing_of)) << c.what << (below ? " from below" : "");
            EXPECT_EQ(read.letters.size(), c.word.letters.size()) << c.what;
            EXPECT_TRUE(closed_braid_polynomial(read) == want) << c.what << (below ? " from below" : "");
        }
    }
}

TEST(HomflyNarrowRoad, TorusKnotsMatchTheClosedForm) {
    for (int q : {3, 81, 301}) {
        BraidWord read;
        std::vector<int> crossing_of;
        ASSERT_TRUE(as_closed_braid(torus_gauss(q), read, crossing_of)) << "T(2," << q << ")";
        EXPECT_EQ(read.strands, 2);
        EXPECT_TRUE(closed_braid_polynomial(read) == torus_closed_form(q)) << "T(2," << q << ")";
    }
}

// codes that are no closed braid, or not as written, are left to the skein engine
TEST(HomflyNarrowRoad, ReadsNoBraidWhereThereIsNone) {
    struct Case {
        const char* what;
        GaussDiagram diagram;
    };
    // a circle clasped by two small circles that lie side by side on the same side of it: its Seifert
    // circles form a chain, but no axis runs through all three
    const GaussDiagram same_side{{{{0, true}, {1, false}}, {{0, false}, {1, true}, {2, false}, {3, true}}, {{2, true}, {3, false}}},
                                 {1, 1, 1, 1}};
    // a closed braid's code with one sign turned is no planar diagram's
    GaussDiagram wrong_sign = closed_braid_diagram(torus_word(3, 4));
    wrong_sign.sign[3] = -wrong_sign.sign[3];
    // two crossings met alternately, over and under: no planar diagram's either
    const GaussDiagram alternate{{{{0, true}, {1, false}, {0, false}, {1, true}}}, {1, -1}};
    const Case cases[] = {
        {"two clasps on the same side of a circle", same_side},
        {"one sign turned in a closed braid's code", wrong_sign},
        {"two crossings met alternately", alternate},
    };
    for (const Case& c : cases) {
        BraidWord read;
        std::vector<int> crossing_of;
        EXPECT_FALSE(as_closed_braid(c.diagram, read, crossing_of)) << c.what;
    }
}

TEST(HomflyNarrowRoad, SplitPiecesAndCirclesApart) {
    // a trefoil, a Hopf link and two circles side by side, written interleaved
    GaussDiagram d;
    d.components = {{{0, true}, {1, false}, {2, true}, {0, false}, {1, true}, {2, false}},
                    {},
                    {{3, true}, {4, false}},
                    {},
                    {{3, false}, {4, true}}};
    d.sign = {1, 1, 1, -1, -1};
    const DiagramPieces split = pieces_of(d);
    ASSERT_EQ(split.pieces.size(), 2u);
    EXPECT_EQ(split.circles, 2);
    EXPECT_EQ(split.pieces[0].sign.size(), 3u);
    EXPECT_EQ(split.pieces[1].components.size(), 2u);
    HomflyPoly whole, a, b;
    std::string why;
    ASSERT_TRUE(homfly_polynomial(d, whole, why));
    ASSERT_TRUE(homfly_polynomial(split.pieces[0], a, why));
    ASSERT_TRUE(homfly_polynomial(split.pieces[1], b, why));
    EXPECT_TRUE(split_product(split_product(split_product(a, b), unlink_polynomial(1)), unlink_polynomial(1)) == whole);
}

// a fixture's crossing file; an unreadable one fails the test that uses it
GaussDiagram crossing_file(const std::string& path) {
    GaussDiagram d;
    EXPECT_TRUE(read_crossing_file(path, d)) << path;
    return d;
}

const std::string fixtures = std::string(NODARIUM_RESOURCES) + "/../tests/fixtures/";

// the unsimplified helper's answer for a fixture too slow to compute again under the sanitizers, kept
// beside it (its .polynomial file); false where there is none
bool kept_polynomial(const std::string& file, HomflyPoly& p) {
    std::ifstream in(file.substr(0, file.size() - 4) + ".polynomial");
    std::string text;
    if (!std::getline(in, text)) return false;
    p = parse(text);
    return true;
}

// the polynomial by the roads for the diagram as it is drawn (or as kept for its file)
HomflyPoly unsimplified_polynomial(const GaussDiagram& d, const std::string& file = "") {
    HomflyPoly p;
    std::string why;
    if (!file.empty() && kept_polynomial(file, p)) return p;
    EXPECT_TRUE(roads_polynomial(d, plan_roads(d, false), p, why)) << why;
    return p;
}

// Jones' formula for the torus knots, in the Rosso-Jones form: with a, z = q - q^-1 (a P(L+) - a^-1 P(L-)
// = z P(L0)), T(n, m) of the braid (σ1 … σn-1)^m is
//   a^(m - nm) ([1] / [n]!) Σ_k (-1)^k q^(m(n-2k-1)) [n-1 k] Π_(j=1..n-k-1) (a q^j - a^-1 q^-j) Π_(i=1..k) (a q^-i - a^-1 q^i)
// ([h] = q^h - q^-h, [n-1 k] the symmetric q-binomial, [n] the q-factorial: the sum over the hook
// diagrams of n boxes of their quantum dimensions); the helper's variables are L = i a, M = -i z
using AQ = std::map<std::pair<int, int>, long long>;  // (power of a, power of q) → coefficient

AQ aq_times(const AQ& x, const AQ& y) {
    AQ out;
    for (const auto& [ex, cx] : x)
        for (const auto& [ey, cy] : y) out[{ex.first + ey.first, ex.second + ey.second}] += cx * cy;
    std::erase_if(out, [](const auto& t) { return t.second == 0; });
    return out;
}

HomflyPoly torus_jones_formula(int n, int m) {
    // the Gaussian binomials in x = q^2, by rows
    std::vector<std::vector<std::vector<long long>>> gauss(static_cast<size_t>(n));
    for (int r = 0; r < n; r++) {
        gauss[static_cast<size_t>(r)].resize(static_cast<size_t>(r) + 1);
        for (int k = 0; k <= r; k++) {
            std::vector<long long>& g = gauss[static_cast<size_t>(r)][static_cast<size_t>(k)];
            g.assign(static_cast<size_t>(k * (r - k)) + 1, 0);
            if (k == 0 || k == r) {
                g[0] = 1;
                continue;
            }
            // G(r, k) = G(r-1, k-1) + x^k G(r-1, k)
            const auto& a = gauss[static_cast<size_t>(r) - 1][static_cast<size_t>(k) - 1];
            const auto& b = gauss[static_cast<size_t>(r) - 1][static_cast<size_t>(k)];
            for (size_t t = 0; t < a.size(); t++) g[t] += a[t];
            for (size_t t = 0; t < b.size(); t++) g[t + static_cast<size_t>(k)] += b[t];
        }
    }
    AQ sum;
    for (int k = 0; k < n; k++) {
        AQ term;
        const std::vector<long long>& g = gauss[static_cast<size_t>(n) - 1][static_cast<size_t>(k)];
        for (size_t t = 0; t < g.size(); t++)
            if (g[t]) term[{0, m * (n - 2 * k - 1) - k * (n - 1 - k) + 2 * static_cast<int>(t)}] = (k % 2 ? -1 : 1) * g[t];
        for (int j = 1; j <= n - k - 1; j++) term = aq_times(term, {{{1, j}, 1}, {{-1, -j}, -1}});
        for (int i = 1; i <= k; i++) term = aq_times(term, {{{1, -i}, 1}, {{-1, i}, -1}});
        for (const auto& [e, c] : term) sum[e] += c;
    }
    // per power of a: divided by [n]! / [1] = [2] [3] … [n], then written in z from the top
    std::map<int, std::map<int, __int128>> by_a;  // the writing in z passes 64 bits
    for (const auto& [e, c] : sum)
        if (c) by_a[e.first][e.second] = c;
    HomflyPoly out;
    for (auto& [alpha, rest] : by_a) {
        std::map<int, __int128> quotient;
        for (int h = 2; h <= n; h++) {
            quotient.clear();
            while (!rest.empty()) {
                const auto [top, c] = *rest.rbegin();
                quotient[top - h] += c;  // c q^(top-h) [h] = c q^top - c q^(top-2h)
                rest.erase(top);
                if ((rest[top - 2 * h] += c) == 0) rest.erase(top - 2 * h);
            }
            rest = quotient;
        }
        std::erase_if(quotient, [](const auto& t) { return t.second == 0; });
        while (!quotient.empty()) {
            const auto [d, c] = *quotient.rbegin();
            EXPECT_GE(d, 0) << "T(" << n << "," << m << ") is no polynomial in z";
            if (d < 0) return {};
            // z^d = Σ_j C(d, j) (-1)^j q^(d-2j)
            __int128 binom = 1;
            for (int j = 0; j <= d; j++) {
                if ((quotient[d - 2 * j] -= c * (j % 2 ? -binom : binom)) == 0) quotient.erase(d - 2 * j);
                binom = binom * (d - j) / (j + 1);
            }
            // c a^α z^d = c i^(α+d) L^α M^d
            const int exponent = alpha + m - n * m;
            EXPECT_LT(c < 0 ? -c : c, __int128{1} << 62) << "T(" << n << "," << m << ")";
            add_term(out, d, exponent, BigInt(static_cast<long>(c)), ((exponent + d) / 2) % 2 != 0);
        }
    }
    return out;
}

TEST(HomflyWideBraid, TorusKnotsMatchJonesFormula) {
    // the formula as written here against the exact Hecke algebra, then the wide road against it
    for (auto [n, m] : {std::pair{2, 3}, {2, 7}, {3, 4}, {3, 5}, {4, 5}, {5, 7}})
        EXPECT_TRUE(closed_braid_polynomial(torus_word(n, m)) == torus_jones_formula(n, m)) << "T(" << n << "," << m << ")";
    for (auto [n, m] : {std::pair{3, 7}, {5, 6}, {7, 9}, {8, 9}, {8, 11}})
        EXPECT_TRUE(wide_braid_polynomial(torus_word(n, m)) == torus_jones_formula(n, m)) << "T(" << n << "," << m << ")";
    // coefficients of 26 and 28 digits, put together from several primes, against the exact algebra
    for (auto [n, m] : {std::pair{4, 45}, {6, 25}})
        EXPECT_TRUE(wide_braid_polynomial(torus_word(n, m)) == closed_braid_polynomial(torus_word(n, m))) << "T(" << n << "," << m << ")";
    // the helper reads the closed braid of eight strands and takes the wide road
    BraidWord read;
    std::vector<int> crossing_of;
    ASSERT_TRUE(as_closed_braid(torus_braid_gauss(8, 9), read, crossing_of));
    EXPECT_EQ(read.strands, 8);
    EXPECT_TRUE(closed_braid_polynomial(read) == torus_jones_formula(8, 9));
}

// random closed braids of 8 to 10 strings, of both signs and several components, against the sweep
TEST(HomflyWideBraid, RandomBraidsMatchTheSweep) {
    std::mt19937 random(7606);
    for (auto [strands, letters] : {std::pair{8, 30}, {8, 20}, {9, 16}, {10, 10}}) {
        BraidWord w;
        w.strands = strands;
        for (int i = 1; i < strands; i++) w.letters.push_back(i);
        while (static_cast<int>(w.letters.size()) < letters) w.letters.push_back(static_cast<int>(random() % static_cast<unsigned>(strands - 1)) + 1);
        for (int& g : w.letters)
            if (random() % 3 == 0) g = -g;
        std::shuffle(w.letters.begin(), w.letters.end(), random);
        const GaussDiagram d = closed_braid_diagram(w);
        SweepPlan plan;
        ASSERT_TRUE(sweep_plan(d, plan));
        const std::string what = std::to_string(strands) + " strings, " + std::to_string(letters) + " letters, " +
                                 std::to_string(d.components.size()) + " components";
        EXPECT_TRUE(wide_braid_polynomial(w) == sweep_polynomial(d, plan)) << what;
    }
}

// the roads the helper takes, as it announces them, and the answer against the skein engine's on the whole
TEST(HomflyNarrowRoad, ChoosesTheRoadPerPiece) {
    // a closed braid of three strands beside a piece that is none, and a circle
    GaussDiagram mixed = closed_braid_diagram(torus_word(3, 4));
    const int base = static_cast<int>(mixed.sign.size());
    mixed.components.push_back({{base, true}, {base + 1, false}});
    mixed.components.push_back({{base, false}, {base + 1, true}, {base + 2, false}, {base + 3, true}});
    mixed.components.push_back({{base + 2, true}, {base + 3, false}});
    mixed.components.push_back({});
    for (int k = 0; k < 4; k++) mixed.sign.push_back(1);
    GaussDiagram wide = closed_braid_diagram(torus_word(8, 2));
    struct Case {
        const char* what;
        GaussDiagram diagram;
        std::string line;
    };
    const Case cases[] = {
        {"T(2,5)", torus_gauss(5), "5 crossings, narrow road (closed braid, 2 strands)"},
        {"a braid beside a piece that is none", mixed, "12 crossings, narrow road (closed braid, 3 strands; cut width 4)"},
        {"a closed braid of eight strands", wide, "14 crossings, narrow road (cut width 4)"},
        {"a random diagram", crossing_file(fixtures + "homfly-random/random-59.txt"), "59 crossings, narrow road (cut width 8)"},
        {"a code no planar diagram has", {{{{0, true}, {1, false}, {0, false}, {1, true}}}, {1, -1}}, "2 crossings, skein road"},
        {"two circles", {{{}, {}}, {}}, "0 crossings, no crossings"},
    };
    for (const Case& c : cases) {
        HomflyPoly want, got;
        std::string why, line;
        ASSERT_TRUE(homfly_polynomial(c.diagram, want, why)) << c.what;
        ASSERT_TRUE(homfly_by_roads(c.diagram, got, why, [&](const std::string& l) { line += l; })) << c.what;
        // the narrow roads' estimated time, which depends on the machine's threads, closes their brackets
        const std::regex estimate(", (under 0\\.01|about [0-9.]+) (s|min|h)\\)");
        EXPECT_EQ(line.find("narrow") == std::string::npos, !std::regex_search(line, estimate)) << line;
        EXPECT_EQ(std::regex_replace(line, estimate, ")"), c.line) << c.what;
        EXPECT_TRUE(got == want) << c.what;
    }
    // a narrow road estimated slow races the skein engine on the whole, and says so (planned as it is
    // drawn: simplified, the drawing of T(9,10) on ten strands is a closed braid of nine)
    const RoadPlan slow = plan_roads(crossing_file(fixtures + "homfly-program-braids/torus-10-9.txt"), false);
    EXPECT_TRUE(slow.race);
    EXPECT_TRUE(std::regex_match(slow.line, std::regex("93 crossings, narrow road \\(closed braid, 10 strands, about [0-9.]+ s\\) and "
                                                       "skein road, the first to finish")))
        << slow.line;
    // diagrams whose plans would take long are simplified first, and say so; those whose plans are
    // quick as they are are left alone
    struct Simplified {
        std::string file;
        bool simplified;
        std::string line;
    };
    const Simplified simplified[] = {
        {"homfly-polygons/polygon-50.txt", true, "257 crossings, simplified to [0-9]+, narrow road \\(cut width [0-9]+, under 0\\.01 s\\)"},
        {"homfly-program-braids/torus-10-9.txt", true, "93 crossings, simplified to 80, narrow road \\(closed braid, 9 strands, about [0-9.]+ s\\) and skein road, the first to finish"},
        {"homfly-program-braids/torus-8-9.txt", false, "99 crossings, narrow road \\(closed braid, 8 strands, (under|about) 0\\.[0-9]+ s\\)"},
        {"homfly-program-braids/braid-74.txt", false, "74 crossings, narrow road \\(cut width 8, under 0\\.01 s\\)"},
        {"homfly-program-braids/torus-3-20.txt", false, "40 crossings, narrow road \\(closed braid, 3 strands, under 0\\.01 s\\)"},
    };
    for (const Simplified& c : simplified) {
        const GaussDiagram d = crossing_file(fixtures + c.file);
        const RoadPlan plan = plan_roads(d);
        EXPECT_EQ(plan.simplified, c.simplified) << c.file;
        EXPECT_TRUE(std::regex_match(plan.line, std::regex(c.line))) << plan.line;
        if (plan.simplified) {
            EXPECT_LT(plan.simple.sign.size(), d.sign.size()) << c.file;
        }
    }
    // a code that is no diagram's gets the skein engine's reason, and no road
    HomflyPoly p;
    std::string why, line;
    EXPECT_FALSE(homfly_by_roads({{{{0, true}, {0, true}}}, {1}}, p, why, [&](const std::string& l) { line += l; }));
    EXPECT_EQ(why, "a crossing not passed once over and once under");
    EXPECT_EQ(line, "");
}

// the sweep against the skein engine: the program's random diagrams and its drawing of a closed braid,
// closed braids (shuffled, and seen from below), links, curls, and a chain that is no closed braid
TEST(HomflySweep, MatchesTheSkeinEngine) {
    struct Case {
        std::string what;
        GaussDiagram diagram;
    };
    std::vector<Case> cases;
    for (int n : {32, 42, 53, 59, 69, 76})
        cases.push_back({"random diagram (" + std::to_string(n) + ")", crossing_file(fixtures + "homfly-random/random-" + std::to_string(n) + ".txt")});
    cases.push_back({"the program's closed braid (74)", crossing_file(fixtures + "homfly-program-braids/braid-74.txt")});
    std::mt19937 random(1805);
    cases.push_back({"T(2,7)", shuffled(closed_braid_diagram(torus_word(2, 7)), random)});
    cases.push_back({"T(3,5)", shuffled(closed_braid_diagram(torus_word(3, 5)), random)});
    cases.push_back({"T(4,5)", closed_braid_diagram(torus_word(4, 5))});
    cases.push_back({"T(3,6), three components", closed_braid_diagram(torus_word(3, 6))});
    cases.push_back({"T(4,6), two components", shuffled(closed_braid_diagram(torus_word(4, 6)), random)});
    cases.push_back({"the Hopf link", {{{{0, true}, {1, false}}, {{0, false}, {1, true}}}, {1, 1}}});
    cases.push_back({"the figure-eight knot",
                     {{{{0, true}, {1, false}, {2, true}, {3, false}, {1, true}, {0, false}, {3, true}, {2, false}}}, {1, 1, -1, -1}}});
    cases.push_back({"two clasps on the same side of a circle",
                     {{{{0, true}, {1, false}}, {{0, false}, {1, true}, {2, false}, {3, true}}, {{2, true}, {3, false}}}, {1, 1, 1, 1}}});
    cases.push_back({"a one-crossing curl", {{{{0, true}, {0, false}}}, {1}}});
    for (int k = 0; k < 12; k++) {
        GaussDiagram d = shuffled(closed_braid_diagram(random_word(3 + k % 4, 10 + 2 * k, random)), random);
        if (k % 2)
            for (auto& comp : d.components)
                for (Passage& p : comp) p.over = !p.over;
        cases.push_back({"a random closed braid" + std::string(k % 2 ? " from below" : ""), d});
    }
    for (const Case& c : cases) {
        SweepPlan plan;
        ASSERT_TRUE(sweep_plan(c.diagram, plan)) << c.what;
        EXPECT_LE(plan.width, 14) << c.what;
        HomflyPoly want;
        std::string why;
        ASSERT_TRUE(homfly_polynomial(c.diagram, want, why)) << c.what;
        EXPECT_TRUE(sweep_polynomial(c.diagram, plan) == want) << c.what;
    }
}

TEST(HomflySweep, PlansNoSweepWhereNoPlanarDiagramIs) {
    GaussDiagram wrong_sign = closed_braid_diagram(torus_word(3, 4));
    wrong_sign.sign[3] = -wrong_sign.sign[3];
    const GaussDiagram alternate{{{{0, true}, {1, false}, {0, false}, {1, true}}}, {1, -1}};
    for (const GaussDiagram& d : {wrong_sign, alternate}) {
        SweepPlan plan;
        EXPECT_FALSE(sweep_plan(d, plan));
    }
}

// long thin diagrams keep a narrow cut: the sweep runs along them; the program's drawings of closed
// braids of k strands (their closing arcs cross the braid) are swept with a cut of 2k
TEST(HomflySweep, PlansRunAlongLongThinDiagrams) {
    struct Case {
        const char* what;
        GaussDiagram diagram;
        int widest;
    };
    const std::string drawn = fixtures + "homfly-program-braids/";
    const Case cases[] = {
        {"T(2,301)", torus_gauss(301), 4},
        {"T(3,100)", closed_braid_diagram(torus_word(3, 100)), 6},
        {"T(5,40)", closed_braid_diagram(torus_word(5, 40)), 10},
        {"the program's closed braid of 3 strands and 78 letters (203 crossings)", crossing_file(drawn + "braid-203.txt"), 6},
        {"the program's closed braid of 3 strands and 100 letters (273 crossings)", crossing_file(drawn + "braid-273.txt"), 6},
        {"the program's closed braid of 4 strands and 120 letters (327 crossings)", crossing_file(drawn + "braid-327.txt"), 8},
        {"the program's closed braid of 6 strands and 60 letters (174 crossings)", crossing_file(drawn + "braid-174.txt"), 12},
        {"the program's closed braid of 7 strands and 60 letters (179 crossings)", crossing_file(drawn + "braid-179.txt"), 14},
        {"the program's T(8,9) (99 crossings)", crossing_file(drawn + "torus-8-9.txt"), 16},
    };
    for (const Case& c : cases) {
        SweepPlan plan;
        ASSERT_TRUE(sweep_plan(c.diagram, plan)) << c.what;
        EXPECT_LE(plan.width, c.widest) << c.what;
    }
}

// wide diagrams are swept, not left to the skein engine (which takes minutes on them): the program's
// random polygons of 40 and 50 beads have cuts of 18, and its drawing of an 8-string braid gets a plan of
// under a third of the greedy plans' work from the wider search (which takes a seventh of their time)
TEST(HomflySweep, PlansSweepWideDiagrams) {
    struct Case {
        const char* what;
        std::string file;
        int widest;
        bool wider;  // worth the wider search (which takes long under the sanitizers)
    };
    const Case cases[] = {
        {"a random polygon of 40 beads (180 crossings)", "homfly-polygons/polygon-40.txt", 18, false},
        {"a random polygon of 50 beads (257 crossings)", "homfly-polygons/polygon-50.txt", 18, false},
        {"the program's closed braid of 8 strands (282 crossings)", "homfly-program-braids/braid-282.txt", 16, true},
    };
    for (const Case& c : cases) {
        const GaussDiagram d = crossing_file(fixtures + c.file);
        SweepPlan greedy;
        ASSERT_TRUE(sweep_plan(d, greedy, 400, 1e300)) << c.what;
        EXPECT_LE(greedy.width, c.widest) << c.what;
        EXPECT_LE(greedy.width, widest_cut) << c.what;
        if (!c.wider) continue;
        SweepPlan plan;
        ASSERT_TRUE(sweep_plan(d, plan)) << c.what;
        EXPECT_LE(plan.width, widest_cut) << c.what;
        EXPECT_LE(plan.work, greedy.work / 3) << c.what;
    }
}

// every road and every sweep order gives the skein engine's polynomial: plans from one start, a few and
// all, on the program's random diagrams and drawings, closed braids seen from above and below, and
// links; and the road chosen for the whole
TEST(HomflyRoads, EveryOrderAndRoadGivesTheEnginesPolynomial) {
    struct Case {
        std::string what;
        GaussDiagram diagram;
    };
    std::vector<Case> cases;
    for (int n : {32, 53, 69})
        cases.push_back({"random diagram (" + std::to_string(n) + ")", crossing_file(fixtures + "homfly-random/random-" + std::to_string(n) + ".txt")});
    cases.push_back({"the program's closed braid (74)", crossing_file(fixtures + "homfly-program-braids/braid-74.txt")});
    std::mt19937 random(7102);
    cases.push_back({"T(4,6), two components", shuffled(closed_braid_diagram(torus_word(4, 6)), random)});
    for (int k = 0; k < 6; k++) {
        GaussDiagram d = shuffled(closed_braid_diagram(random_word(3 + k % 3, 14 + 3 * k, random)), random);
        if (k % 2)
            for (auto& comp : d.components)
                for (Passage& p : comp) p.over = !p.over;
        cases.push_back({"random closed braid " + std::to_string(k) + (k % 2 ? ", from below" : ""), d});
    }
    for (const Case& c : cases) {
        HomflyPoly want, got;
        std::string why;
        ASSERT_TRUE(homfly_polynomial(c.diagram, want, why)) << c.what;
        std::vector<int> widths;
        std::vector<double> works;
        // the last plan has the wider search (random tie breaks, the beam) that slow plans get
        for (const auto& [starts, wider_from] : {std::pair{1, 1e9}, {5, 1e9}, {400, 1e9}, {400, 0.0}}) {
            if (wider_from == 0 && c.diagram.sign.size() > 60) continue;  // long under the sanitizers
            SweepPlan plan;
            ASSERT_TRUE(sweep_plan(c.diagram, plan, starts, wider_from)) << c.what;
            widths.push_back(plan.width);
            works.push_back(plan.work);
            EXPECT_TRUE(sweep_polynomial(c.diagram, plan) == want) << c.what << ", " << starts << " starts, wider from " << wider_from;
        }
        // more starts never plan a wider sweep, nor the wider search more work
        EXPECT_GE(widths[0], widths[2]) << c.what;
        if (works.size() == 4) {
            EXPECT_GE(works[2], works[3]) << c.what;
        }
        ASSERT_TRUE(homfly_by_roads(c.diagram, got, why, [](const std::string&) {})) << c.what;
        EXPECT_TRUE(got == want) << c.what;
    }
}

// the helper run as a program: racing its roads against the skein engine in two children answers as the
// roads alone do, coefficients past a word (FLINT loaded on the way) too; a refused code gets its
// reason either way
TEST(HomflyRoads, TheRacedHelperAnswersAsTheRoadsDo) {
    char folder[] = "/tmp/nd-homfly-race-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string output = std::string(folder) + "/out.txt", bad = std::string(folder) + "/bad.txt";
    const std::string wide = std::string(folder) + "/t2-301.txt";
    std::ofstream(bad) << "1\n\n2\n\n0 1 0 1\n\n0 1\n";
    {
        const GaussDiagram t = torus_gauss(301);
        std::ofstream out(wide);
        out << t.components.size() << "\n";
        for (const auto& comp : t.components) {
            out << comp.size() << "\n";
            for (const Passage& p : comp) out << p.crossing << (p.over ? " 1 " : " -1 ");
            out << "\n";
        }
        for (size_t x = 0; x < t.sign.size(); x++) out << x << " " << t.sign[x] << "\n";
    }
    const auto run = [&](const std::string& file, bool race, int& status) {
        const pid_t child = fork();
        if (child == 0) {
            if (!freopen(file.c_str(), "r", stdin) || !freopen(output.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
            if (race)
                execl(NODARIUM_HOMFLY_HELPER, NODARIUM_HOMFLY_HELPER, "-stdin", "-race", static_cast<char*>(nullptr));
            else
                execl(NODARIUM_HOMFLY_HELPER, NODARIUM_HOMFLY_HELPER, "-stdin", static_cast<char*>(nullptr));
            _exit(127);
        }
        waitpid(child, &status, 0);
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // the random polygon is simplified first: the skein engine races on the simplified diagram
    for (const std::string& file : {fixtures + "homfly-random/random-69.txt", fixtures + "homfly-program-braids/braid-74.txt", wide,
                                    fixtures + "homfly-polygons/polygon-50.txt"}) {
        HomflyPoly want;
        std::string why;
        if (!kept_polynomial(file, want)) {
            ASSERT_TRUE(homfly_polynomial(crossing_file(file), want, why)) << file;
        }
        int alone = -1, raced = -1;
        const std::string roads = run(file, false, alone);
        EXPECT_EQ(roads, "The polynomial is\n" + homfly_text(want) + "\n") << file;
        EXPECT_EQ(run(file, true, raced), roads) << file;
        EXPECT_EQ(alone, 0);
        EXPECT_EQ(raced, 0);
    }
    int alone = -1, raced = -1;
    const std::string reason = run(bad, false, alone);
    EXPECT_EQ(reason, "homfly: a crossing not passed once over and once under\n");
    EXPECT_EQ(run(bad, true, raced), reason);
    EXPECT_NE(alone, 0);
    EXPECT_NE(raced, 0);
    std::remove(output.c_str());
    std::remove(bad.c_str());
    std::remove(wide.c_str());
    rmdir(folder);
}

// a braid word and the same word's inverse after it: its closure is the unlink of its strands
BraidWord and_back(BraidWord w) {
    for (size_t k = w.letters.size(); k-- > 0;) w.letters.push_back(-w.letters[k]);
    return w;
}

// the simplified diagram is sound, its pieces planar, and its polynomial the original's: the program's
// random diagrams, drawings of closed braids and random polygons, links, split links, diagrams of the unknot and of unlinks, and a circle lying over (and
// under) a trefoil
TEST(HomflySimplify, KeepsThePolynomialWithFewerCrossings) {
    struct Case {
        std::string what;
        std::string file;
        GaussDiagram diagram;
        int most;             // crossings left at most
        int components = -1;  // components left (-1: any), and circles apart among them
        int circles = -1;
    };
    std::vector<Case> cases;
    for (int n : {32, 42, 53, 59, 69, 76}) {
        const std::string file = fixtures + "homfly-random/random-" + std::to_string(n) + ".txt";
        cases.push_back({"random diagram (" + std::to_string(n) + ")", file, crossing_file(file), n / 2});
    }
    for (const std::string name : {"braid-74", "braid-174", "braid-179", "braid-203", "braid-273", "braid-282", "braid-327"}) {
        const std::string file = fixtures + "homfly-program-braids/" + name + ".txt";
        const GaussDiagram d = crossing_file(file);
        cases.push_back({"the program's closed braid (" + std::to_string(d.sign.size()) + ")", file, d, static_cast<int>(d.sign.size()) / 2});
    }
    // the closed braid of T(8,9) has 63 crossings, the fewest of any of its diagrams
    const std::string torus = fixtures + "homfly-program-braids/torus-8-9.txt";
    cases.push_back({"the program's T(8,9)", torus, crossing_file(torus), 63});
    for (const auto& [beads, most] : {std::pair{40, 20}, {50, 40}}) {
        const std::string file = fixtures + "homfly-polygons/polygon-" + std::to_string(beads) + ".txt";
        cases.push_back({"a random polygon of " + std::to_string(beads) + " beads", file, crossing_file(file), most});
    }
    std::mt19937 random(3344);
    cases.push_back({"T(4,6), two components", "", shuffled(closed_braid_diagram(torus_word(4, 6)), random), 18, 2, 0});
    cases.push_back({"the Hopf link", "", {{{{0, true}, {1, false}}, {{0, false}, {1, true}}}, {1, 1}}, 2, 2, 0});
    // a trefoil, a Hopf link and a circle, written interleaved
    cases.push_back({"a split link", "",
                     {{{{0, true}, {1, false}, {2, true}, {0, false}, {1, true}, {2, false}}, {{3, true}, {4, false}}, {}, {{3, false}, {4, true}}},
                      {1, 1, 1, -1, -1}},
                     5, 4, 1});
    // the closure of x σ1 σ2 σ3 x^-1 is the unknot, that of x x^-1 the unlink of the braid's strands
    for (int k = 0; k < 4; k++) {
        const BraidWord x = random_word(4, 12 + 4 * k, random);
        BraidWord unknot = x;
        for (int i = 1; i < x.strands; i++) unknot.letters.push_back(random() % 2 ? i : -i);
        for (size_t j = x.letters.size(); j-- > 0;) unknot.letters.push_back(-x.letters[j]);
        cases.push_back({"a closed braid of the unknot", "", shuffled(closed_braid_diagram(unknot), random), 0, 1, 1});
        cases.push_back({"a closed braid of the unlink", "", shuffled(closed_braid_diagram(and_back(x)), random), 0, x.strands, x.strands});
    }
    // the third strand passes over (under) the trefoil's strands four times
    cases.push_back({"a circle over a trefoil", "", closed_braid_diagram({3, {1, 1, 1, -2, -1, 1, 2}}), 3, 2, 1});
    cases.push_back({"a circle under a trefoil", "", closed_braid_diagram({3, {-1, -1, -1, 2, 1, -1, -2}}), 3, 2, 1});
    for (const Case& c : cases) {
        const GaussDiagram s = simplified_diagram(c.diagram);
        EXPECT_LE(static_cast<int>(s.sign.size()), c.most) << c.what;
        const DiagramPieces split = pieces_of(s);
        if (c.components >= 0) {
            EXPECT_EQ(static_cast<int>(s.components.size()), c.components) << c.what;
            EXPECT_EQ(split.circles, c.circles) << c.what;
        }
        for (const GaussDiagram& piece : split.pieces) {
            homfly_map::Map m;
            EXPECT_TRUE(homfly_map::map_of(homfly_map::without_curls(piece), m)) << c.what << ": a piece is no planar diagram";
        }
        HomflyPoly got;
        std::string why;
        ASSERT_TRUE(roads_polynomial(s, plan_roads(s, false), got, why)) << c.what << ": " << why;
        EXPECT_TRUE(got == unsimplified_polynomial(c.diagram, c.file))
            << c.what << ": " << c.diagram.sign.size() << " crossings simplified to " << s.sign.size();
    }
}

// a random polygon of 333 crossings, the most the program gives the helper: no road takes it as it is
// drawn, so its polynomial is checked against the same diagram's with other crossing names and
// component starts (simplified by other moves), and its mirror's
TEST(HomflySimplify, TheLargestPolygonAnswersWhateverItsOrder) {
    const GaussDiagram d = crossing_file(fixtures + "homfly-polygons/polygon-57.txt");
    ASSERT_EQ(d.sign.size(), 333u);
    const RoadPlan plan = plan_roads(d);
    EXPECT_TRUE(plan.simplified);
    EXPECT_LE(plan.simple.sign.size(), 90u);
    EXPECT_LT(plan.seconds, 1.0) << plan.line;
    HomflyPoly want;
    std::string why;
    ASSERT_TRUE(roads_polynomial(d, plan, want, why)) << why;
    std::mt19937 random(57);
    for (int k = 0; k < 3; k++) {
        const bool below = k == 2;
        GaussDiagram e = shuffled(d, random);
        if (below) {
            for (auto& comp : e.components)
                for (Passage& p : comp) p.over = !p.over;
            for (int& sign : e.sign) sign = -sign;
        }
        HomflyPoly got;
        ASSERT_TRUE(homfly_by_roads(e, got, why, [](const std::string&) {})) << why;
        EXPECT_TRUE(got == (below ? mirror(want) : want)) << (below ? "the mirror" : "shuffled");
    }
}

// the diagram seen from below: every crossing changed
GaussDiagram seen_from_below(GaussDiagram d) {
    for (auto& comp : d.components)
        for (Passage& p : comp) p.over = !p.over;
    for (int& sign : d.sign) sign = -sign;
    return d;
}

// a word as the `braid` command spells it: A is the first generator, a its inverse
BraidWord spelt_braid(int strands, const std::string& letters) {
    BraidWord w{strands, {}};
    for (char c : letters) w.letters.push_back(isupper(static_cast<unsigned char>(c)) ? c - 'A' + 1 : -(c - 'a' + 1));
    return w;
}

// a diagram and its mirror image simplify alike: as many crossings, and the mirror image's polynomial
// (L turned to L^-1) where it is computed here (the others' roads take long in this build). Taking
// every overstrand before any understrand, the simplifier left most of these a few crossings apart from
// their mirror images, and a slow road for one of the two.
TEST(HomflySimplify, AMirrorImageSimplifiesAlike) {
    struct Case {
        std::string what;
        GaussDiagram diagram;
        bool polynomial;
    };
    const std::string drawn = fixtures + "homfly-program-braids/";
    const std::vector<Case> cases = {
        {"a 10-string word with few changes", closed_braid_diagram(spelt_braid(10, "ABCDEFGHIABCDEFGHIABCEEFGHIABGDEFDHIABCDEFGHIABCDEFGHIABCDEFGHIABCDEFGHIABCDEFGHIABCDEFGHI")), false},
        {"a 10-string word of both signs", closed_braid_diagram(spelt_braid(10, "abcdeFghabcdefghfBcdefghabcdefdhabcdefghabcdefghabcdeFghabcdefgbabcdefghAbcDefghI")), false},
        {"the program's drawing of the first, turned", crossing_file(drawn + "word-1-turned.txt"), false},
        {"the program's drawing of the second", crossing_file(drawn + "word-2-drawn.txt"), false},
        {"the program's drawing of a 9-string braid", crossing_file(drawn + "strings-9-drawn.txt"), true},
        {"the program's drawing of an 8-string braid", crossing_file(drawn + "braid-282.txt"), true},
        {"a random polygon of 50 beads", crossing_file(fixtures + "homfly-polygons/polygon-50.txt"), true},
        {"a random diagram", crossing_file(fixtures + "homfly-random/random-76.txt"), true},
    };
    for (const Case& c : cases) {
        const GaussDiagram s = simplified_diagram(c.diagram), t = simplified_diagram(seen_from_below(c.diagram));
        EXPECT_LT(s.sign.size(), c.diagram.sign.size()) << c.what;
        EXPECT_EQ(s.sign.size(), t.sign.size()) << c.what;
        if (!c.polynomial) continue;
        HomflyPoly p, q;
        std::string why;
        ASSERT_TRUE(roads_polynomial(s, plan_roads(s, false), p, why)) << c.what << ": " << why;
        ASSERT_TRUE(roads_polynomial(t, plan_roads(t, false), q, why)) << c.what << ": " << why;
        EXPECT_TRUE(q == mirror(p)) << c.what;
    }
}

// the program draws a closed braid with the strands behind passing under those in front, its mirror image
// too: the two drawings are not each other's mirror images, and the fixed orders of moves left one of each
// pair below a strand wider (or no closed braid at all) and a road ten times slower than the other's.
// One case per word and view, each its own test (a word's plans take seconds in this build).
class HomflyMirrorDrawings : public testing::TestWithParam<const char*> {};

TEST_P(HomflyMirrorDrawings, TakeAlike) {
    const std::string drawn = fixtures + "homfly-program-braids/";
    const std::string word = GetParam(), view = word.substr(word.find('-', 5)), name = word.substr(0, word.find('-', 5));
    const RoadPlan plan = plan_roads(crossing_file(drawn + word + ".txt"));
    const RoadPlan mirror = plan_roads(crossing_file(drawn + name + "-mirror" + view + ".txt"));
    ASSERT_TRUE(plan.simplified && mirror.simplified) << word;
    EXPECT_LE(plan.seconds, 2 * mirror.seconds) << plan.line << " against " << mirror.line;
    EXPECT_LE(mirror.seconds, 2 * plan.seconds) << mirror.line << " against " << plan.line;
    EXPECT_LT(std::max(plan.seconds, mirror.seconds), 1.0) << plan.line << "; " << mirror.line;
}

INSTANTIATE_TEST_SUITE_P(HomflySimplify, HomflyMirrorDrawings,
                         testing::Values("word-1-drawn", "word-1-turned", "word-2-drawn", "word-2-turned"));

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
