// The rational tangle equation solver: its refusals, the script of a distance-one solve, the distance-one
// relations of small two-bridge knots worked out by hand, and the divisor enumeration against the plain one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/run_flags.h"
#include "tangles/vexilon/fractions.h"
#include "tangles/vexilon/solver.h"

namespace {

using Vexilon::NDcommand;

// a distance-one (Vexilon-X) solve of N(A/B) into N(Z/V): the flags the front end gives
bool solve_x(int A, int B, int Z, int V, int N = 0, int i = 0, int j = 0) {
    return Vexilon::Vexilon_DOZEZ({A, B, Z, V, 0, 1, 2, 1, N, i, j, 77});
}

std::vector<std::string> without_version(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (l.find("Dozez Version") == std::string::npos) out.push_back(l);
    return out;
}

TEST(TangleSolver, RefusesTooFewArgumentsAndPairsNotCoprime) {
    EXPECT_FALSE(Vexilon::Vexilon_DOZEZ({1, 1, 3, 1, 0, 1, 2, 1, 0, 0}));
    EXPECT_EQ(Vexilon::errorMessage, "too few arguments");
    EXPECT_FALSE(Vexilon::Vexilon_DOZEZ({6, 4, 3, 1, 0, 1, 2, 1, 0, 0, 0}));
    EXPECT_EQ(Vexilon::errorMessage.rfind("A (6) and B (4) must be relatively prime", 0), 0u) << Vexilon::errorMessage;
    EXPECT_TRUE(NDcommand.empty());
    EXPECT_FALSE(Vexilon::Vexilon_DOZEZ({0, 2, 3, 1, 0, 1, 2, 1, 0, 0, 0}));
    EXPECT_EQ(Vexilon::errorMessage.rfind("A (0) and B (2) must be relatively prime", 0), 0u) << Vexilon::errorMessage;
    EXPECT_FALSE(Vexilon::Vexilon_DOZEZ({50000, 1, 3, 1, 0, 1, 2, 1, 0, 0, 0}));
    EXPECT_EQ(Vexilon::errorMessage.rfind("numbers too large", 0), 0u);
}

TEST(TangleSolver, TheCrossingChangeFromTheUnknotToTheTrefoil) {
    ASSERT_TRUE(solve_x(1, 1, 3, 1)) << Vexilon::errorMessage;
    const std::vector<std::string> want = {
        "% A=1 B=1 Z=3 V=1 f1=1 g1=1 filter=1 f2=1 g2=-1 N=0 i=0 j=1 flags=77",
        "% ignore=1 filter_f2g2=1, Vexilon-X",
        "tsolver new 1 1 h ?",
        "tsolver title \"Solution #1 of 1 for h = 0: A = 1, B = 1, Z = 3, V = 1\"",
        "tsolver eqbox \"11*_*z1s\" \"1\"",
        "tsolver annote \"N(-1/2 + 1/1) = N(1/1)\"",
        "tsolver eqbox \"11*_*z1zs\" \"3\"",
        "tsolver annote \"N(-1/2 + 1/-1) = N(3/1)\"",
    };
    EXPECT_EQ(without_version(NDcommand), want);
    EXPECT_EQ(NDcommand.size(), want.size() + 1);
}

// the outside tangles of every solution of a distance-one solve, read from the first evaluated line
std::vector<std::string> outside_tangles(int A, int B, int Z, int V) {
    std::vector<std::string> out;
    for (int N = 0; N < 8; N++) {
        if (!solve_x(A, B, Z, V, N)) break;
        for (const std::string& l : NDcommand)
            if (l.rfind("tsolver annote \"N(", 0) == 0) {
                out.push_back(l.substr(18, l.find(" + ") - 18));
                break;
            }
    }
    return out;
}

TEST(TangleSolver, DistanceOneRelationsOfSmallTwoBridgeKnots) {
    // worked by hand: one crossing change turns the unknot into N(3/1) through the outside tangle -1/2, into
    // N(5/2) through -2/3 and -3/2, the trefoil into N(5/1) through -1/4
    EXPECT_EQ(outside_tangles(1, 1, 3, 1), std::vector<std::string>{"-1/2"});
    EXPECT_EQ(outside_tangles(1, 1, 5, 2), (std::vector<std::string>{"-2/3", "-3/2"}));
    EXPECT_EQ(outside_tangles(3, 1, 5, 1), std::vector<std::string>{"-1/4"});
    // the unknot is two changes from N(5/1)
    EXPECT_FALSE(solve_x(1, 1, 5, 1));
    bool said = false;
    for (const std::string& l : NDcommand)
        if (l.find("It is not possible to convert N(1/1) into N(5/1) via a single crossing change.") != std::string::npos)
            said = true;
    EXPECT_TRUE(said);
}

TEST(TangleSolver, DivisorEnumerationRecordsWhatThePlainOneRecords) {
    for (int Z : {7, 15, 21, 45, 101}) {
        for (int A : {1, 3}) {
            const std::vector<int> args = {A, 1, Z, 2, 0, 1, 2, 1, 0, 0, 0, 77};
            const bool fast = Vexilon::Vexilon_DOZEZ(args);
            const auto fast_lines = NDcommand;
            const bool plain = Vexilon::Vexilon_DOZEZ_plain(args);
            EXPECT_EQ(fast, plain) << A << " " << Z;
            EXPECT_EQ(fast_lines, NDcommand) << A << " " << Z;
        }
    }
}

// the plain enumeration of a large solve tries some two billion pairs: the interrupt ends it as a failed
// solve that says why, for both enumerations
TEST(TangleSolver, TheInterruptStopsTheSearch) {
    const int kept = reading_not_interrupted;
    reading_not_interrupted = 0;
    const std::vector<int> args = {1, 1, 46337, 2, 0, 1, 2, 1, 0, 0, 0, 77};
    EXPECT_FALSE(Vexilon::Vexilon_DOZEZ_plain(args));
    EXPECT_EQ(Vexilon::errorMessage, "stopped by the interrupt");
    EXPECT_FALSE(Vexilon::Vexilon_DOZEZ(args));
    EXPECT_EQ(Vexilon::errorMessage, "stopped by the interrupt");
    reading_not_interrupted = kept;
    EXPECT_TRUE(Vexilon::Vexilon_DOZEZ(args)) << Vexilon::errorMessage;
}

}  // namespace

