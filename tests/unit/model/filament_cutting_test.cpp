// Marking, cutting and resampling filaments: which edges are marked, which pieces a cut leaves,
// and the chains that merging, remaking, splitting and stellating build.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "model/filament.h"

namespace {

using Nodarium::Point;

// n edges of length 1 along the x axis
Filament straight_chain(int n) {
    // n edges need n + 1 points, hence the <= in the loop.
    std::vector<Point> points;
    for (int i = 0; i <= n; i++) points.emplace_back(i, 0, 0);
    return Filament(points, false);
}

// a closed regular polygon of n corners on the unit circle in the xy plane
Filament regular_polygon(int n) {
    std::vector<Point> points;
    // The first corner is not repeated at the end, because a closed filament adds the edge from
    // the last point back to the first itself.
    for (int i = 0; i < n; i++) points.emplace_back(std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n), 0);
    return Filament(points, true);
}

// a closed square of side 2 with each side split into `per_side` edges
Filament square(int per_side) {
    const Point corners[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    std::vector<Point> points;
    for (int c = 0; c < 4; c++) {
        const Point& a = corners[c];
        const Point& b = corners[(c + 1) % 4];
        // k stops short of per_side because the next side begins with that corner; including it
        // would give a doubled point and an edge of length zero. square(2) yields 8 points, and
        // its corners are the starts of edges 0, 2, 4 and 6.
        for (int k = 0; k < per_side; k++) {
            const double t = static_cast<double>(k) / per_side;
            points.emplace_back(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0);
        }
    }
    return Filament(points, true);
}

// Gives the same number of edges whether open or closed, so a table case can switch between the
// two with a flag.
Filament chain(int edges, bool closed) { return closed ? regular_polygon(edges) : straight_chain(edges); }

// Sets the marks from edge 0 on. The list must not be longer than the filament; with a shorter one
// the remaining edges keep the marks they had.
void set_marks(Filament& f, const std::vector<int>& marks) {
    for (size_t i = 0; i < marks.size(); i++) f.edges[i].mark = marks[i];
}

// Positions of the edges with any non-zero mark, in ascending order even when the marked zone
// wraps round.
std::vector<int> marked_positions(const Filament& f) {
    std::vector<int> positions;
    for (int i = 0; i < f.numEdges(); i++)
        if (f.edges[i].mark != 0) positions.push_back(i);
    return positions;
}

// Comparing ids shows whether the very same edges are still there in the same order, which
// comparing coordinates would not prove.
std::vector<int> edge_ids(const Filament& f) {
    std::vector<int> ids;
    for (const Edge& e : f.edges) ids.push_back(e.id);
    return ids;
}

// Runs the function and returns what it printed to standard output.
std::string output_of(const std::function<void()>& run) {
    testing::internal::CaptureStdout();
    run();
    return testing::internal::GetCapturedStdout();
}

TEST(FilamentCutting, MarkEdgesByPredicate) {
    Filament f = straight_chain(5);
    // The return value is the number of edges that matched, and the second argument is the mark
    // they get.
    EXPECT_EQ(f.markEdges([](Edge) { return true; }, 3), 5);
    for (const Edge& e : f.edges) EXPECT_EQ(e.mark, 3);
    // Raising the start of edge 1 makes it sqrt(2) long. The end of edge 0 does not move with it,
    // so exactly one edge passes the 1.01 threshold.
    f.edges[1].start.location.y = 1;  // edge 1 becomes longer than 1
    EXPECT_EQ(f.markEdges([](Edge e) { return e.length() > 1.01; }, 0), 1);
    EXPECT_EQ(f.edges[1].mark, 0);
    EXPECT_EQ(f.edges[2].mark, 3);
}

// A zone is given by its starting edge and a signed number of edges, where a negative n runs
// backward. `marked` lists the expected positions in ascending order.
struct ZoneCase {
    const char* what;
    bool closed;
    int start, n;
    std::vector<int> marked;
};

// The filament has 5 edges, so start 7 becomes 2 and start -1 becomes 4. A closed chain wraps: 4
// edges from 3 are 3, 4, 0 and 1. An open chain is cut off at its end, so going back 5 edges from
// edge 0 marks only that edge. Asking for 6 edges marks nothing at all instead of everything.
const ZoneCase zone_cases[] = {
    {"open, forward, stops at the end", false, 3, 4, {3, 4}},
    {"closed, forward, wraps", true, 3, 4, {0, 1, 3, 4}},
    {"a start past the end is taken modulo", true, 7, 2, {2, 3}},
    {"a negative start counts from the end", true, -1, 1, {4}},
    {"closed, backward, wraps", true, 0, -2, {0, 4}},
    {"open, backward, stops at the start", false, 0, -2, {0}},
    {"more than there are edges: nothing", true, 0, 6, {}},
    {"a zone of no edges", true, 2, 0, {}},
    {"all of them", false, 0, -5, {0}},
};

TEST(FilamentCutting, MarkEdgesInZone) {
    for (const ZoneCase& c : zone_cases) {
        Filament f = chain(5, c.closed);
        ASSERT_EQ(f.numEdges(), 5);
        // Edges can carry a non-zero mark from their construction, which marked_positions would
        // count, so all marks are cleared first.
        set_marks(f, {0, 0, 0, 0, 0});
        f.markEdgesInZone(c.start, c.n, 1);
        EXPECT_EQ(marked_positions(f), c.marked) << c.what;
    }
    Filament empty;
    empty.markEdgesInZone(0, 1, 1);  // nothing to mark, nothing to crash on
    EXPECT_EQ(empty.numEdges(), 0);
}

// `marks` holds one mark per edge, `m` is the mark asked for, and `count` is the expected number
// of edges that carry exactly that mark.
struct CutCase {
    const char* what;
    bool closed;
    std::vector<int> marks;
    int m;
    int count;
    std::vector<std::vector<int>> pieces;  // positions of the original edges in each piece
};

// At least one edge must carry the mark m, or no pieces come back. Once one does, every non-zero
// mark cuts: marks 0 0 2 0 1 0 with m = 1 count one edge, yet edges 2 and 4 are both removed. In a
// closed chain the piece at the end is joined to the piece at the start, so cutting edge 2 leaves
// 3, 4, 5, 0, 1. If edge 0 itself is cut, there is nothing to join.
const CutCase cut_cases[] = {
    {"one cut in an open chain", false, {0, 0, 1, 0, 0, 0}, 1, 1, {{0, 1}, {3, 4, 5}}},
    {"every non-zero mark cuts", false, {0, 0, 2, 0, 1, 0}, 1, 1, {{0, 1}, {3}, {5}}},
    {"no edge carries the mark", false, {0, 0, 2, 0, 3, 0}, 1, 0, {}},
    {"marks left from construction are cuts", false, {0, 1022, 0, 1, 0, 0}, 1, 1, {{0}, {2}, {4, 5}}},
    {"marked ends leave no empty pieces", false, {1, 0, 0, 1, 1, 0}, 1, 3, {{1, 2}, {5}}},
    {"a closed chain is spliced across its closing vertex", true, {0, 0, 1, 0, 0, 0}, 1, 1, {{3, 4, 5, 0, 1}}},
    {"a closed chain cut twice", true, {0, 1, 0, 0, 1, 0}, 1, 2, {{5, 0}, {2, 3}}},
    {"a closed chain cut at its first edge needs no splice", true, {1, 0, 0, 0, 0, 0}, 1, 1, {{1, 2, 3, 4, 5}}},
};

TEST(FilamentCutting, CutAtMarked) {
    for (const CutCase& c : cut_cases) {
        Filament f = chain(6, c.closed);
        set_marks(f, c.marks);
        const std::vector<int> ids = edge_ids(f);
        // Starting from -1 shows that the count is written even when no edge carries the mark.
        int count = -1;
        const std::vector<Filament> pieces = f.cutAtMarked(c.m, &count);
        EXPECT_EQ(count, c.count) << c.what;
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.what;
        for (size_t k = 0; k < pieces.size(); k++) {
            std::vector<int> want;
            // The pieces are listed by position in the original filament and translated to ids,
            // because a piece must keep the original edges and not hold new ones.
            for (int position : c.pieces[k]) want.push_back(ids[position]);
            EXPECT_EQ(edge_ids(pieces[k]), want) << c.what << ", piece " << k;
            EXPECT_EQ(pieces[k].closed, 0) << c.what;
            EXPECT_EQ(pieces[k].sanity(), 0) << c.what;
            // An open chain has one vertex more than it has edges. This also holds for a spliced
            // piece, where the closing vertex must be counted once.
            EXPECT_EQ(pieces[k].numVertices(), pieces[k].numEdges() + 1) << c.what;
        }
        EXPECT_EQ(edge_ids(f), ids) << c.what << ": the filament itself is unchanged";
    }
}

TEST(FilamentCutting, CutReportsSplicingAtVerbosityTwo) {
    par_verbose = 2;
    Filament f = chain(6, true);
    set_marks(f, {0, 0, 1, 0, 0, 0});
    std::vector<Filament> pieces;
    // The count is optional: a null pointer is accepted when only the pieces are wanted.
    const std::string out = output_of([&] { pieces = f.cutAtMarked(1, nullptr); });
    // par_verbose is a global shared by the tests, so it goes back to 1 as soon as the output has
    // been taken.
    par_verbose = 1;
    EXPECT_NE(out.find("splicing filaments F"), std::string::npos) << out;
    EXPECT_NE(out.find("filament 0 passes sanity check\n"), std::string::npos) << out;
    EXPECT_EQ(pieces.size(), 1u);
}

TEST(FilamentCutting, CombineEdgesDropsShortEdges) {
    // The edges are 2, 0.5 and 2 long, so only the middle one falls below the minimum of 1.
    Filament f({{0, 0, 0}, {2, 0, 0}, {2.5, 0, 0}, {4.5, 0, 0}}, false);
    const int keptStart = f.edges[2].start.id;
    EXPECT_TRUE(f.combineEdges(1.0));
    ASSERT_EQ(f.numEdges(), 2);
    // The edge after the dropped one keeps its own start vertex, the one at (2.5, 0, 0).
    EXPECT_EQ(f.edges[1].start.id, keptStart);
    EXPECT_EQ(f.numVertices(), 3);
    // The result tells whether anything was dropped, and a second pass finds no short edge left.
    EXPECT_FALSE(f.combineEdges(1.0));

    Filament exact = straight_chain(3);
    EXPECT_TRUE(exact.combineEdges(1.0)) << "an edge of exactly the minimum length is dropped";
    // All three edges have exactly the minimum length, so the filament ends up with no edges at
    // all.
    EXPECT_EQ(exact.numEdges(), 0);
}

// `make` is a function pointer, so each case builds its filament only when it runs; lambdas
// without captures convert to it.
struct MergeCase {
    const char* what;
    Filament (*make)();
    double maxAngle;
    bool merged;
    int edges;
    const char* output;
};

// The last case has edges at about 0, 2.9, 5.7 and 8.5 degrees. Measured from the first edge, the
// second is within 5 degrees but the third is not, so the third starts a new run that takes in the
// fourth, leaving 2 edges. Comparing each edge with the previous one would merge them all. With a
// limit of 100 even the 90 degree corners of the square would merge, so the filament is left as it
// was.
const MergeCase merge_cases[] = {
    {"two straight runs of an open chain",
     [] { return Filament({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0},
                           {4, 4, 0}},
                          false); },
     5, true, 2, "merging edges with angle less than 5.000000\nmerged from 8 to 2 edges\n"},
    {"a square of two edges a side", [] { return square(2); }, 5, true, 4,
     "merging edges with angle less than 5.000000\nmerged from 8 to 4 edges\n"},
    {"a square with nothing to merge", [] { return square(1); }, 5, false, 4,
     "merging edges with angle less than 5.000000\nnothing merged\n"},
    {"a closed chain merged below three edges", [] { return square(2); }, 100, false, 8,
     "merging edges with angle less than 100.000000\n *** too much merging went on!\n"},
    {"the run's first edge is the reference, not the previous one",
     [] { return Filament({{0, 0, 0}, {1, 0, 0}, {2, 0.05, 0}, {3, 0.15, 0}, {4, 0.3, 0}}, false); }, 5, true, 2,
     "merging edges with angle less than 5.000000\nmerged from 4 to 2 edges\n"},
};

