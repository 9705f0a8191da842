// The Knot's operations: configuration texts, the report, the orderings, keeping and deleting, pairs of
// non-adjacent edges, cuts, interpolation and the choice of tangle-holder beads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "model/knot.h"

namespace {

// a filament named name of `edges` edges along a row at height and depth y (closed: a polygon around (0, y, y))
Filament chain(const std::string& name, int edges, bool closed, double y = 0) {
    std::vector<Nodarium::Point> points;
    // A closed filament needs as many points as edges because the closing edge joins the last
    // point to the first; an open one needs one more. An open chain of 0 edges is a single point.
    const int n = closed ? edges : edges + 1;
    for (int i = 0; i < n; i++) {
        if (closed) points.emplace_back(std::cos(2 * M_PI * i / n), y + std::sin(2 * M_PI * i / n), y);
        else points.emplace_back(i, y, y);
    }
    Filament f(points, closed);
    f.name = name;
    return f;
}

Knot knot_of(std::vector<Filament> filaments, const std::string& name = "K") {
    Knot k;
    k.name = name;
    k.filaments = std::move(filaments);
    // Gives the filaments running positions and their vertices running indices across the knot. An
    // open A of 3 edges takes vertices 0 to 3, and a closed B of 4 edges after it takes 4 to 7.
    k.reIndex();
    return k;
}

// With one-letter filament names the order of a whole knot reads as a short string such as "CAB".
std::string names(const Knot& k) {
    std::string s;
    for (const Filament& f : k.filaments) s += f.name;
    return s;
}

// runs f with par_verbose at v and returns what it printed
template <typename F>
std::string printed(int v, F f) {
    // The old verbosity is put back before returning, so one test's level does not leak into the
    // next.
    const int kept = par_verbose;
    par_verbose = v;
    testing::internal::CaptureStdout();
    f();
    par_verbose = kept;
    return testing::internal::GetCapturedStdout();
}

struct ConfigurationCase {
    const char* what;
    std::vector<std::pair<int, bool>> filaments;  // edges, closed
    const char* text;
};
// The text lists at most nine filaments, and nine already end in dots. Knots of nine and of twelve
// like filaments therefore share one text, which means equal texts do not prove equal knots.
const ConfigurationCase configuration_cases[] = {
    {"no filaments give the empty text", {}, ""},
    {"one closed filament", {{24, true}}, "24c"},
    {"open then closed", {{12, false}, {30, true}, {30, true}}, "12o:30c:30c"},
    {"nine filaments end in dots", std::vector<std::pair<int, bool>>(9, {3, true}), "3c:3c:3c:3c:3c:3c:3c:3c:3c..."},
    {"twelve list nine", std::vector<std::pair<int, bool>>(12, {2, false}), "2o:2o:2o:2o:2o:2o:2o:2o:2o..."},
};

TEST(KnotOperations, FilamentConfiguration) {
    for (const ConfigurationCase& c : configuration_cases) {
        std::vector<Filament> fs;
        for (auto [edges, closed] : c.filaments) fs.push_back(chain("F", edges, closed));
        EXPECT_EQ(knot_of(fs).filamentConfiguration(), c.text) << c.what;
    }
}

struct InfoCase {
    const char* what;
    Knot knot;
    const char* text;
};

TEST(KnotOperations, InfoReport) {
    // The number in brackets is the filament's position. An open filament of n edges covers n + 1
    // vertices and a closed one n, so 24 closed edges end at vertex 23. Zero edges take the plural
    // and drop the vertex range.
    const InfoCase cases[] = {
        {"renumbered closed filament", knot_of({chain("F7", 24, true)}, "trefoil"),
         "trefoil: number of filaments is 1\nF7(0): 24 edges, closed, vertices from 0 to 23\n"},
        {"one open edge takes no plural", knot_of({chain("A", 1, false)}),
         "K: number of filaments is 1\nA(0): 1 edge, open, vertices from 0 to 1\n"},
        {"positions and running indices", knot_of({chain("A", 3, false), chain("B", 4, true, 5)}),
         "K: number of filaments is 2\nA(0): 3 edges, open, vertices from 0 to 3\n"
         "B(1): 4 edges, closed, vertices from 4 to 7\n"},
        {"a filament without edges has no range", knot_of({chain("E", 0, false)}),
         "K: number of filaments is 1\nE(0): 0 edges, open\n"},
        {"no filaments", knot_of({}), "K: number of filaments is 0\n"},
    };
    for (const InfoCase& c : cases) EXPECT_EQ(c.knot.info(), c.text) << c.what;
}

struct CycleCase {
    int k;
    const char* order;
};
// A positive k brings the last k filaments to the front, a negative one moves the first ones to
// the back, and k counts modulo the number of filaments. With three of them, -66 leaves the order
// alone, -70 acts as -1 and 1000001 as 2.
const CycleCase cycle_cases[] = {{0, "ABC"}, {1, "CAB"}, {-1, "BCA"}, {2, "BCA"}, {3, "ABC"},
                                 {-66, "ABC"}, {-70, "BCA"}, {1000001, "BCA"}};

TEST(KnotOperations, CycleFilaments) {
    for (const CycleCase& c : cycle_cases) {
        Knot k = knot_of({chain("A", 3, false), chain("B", 4, false), chain("C", 5, false)});
        EXPECT_TRUE(k.cycleFilaments(c.k));
        EXPECT_EQ(names(k), c.order) << "k = " << c.k;
    }
    // An empty knot has no length to reduce k by, yet the call must still succeed.
    Knot empty;
    EXPECT_TRUE(empty.cycleFilaments(5));
}

TEST(KnotOperations, SortModes) {
    // lengths 3, 1, 3, 2; centres at heights 0, 4, -2, 1
    auto make = [] {
        return knot_of({chain("A", 3, false, 0), chain("B", 1, false, 4), chain("C", 3, false, -2),
                        chain("D", 2, false, 1)});
    };
    // Modes 3 and 7 are tested separately below. Modes 4, 8 and -1 leave the order alone without a
    // message.
    struct {
        int mode;
        const char* order;
        const char* message;
    } cases[] = {
        {0, "BDAC", "sort by number of edges\n"},
        {1, "CADB", "sort by minimum z value of centre of mass\n"},
        {2, "CADB", "slowly sort by minimum z value of centre of mass\n"},
        {4, "ABCD", ""},
        {5, "DCBA", "reversing order of components\n"},
        {6, "BDAC", ""},  // A and C of equal length keep their order
        {8, "ABCD", ""},
        {-1, "ABCD", ""},
    };
    for (auto& c : cases) {
        Knot k = make();
        // Messages appear at verbosity 2 and not at 1. Each run gets a fresh knot, since sorting
        // an already sorted one would prove little.
        EXPECT_EQ(printed(2, [&] { k.sortFilaments(c.mode); }), c.message) << c.mode;
        EXPECT_EQ(names(k), c.order) << c.mode;
        Knot quiet = make();
        EXPECT_EQ(printed(1, [&] { quiet.sortFilaments(c.mode); }), "") << c.mode;
    }
    // by angle about the z axis: B (0.5, 4) lies at about 83 degrees, D (1, 1) at 45
    Knot angles = make();
    // The centres of A (1.5, 0) and C (1.5, -2) lie at 0 and about -53 degrees, so ascending
    // angles give C, A, D, B.
    angles.sortFilaments(7);
    EXPECT_EQ(names(angles), "CADB");

    // random order: the marks hold the numbers sorted by
    Knot random = make();
    // The resulting order cannot be predicted, so the test only asks that the marks ascend.
    random.sortFilaments(3);
    for (size_t i = 1; i < random.filaments.size(); i++)
        EXPECT_LE(random.filaments[i - 1].mark, random.filaments[i].mark);

    // one filament: the reversal still says so and changes nothing
    Knot one = knot_of({chain("A", 3, false)});
    EXPECT_EQ(printed(2, [&] { one.sortFilaments(5); }), "reversing order of components\n");
    EXPECT_EQ(names(one), "A");

    double up[3] = {0, -1, 0};
    Knot directed = make();
    // Filaments sort by ascending projection of their centres on the direction. With (0, -1, 0)
    // these are B -4, D -1, A 0 and C 2. The direction is printed even at verbosity 0.
    EXPECT_EQ(printed(0, [&] { directed.sortInDirection(up); }), "dir 0.000000 -1.000000 0.000000\n");
    EXPECT_EQ(names(directed), "BDAC");
}

TEST(KnotOperations, SwapKeepDeleteAndMarks) {
    auto make = [] { return knot_of({chain("A", 3, false), chain("B", 4, true, 5), chain("C", 2, false, 9)}); };
    Knot k = make();
    // Swapping a filament with itself counts as success, while an index outside the knot returns
    // false and changes nothing.
    EXPECT_TRUE(k.swapFilaments(2, 2));
    EXPECT_EQ(names(k), "ABC");
    EXPECT_FALSE(k.swapFilaments(0, 3));
    EXPECT_FALSE(k.swapFilaments(-1, 0));
    EXPECT_TRUE(k.swapFilaments(0, 2));
    EXPECT_EQ(names(k), "CBA");

    // The knot has three filaments, so 3 is the first index past the end.
    EXPECT_FALSE(k.deleteFilament(3));
    EXPECT_TRUE(k.deleteFilament(1));
    EXPECT_EQ(names(k), "CA");
    // C came to the front by the swap and still carries position 2, which shows that neither
    // swapping nor deleting renumbers.
    EXPECT_EQ(k.filaments[0].position, 2);  // no renumbering

    Knot kept = make();
    EXPECT_FALSE(kept.keepFilament(-1));
    EXPECT_TRUE(kept.keepFilament(1));
    EXPECT_EQ(names(kept), "B");
    // Unlike deleteFilament, keepFilament renumbers: B moves from position 1 to 0 and its vertices
    // start at 0 again instead of 4.
    EXPECT_EQ(kept.filaments[0].position, 0);
    EXPECT_EQ(kept.filaments[0].edges[0].start.index, 0);
    Knot single = knot_of({chain("A", 3, false)});
    // An out-of-place position acts as a tracer: any renumbering would turn the 7 into 0.
    single.filaments[0].position = 7;
    EXPECT_TRUE(single.keepFilament(0));
    EXPECT_EQ(single.filaments[0].position, 7);  // nothing done, not even renumbering

    Knot marked = make();
    marked.markFilaments(1);
    marked.filaments[1].mark = 2;
    EXPECT_TRUE(marked.deleteMarkedFilaments(1));
    EXPECT_EQ(names(marked), "B");
    // A and C went in the first call, so no filament bears mark 1 any more and the call reports
    // false.
    EXPECT_FALSE(marked.deleteMarkedFilaments(1));
    EXPECT_FALSE(Knot().deleteMarkedFilaments(0));

    Knot other = knot_of({chain("X", 3, false)});
    Knot both = make();
    both.unionWith(other);
    EXPECT_EQ(names(both), "ABCX (copy)");
    EXPECT_EQ(both.filaments[3].position, 3);
    // The appended filament continues the numbering after the 4, 4 and 3 vertices of A, B and C,
    // so it starts at index 11.
    EXPECT_EQ(both.filaments[3].edges[0].start.index, 4 + 4 + 3);
    // A knot joined with itself reads the list it is appending to. It must add the four filaments
    // it had at the start and stop at 8.
    both.unionWith(both);
    EXPECT_EQ(both.numFilaments(), 8);

    Knot edges = make();
    edges.markEdges(0);
    edges.filaments[1].edges[2].mark = 5;
    // The exchange works in both directions at once: the single 5 becomes 0 and the zeros become
    // 5. Two replacements in a row would merge the marks.
    edges.swapMarks(0, 5);
    EXPECT_EQ(edges.filaments[1].edges[2].mark, 0);
    EXPECT_EQ(edges.filaments[0].edges[0].mark, 5);
    // The total counts the edges of all filaments, 3 + 4 + 2 = 9.
    EXPECT_EQ(printed(3, [&] { edges.markEdges(7); }), "total edges marked in K with 7 is 9\n");
}

TEST(KnotOperations, NonAdjacentEdgePairs) {
    auto count = [](const Knot& k) {
        int seen = 0;
        // The return value must equal the number of times the callback ran.
        const int calls = k.nonAdjacentEdges([&](Edge, Edge) { seen++; });
        EXPECT_EQ(calls, seen);
        return calls;
    };
    EXPECT_EQ(count(knot_of({chain("T", 3, true)})), 0);
    // Inside a closed filament of n edges there are n(n - 3)/2 such pairs: 0 for the triangle and
    // 2 for the square.
    EXPECT_EQ(count(knot_of({chain("Q", 4, true)})), 2);
    EXPECT_EQ(count(knot_of({chain("O", 2, false)})), 0);
    EXPECT_EQ(count(knot_of({chain("O", 3, false)})), 1);  // the first and the last edge
    // between filaments every pair counts
    EXPECT_EQ(count(knot_of({chain("T", 3, true), chain("O", 2, false, 5)})), 6);
    // a copy of a filament (same id) is still a filament of its own
    Knot twins = knot_of({chain("T", 3, true)});
    twins.unionWith(twins);
    // Edges that coincide in space still count when they belong to different filaments, which
    // gives 3 * 3 = 9.
    EXPECT_EQ(count(twins), 9);
}

TEST(KnotOperations, CutAtMarked) {
    Knot k = knot_of({chain("A", 4, false), chain("B", 5, true, 5)});
    k.markEdges(0);
    // No edge bears mark 3 yet, so nothing is cut and the knot stays as it was.
    EXPECT_EQ(k.cutAtMarked(3), 0);
    EXPECT_EQ(names(k), "AB");

    // The colour is set to a recognisable value to show that the opened filament inherits it.
    k.filaments[1].colour[0] = 0.7;
    k.filaments[1].edges[2].mark = 3;
    // One cut in a closed filament opens it without splitting it, so the knot still has two
    // filaments.
    const std::string out = printed(2, [&] { EXPECT_EQ(k.cutAtMarked(3), 1); });
    EXPECT_TRUE(out.ends_with("total number cut in K is 1\n")) << out;
    ASSERT_EQ(k.numFilaments(), 2);
    EXPECT_EQ(k.filaments[0].name, "A");
    EXPECT_EQ(k.filaments[1].closed, 0);
    EXPECT_DOUBLE_EQ(k.filaments[1].colour[0], 0.7);
    EXPECT_EQ(k.filaments[1].position, 1);
}

TEST(KnotOperations, TweenAndDistance) {
    Knot a = knot_of({chain("A", 3, false, 0), chain("B", 4, true, 0)});
    Knot b = a;
    for (Filament& f : b.filaments)
        for (Edge& e : f.edges) {
            // Each edge holds its own copy of its two end points, so both must move; shifting only
            // the starts would leave neighbouring edges disagreeing.
            e.start.location.z += 2;
            e.end.location.z += 2;
        }
    Knot t = a;
    EXPECT_TRUE(t.tween(a, b, 0.25));
    // A quarter of the way from z = 0 to z = 2 is 0.5. The last end point is checked too, because
    // no later edge starts there.
    EXPECT_DOUBLE_EQ(t.filaments[0].edges[1].start.location.z, 0.5);
    EXPECT_DOUBLE_EQ(t.filaments[0].edges.back().end.location.z, 0.5);
    EXPECT_DOUBLE_EQ(t.filaments[1].edges[3].start.location.z, 0.5);
    EXPECT_TRUE(t.tween(a, b, 1));
    EXPECT_DOUBLE_EQ(t.filaments[0].edges[0].start.location.z, 2);
    EXPECT_TRUE(t.tween(a, b, 0));
    EXPECT_DOUBLE_EQ(t.filaments[0].edges[0].start.location.z, 0);

    Knot other = knot_of({chain("A", 3, true)});
    EXPECT_EQ(printed(0, [&] { EXPECT_FALSE(t.tween(a, other, 0.5)); }),
              "mismatched configurations: 3o:4c 3c 3o:4c\n");

    // ten filaments against eleven: the texts agree, the knots do not
    std::vector<Filament> ten(10, chain("F", 2, false)), eleven(11, chain("F", 2, false));
    Knot k10 = knot_of(ten), k11 = knot_of(eleven);
    // Establishes the premise: both texts list nine filaments and end in dots. The refusals below
    // therefore cannot come from comparing the texts alone.
    ASSERT_EQ(k10.filamentConfiguration(), k11.filamentConfiguration());
    EXPECT_FALSE(printed(0, [&] { EXPECT_FALSE(k10.tween(k10, k11, 0.5)); }).empty());
    // A mismatch also returns 0, so only the message tells it apart from two knots that coincide.
    EXPECT_EQ(printed(0, [&] { EXPECT_EQ(k10.RMSDistanceTo(k11), 0); }),
              " *** other knot must have the same filament configuration\n");

    // vertices moved by 2 in z everywhere
    Knot moved = a;
    for (Filament& f : moved.filaments)
        for (Vertex& v : f.vertices) v.location.z += 2;
    // Each filament gives the root of 4 * 2² = 16, which is 4, and the two results are added. No
    // division by the number of vertices takes place.
    EXPECT_NEAR(a.RMSDistanceTo(moved), 4 + 4, 1e-12);  // root of summed squares, 4 vertices each
}

TEST(KnotOperations, BoundsOverEveryVertex) {
    // The order is the maxima of x, y and z, then the minima. Without vertices the starting values
    // remain, so the maxima lie below the minima.
    const std::array<double, 6> none = {-1e9, -1e9, -1e9, 1e9, 1e9, 1e9};
    EXPECT_EQ(Knot().bounds(), none);
    Knot k = knot_of({chain("A", 3, false, -1), chain("B", 2, false, 4)});
    const std::array<double, 6> box = {3, 4, 4, 0, -1, -1};
    EXPECT_EQ(k.bounds(), box);
}

TEST(KnotOperations, BeadsAroundACrossing) {
    Knot closed = knot_of({chain("A", 4, true), chain("B", 5, true, 5)});
    Nodarium::XingPoint origin;
    // Only the ends of open filaments qualify, so a knot of closed ones gives no beads.
    EXPECT_TRUE(closed.closestBeadsToXingPoint(origin).empty());
    EXPECT_TRUE(closed.tangleHolderBeads({origin}).empty());

    // four open ends around the origin (indices 0, 1 / 2, 3 / 4, 5 of the three open filaments) and far ones
    auto open = [](const std::string& name, Nodarium::Point a, Nodarium::Point b) {
        Filament f({a, b}, false);
        f.name = name;
        return f;
    };
    // Six open ends are on offer, and the two of R are too far off to be among the nearest four.
    Knot k = knot_of({open("P", {1, 0, 0}, {0, 1, 0}), open("Q", {-1, 0, 0}, {0, -1, 0}),
                      open("R", {50, 50, 0}, {60, 60, 0})});
    Nodarium::XingPoint x;
    x.angle = M_PI / 2;  // no turn: angles measured as they stand
    const std::vector<Vertex> ends = k.closestBeadsToXingPoint(x);
    ASSERT_EQ(ends.size(), 4u);
    // atan2 from -pi: (0,-1) at -90, (1,0) at 0, (0,1) at 90, (-1,0) at 180
    EXPECT_EQ(ends[0].index, 3);
    EXPECT_EQ(ends[1].index, 0);
    EXPECT_EQ(ends[2].index, 1);
    EXPECT_EQ(ends[3].index, 2);
    const std::vector<std::vector<int>> holders = k.tangleHolderBeads({x, x});
    ASSERT_EQ(holders.size(), 2u);
    // Each crossing gets its own row, holding the vertex indices in the same angular order as
    // above.
    EXPECT_EQ(holders[0], (std::vector<int>{3, 0, 1, 2}));

    // a crossing angle of 0 turns everything by 90 degrees: (-1,0) now leads at -90
    x.angle = 0;
    EXPECT_EQ(k.closestBeadsToXingPoint(x)[0].index, 2);
}

}  // namespace