#include "tangles/vexilon/tangle_zoo.h"

namespace {

using Fractions = std::vector<VexilonTangleZoo::Fraction>;

TEST(RationalTangleZoo, WindowsOfTheSequence) {
    struct Case {
        int n, m;
        Fractions want;
    } cases[] = {
        {1, 0, {{0, 1}}},
        {4, 0, {{0, 1}, {1, 0}, {1, 1}, {-1, 1}}},
        {4, 4, {{2, 1}, {-2, 1}, {1, 2}, {-1, 2}}},
        {2, 5, {{-2, 1}, {1, 2}}},
        {2, 1, {{0, 1}, {1, 0}}},
        {16, 0, {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {2, 1}, {-2, 1}, {1, 2}, {-1, 2}, {3, 1}, {-3, 1}, {1, 3}, {-1, 3},
                 {3, 2}, {-3, 2}, {2, 3}, {-2, 3}}},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(VexilonTangleZoo::getTangles(c.n, c.m, ok), c.want) << c.n << " " << c.m;
        EXPECT_TRUE(ok);
    }
    for (auto [n, m] : {std::pair{0, 0}, {103, 0}, {4, -1}}) {
        bool ok = true;
        EXPECT_TRUE(VexilonTangleZoo::getTangles(n, m, ok).empty());
        EXPECT_FALSE(ok);
        EXPECT_EQ(VexilonTangleZoo::errorMessage(), "invalid arguments");
    }
    // each crossing number gives exactly its count, none twice
    bool ok;
    const Fractions all = VexilonTangleZoo::getTangles(102, 0, ok);
    EXPECT_EQ(all.size(), 102u);
    for (size_t i = 0; i < all.size(); i++)
        for (size_t j = i + 1; j < all.size(); j++) EXPECT_NE(all[i], all[j]);
    EXPECT_EQ(VexilonTangleZoo::ntangles(0), 2);
    EXPECT_EQ(VexilonTangleZoo::ntangles(2), 4);
    EXPECT_EQ(VexilonTangleZoo::ntangles(6), 64);
    EXPECT_EQ(VexilonTangleZoo::get_cross_seqs(3), (std::vector<std::vector<int>>{{3}, {2, 1}, {1, 2}, {1, 1, 1}}));
}

}  // namespace