TEST(FilamentCutting, MergeEdges) {
    for (const MergeCase& c : merge_cases) {
        Filament f = c.make();
        const std::vector<int> ids = edge_ids(f);
        bool result = false;
        const std::string out = output_of([&] { result = f.mergeEdges(c.maxAngle); });
        EXPECT_EQ(result, c.merged) << c.what;
        EXPECT_EQ(f.numEdges(), c.edges) << c.what;
        EXPECT_EQ(out, c.output) << c.what;
        EXPECT_EQ(f.sanity(), 0) << c.what;
        if (!c.merged) {
            // A refused merge must leave the original edges in place, not equal copies of them.
            EXPECT_EQ(edge_ids(f), ids) << c.what << ": unchanged";
        }
    }
}

TEST(FilamentCutting, MergedEdgesKeepTheCornerVertices) {
    Filament f = square(2);
    const int corner = f.edges[2].start.id;  // the corner (2, 0, 0)
    f.mergeEdges(5);
    ASSERT_EQ(f.numEdges(), 4);
    EXPECT_EQ(f.edges[1].start.id, corner);
    // The last edge must end on the very vertex where the first one starts, or the merged filament
    // would no longer be closed.
    EXPECT_EQ(f.edges[3].end.id, f.edges[0].start.id);
}

TEST(FilamentCutting, RemakeToAverageLength) {
    // The edges are 2.5, 1.5 and 6 long, 10 in total, so an average length of 1 calls for 10
    // edges.
    Filament f({{0, 0, 0}, {2.5, 0, 0}, {4, 0, 0}, {10, 0, 0}}, false);
    ASSERT_DOUBLE_EQ(f.length(), 10);
    f.remakeToAverageLength(1);
    ASSERT_EQ(f.numEdges(), 10);
    EXPECT_EQ(f.sanity(), 0);
    for (const Edge& e : f.edges) EXPECT_NEAR(e.length(), 1, 1e-4);
    // The first point is taken over exactly, while the last is reached by walking along the chain
    // and so gets a tolerance.
    EXPECT_EQ(f.edges[0].start.location.x, 0);
    EXPECT_NEAR(f.edges.back().end.location.x, 10, 1e-3);

    const std::vector<int> ids = edge_ids(f);
    // A length of zero or below is ignored without a notice, and the edges stay the same.
    f.remakeToAverageLength(0);
    f.remakeToAverageLength(-1);
    EXPECT_EQ(edge_ids(f), ids);
    // 21 is more than twice the total length of 10, so not even one edge would come out (10 / 21
    // is about 0.48). This is refused with a notice, and the filament is kept.
    EXPECT_EQ(output_of([&] { f.remakeToAverageLength(21); }), " *** too few edges!\n");
    EXPECT_EQ(edge_ids(f), ids);
}

// The walk steps on after the last point too, so it always runs off the chain's end: at verbosity 2
// that is reported before the sanity line, and the points taken are still all n + 1.
TEST(FilamentCutting, RemakeReportsRunningOffTheEndAtVerbosityTwo) {
    par_verbose = 2;
    Filament f = straight_chain(10);
    EXPECT_EQ(output_of([&] { f.remakeToAverageLength(2); }),
              "hit the end!\nfilament 0 passes sanity check\n");
    EXPECT_EQ(f.numEdges(), 5);
    par_verbose = 1;
    // The same walk prints nothing at verbosity 1. The filament is still 10 long after the first
    // remake, so a length of 1 brings back 10 edges.
    EXPECT_EQ(output_of([&] { f.remakeToAverageLength(1); }), "");
    EXPECT_EQ(f.numEdges(), 10);
}

TEST(FilamentCutting, RemakeKeepsAClosedFilamentClosed) {
    Filament f = square(1);
    f.remakeToAverageLength(0.5);
    EXPECT_EQ(f.closed, 1);
    // The perimeter of 8 divided by 0.5 gives 16 edges. Being closed, the filament has as many
    // vertices as edges, and its last edge returns to the first corner at the origin.
    ASSERT_EQ(f.numEdges(), 16);
    EXPECT_EQ(f.numVertices(), 16);
    EXPECT_NEAR(f.edges.back().end.location.x, 0, 1e-3);
    EXPECT_NEAR(f.edges.back().end.location.y, 0, 1e-3);
}

TEST(FilamentCutting, EdgesFromPointsAndFromSplitting) {
    // A single point makes no edge.
    EXPECT_TRUE(edgesFromPoints({{0, 0, 0}}).empty());
    const std::vector<Edge> chain = edgesFromPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    ASSERT_EQ(chain.size(), 2u);
    // Consecutive edges share one vertex, recognised by its id and not merely by equal
    // coordinates.
    EXPECT_EQ(chain[0].end.id, chain[1].start.id);

    Filament f = straight_chain(1);
    Edge e = f.edges[0];
    // The mark is cleared so that the 1022 found on a new edge further down can't have been copied
    // from the edge being split.
    e.mark = 0;
    EXPECT_TRUE(f.edgesFromSplitting(e, 0).empty());
    const std::vector<Edge> one = f.edgesFromSplitting(e, 1);
    ASSERT_EQ(one.size(), 1u);
    // Even a split into one part makes a new edge, but it runs between the original two vertices.
    EXPECT_NE(one[0].id, e.id);
    EXPECT_EQ(one[0].start.id, e.start.id);
    EXPECT_EQ(one[0].end.id, e.end.id);
    const std::vector<Edge> four = f.edgesFromSplitting(e, 4);
    ASSERT_EQ(four.size(), 4u);
    // Four parts of a unit edge put the new vertices at 0.25, 0.5 and 0.75; the outer ends remain
    // the original vertices.
    EXPECT_DOUBLE_EQ(four[1].start.location.x, 0.25);
    EXPECT_EQ(four[2].mark, 1022);
    EXPECT_EQ(four[3].end.id, e.end.id);
}

TEST(FilamentCutting, SplitEdges) {
    Filament f = regular_polygon(3);
    const std::vector<int> corners = {f.edges[0].start.id, f.edges[1].start.id, f.edges[2].start.id};
    f.splitEdges(3);
    ASSERT_EQ(f.numEdges(), 9);
    EXPECT_EQ(f.numVertices(), 9);
    EXPECT_EQ(f.sanity(), 0);
    // Each side becomes three edges, so the old corners, ids included, are found at the starts of
    // edges 0, 3 and 6.
    for (int c = 0; c < 3; c++) EXPECT_EQ(f.edges[3 * c].start.id, corners[c]);
    const std::vector<int> ids = edge_ids(f);
    // Splitting into one part leaves the filament's edges alone, whereas edgesFromSplitting with 1
    // returns a new edge.
    f.splitEdges(1);
    EXPECT_EQ(edge_ids(f), ids);
}

TEST(FilamentCutting, Stellate) {
    Filament open = straight_chain(3);
    EXPECT_FALSE(open.stellate(1));
    // In a square the two sides next to any given side are parallel, so extending them never gives
    // a tip. The call has to return false and keep the edges.
    Filament sq = square(1);
    const std::vector<int> ids = edge_ids(sq);
    EXPECT_FALSE(sq.stellate(1));
    EXPECT_EQ(edge_ids(sq), ids);

    Filament hexagon = regular_polygon(6);
    EXPECT_TRUE(hexagon.stellate(1));
    ASSERT_EQ(hexagon.numEdges(), 12);
    EXPECT_EQ(hexagon.numVertices(), 6) << "the vertex list is not rebuilt";
    // Each side k of the hexagon is replaced by edge 2k, running out to the tip, and edge 2k + 1,
    // coming back. The extended neighbouring sides meet above the middle of the side, at 30 + 60k
    // degrees. The unit hexagon's side lies sqrt(3)/2 from the centre and the added triangle is as
    // high again, so the tip is at distance sqrt(3).
    for (int k = 0; k < 6; k++) {
        const Point& tip = hexagon.edges[2 * k].end.location;
        const double angle = M_PI / 6 + k * M_PI / 3;
        EXPECT_NEAR(tip.x, std::sqrt(3.0) * std::cos(angle), 1e-9) << "tip " << k;
        EXPECT_NEAR(tip.y, std::sqrt(3.0) * std::sin(angle), 1e-9) << "tip " << k;
        EXPECT_EQ(hexagon.edges[2 * k].end.id, hexagon.edges[2 * k + 1].start.id);
    }
    // The vertex list still holds the six old corners at this point, so makeSane has to run before
    // the sanity check can pass.
    hexagon.makeSane();
    EXPECT_EQ(hexagon.sanity(), 0);
}

TEST(FilamentCutting, StellateChattersAtVerbosityThree) {
    par_verbose = 3;
    Filament hexagon = regular_polygon(6);
    const std::string out = output_of([&] { hexagon.stellate(1); });
    par_verbose = 1;
    // rfind with position 0 can only match at the very start, so this checks that the output
    // begins with "before:".
    EXPECT_EQ(out.rfind("before:\n", 0), 0u) << out;
    EXPECT_NE(out.find(" split into "), std::string::npos);
    EXPECT_NE(out.find("after:\n"), std::string::npos);
}

}  // namespace
