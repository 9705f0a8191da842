// Filaments: building and editing the chain, the two lists and their sanity, renumbering, iteration, queries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "model/filament.h"

namespace {

using Nodarium::Point;

// ids of the edges in list order
std::vector<int> edge_ids(const Filament& f) {
    std::vector<int> ids;
    for (const Edge& e : f.edges) ids.push_back(e.id);
    return ids;
}

// the unit square in the xy plane, corners counter-clockwise from the origin
Filament unit_square() { return Filament({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true); }

TEST(Filament, NewFilamentsAreEmptyOpenAndNamedForTheirIds) {
    Filament f;
    Filament g;
    EXPECT_EQ(g.id, f.id + 1);
    EXPECT_EQ(f.name, std::string("F").append(std::to_string(f.id)));
    EXPECT_EQ(f.closed, 0);
    EXPECT_EQ(f.numEdges(), 0);
    EXPECT_EQ(f.numVertices(), 0);
    EXPECT_EQ(f.sanity(), 0);
    Filament copy = f;
    EXPECT_EQ(copy.id, f.id);
    f.position = 4;
    f.initFilament();
    EXPECT_GT(f.id, g.id);
    EXPECT_EQ(f.name, std::string("F").append(std::to_string(f.id)));
    EXPECT_EQ(f.position, 4);
}

// Edges hold their own copies of the vertices, tied to the vertex list and to their neighbours by
// equal ids, so a change to one list does not by itself reach the other.
TEST(Filament, AddPointJoinsEachNewVertexToThePrevious) {
    Filament f;
    ASSERT_TRUE(f.addPoint(Point(0, 0, 0), true));
    EXPECT_EQ(f.numVertices(), 1);
    EXPECT_EQ(f.numEdges(), 0);
    ASSERT_TRUE(f.addPoint(Point(1, 0, 0), false));  // the flag is ignored: still at the end
    ASSERT_EQ(f.numEdges(), 1);
    EXPECT_EQ(f.edges[0].start.id, f.vertices[0].id);
    EXPECT_EQ(f.edges[0].end.id, f.vertices[1].id);
    f.addPoint(Point(2, 0, 0), true);
    EXPECT_EQ(f.edges[1].start.id, f.edges[0].end.id);
    EXPECT_EQ(f.sanity(), 0);
}

struct ConstructCase {
    const char* what;
    std::vector<Point> points;
    bool close;
    int edges, vertices, closed;
};

// n points give n - 1 edges, and closing adds one more from the last point to the first: 3 points
// give 3 edges closed and 2 open. Closing takes at least three points; with two the request is
// dropped, and the filament stays open with its 1 edge.
const ConstructCase construct_cases[] = {
    {"three points closed", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true, 3, 3, 1},
    {"two points cannot close", {{0, 0, 0}, {1, 0, 0}}, true, 1, 2, 0},
    {"three points open", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false, 2, 3, 0},
    {"no points", {}, true, 0, 0, 0},
};

TEST(Filament, ConstructionFromPoints) {
    for (const ConstructCase& c : construct_cases) {
        Filament f(c.points, c.close);
        EXPECT_EQ(f.numEdges(), c.edges) << c.what;
        EXPECT_EQ(f.numVertices(), c.vertices) << c.what;
        EXPECT_EQ(f.closed, c.closed) << c.what;
        EXPECT_EQ(f.sanity(), 0) << c.what;
    }
}

TEST(Filament, CloseOpenAndToggle) {
    Filament one({{0, 0, 0}, {1, 0, 0}}, false);
    EXPECT_FALSE(one.close());
    Filament f({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true);
    ASSERT_EQ(f.numEdges(), 3);
    EXPECT_EQ(f.edges[2].end.id, f.edges[0].start.id);
    EXPECT_FALSE(f.addPoint(Point(5, 5, 5), true));
    EXPECT_EQ(f.sanity(), 0);
    EXPECT_TRUE(f.open());
    EXPECT_EQ(f.closed, 0);
    EXPECT_EQ(f.numEdges(), 2);
    EXPECT_EQ(f.numVertices(), 3);
    EXPECT_EQ(f.sanity(), 0);
    EXPECT_FALSE(f.open());
    f.toggleOpen();
    EXPECT_EQ(f.closed, 1);
    EXPECT_EQ(f.numEdges(), 3);
    f.toggleOpen();
    EXPECT_EQ(f.closed, 0);
    EXPECT_EQ(f.numEdges(), 2);
}

TEST(Filament, AddVertexAtTheFront) {
    Filament f({{1, 0, 0}, {2, 0, 0}}, false);
    const int a = f.vertices[0].id, b = f.vertices[1].id;
    Vertex v(0, 0, 0);
    ASSERT_TRUE(f.addVertex(v, false));
    ASSERT_EQ(f.numEdges(), 2);
    EXPECT_EQ(f.edges[0].start.id, v.id);
    EXPECT_EQ(f.edges[0].end.id, a);
    EXPECT_EQ(f.edges[1].start.id, a);
    EXPECT_EQ(f.edges[1].end.id, b);
    ASSERT_EQ(f.numVertices(), 3);
    EXPECT_EQ(f.vertices[0].id, v.id);
    EXPECT_EQ(f.sanity(), 0);
    Vertex w(3, 0, 0);
    ASSERT_TRUE(f.addVertex(w, true));
    EXPECT_EQ(f.edges.back().end.id, w.id);
    EXPECT_EQ(f.sanity(), 0);
    // The chain already has 3 edges once w is added, so the count of 3 below shows that a
    // default-made edge is accepted with true but not added.
    EXPECT_TRUE(f.addEdge(Edge(), true));
    EXPECT_EQ(f.numEdges(), 3);
}

// order[i] is the old position of the edge that ends up at i, so {3, 0, 1, 2} means the last edge
// came to the front.
struct ShiftCase {
    int n;
    std::vector<int> order;  // positions of the original edges
};

// A shift by n moves an edge n places towards the back, modulo the 4 edges: 6 acts as 2 and gives
// {2, 3, 0, 1}. The last row is -409, which would act as -1 and give {1, 2, 3, 0}, but it lies
// below -408 and leaves the order alone.
const ShiftCase shift_cases[] = {
    {1, {3, 0, 1, 2}}, {-1, {1, 2, 3, 0}}, {4, {0, 1, 2, 3}}, {0, {0, 1, 2, 3}}, {6, {2, 3, 0, 1}},
    {-102 * 4 - 1, {0, 1, 2, 3}},  // below −102·E: nothing
};

TEST(Filament, ShiftRotatesAClosedChain) {
    for (const ShiftCase& c : shift_cases) {
        Filament f = unit_square();
        const std::vector<int> ids = edge_ids(f);
        f.shift(c.n);
        std::vector<int> want;
        for (int k : c.order) want.push_back(ids[k]);
        EXPECT_EQ(edge_ids(f), want) << "shift " << c.n;
    }
    Filament open({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false);
    const std::vector<int> before = edge_ids(open);
    open.shift(1);
    EXPECT_EQ(edge_ids(open), before);
}

TEST(Filament, TrimAndRemoveEdges) {
    Filament one({{0, 0, 0}, {1, 0, 0}}, false);
    // Trimming the sole edge empties the vertex list as well. With more edges, as for f below, the
    // vertex list is left as it was, so it no longer fits the edges until makeSane rebuilds it.
    EXPECT_TRUE(one.trimEdge(true));
    EXPECT_EQ(one.numEdges(), 0);
    EXPECT_EQ(one.numVertices(), 0);
    EXPECT_FALSE(one.trimEdge(true));
    Filament square = unit_square();
    EXPECT_FALSE(square.trimEdge(true));

    Filament f({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);
    const std::vector<int> ids = edge_ids(f);
    EXPECT_TRUE(f.trimEdge(false));
    EXPECT_EQ(edge_ids(f), (std::vector<int>{ids[1], ids[2]}));
    EXPECT_EQ(f.numVertices(), 4);  // only the edges change
    EXPECT_FALSE(f.removeEdge(2));
    EXPECT_FALSE(f.removeEdge(-1));
    EXPECT_TRUE(f.removeEdge(1));
    EXPECT_EQ(edge_ids(f), (std::vector<int>{ids[1]}));
}

TEST(Filament, ReverseExchangesEndsAndOrder) {
    Filament one({{0, 0, 0}, {1, 0, 0}}, false);
    const int a = one.vertices[0].id, b = one.vertices[1].id;
    one.reverse();
    EXPECT_EQ(one.edges[0].start.id, b);
    EXPECT_EQ(one.edges[0].end.id, a);
    EXPECT_EQ(one.vertices[0].id, a);  // the vertex list keeps its order

    Filament f({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false);
    f.reverse();
    f.makeSane();
    EXPECT_EQ(f.sanity(), 0);
    EXPECT_EQ(f.vertices[0].location.x, 2);
    EXPECT_EQ(f.vertices[2].location.x, 0);
}

TEST(Filament, FixEndsClosesAChainWhoseEndsMeet) {
    Filament f({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 5e-6}}, false);
    ASSERT_EQ(f.numEdges(), 4);
    // The last point is 5e-6 from the first, near enough to count as meeting. No edge is added:
    // the fourth edge is made to end at the first vertex, so the fifth vertex is left over and
    // sanity() gives 3 until makeSane drops it.
    ASSERT_TRUE(f.fixEnds());
    EXPECT_EQ(f.closed, 1);
    ASSERT_EQ(f.numEdges(), 4);
    EXPECT_EQ(f.edges.back().end.id, f.edges.front().start.id);
    EXPECT_EQ(f.sanity(), 3);
    f.makeSane();
    EXPECT_EQ(f.numVertices(), 4);
    EXPECT_EQ(f.sanity(), 0);
    EXPECT_FALSE(f.fixEnds());

    Filament apart({{0, 0, 0}, {1, 0, 0}, {0, 0, 1e-4}}, false);
    EXPECT_FALSE(apart.fixEnds());
}

TEST(Filament, MakeSaneRebuildsVerticesFromEdgeStarts) {
    Filament f = unit_square();
    f.vertices.clear();
    EXPECT_EQ(f.sanity(), 3);
    f.makeSane();
    ASSERT_EQ(f.numVertices(), 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(f.vertices[i].id, f.edges[i].start.id);
    EXPECT_EQ(f.sanity(), 0);
}

TEST(Filament, MakeSaneReportsAtVerbosityTwo) {
    par_verbose = 2;
    Filament f = unit_square();
    f.position = 7;
    testing::internal::CaptureStdout();
    f.makeSane();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "filament 7 passes sanity check\n");
    // The new vertex has a fresh id, so edge 1 no longer ends where edge 2 starts. makeSane takes
    // its vertices from the edge starts and cannot mend the chain itself: the count of 4 still
    // fits, but code 6 remains.
    f.edges[2].start = Vertex(9, 9, 9);  // breaks the chain between edges 1 and 2
    testing::internal::CaptureStdout();
    f.makeSane();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** filament 7 fails sanity check with code 6\n");
}

struct SanityCase {
    const char* what;
    void (*breakIt)(Filament&);
    int code;
};

// A default-made Vertex has an id of its own, which is enough to break a link, as links are
// compared by id. In the second row edge 1 also stops meeting edge 2, yet the code is 5: the edge
// joined to itself is reported ahead of the broken chain.
const SanityCase sanity_cases[] = {
    {"closing ids differ", [](Filament& f) { f.edges.back().end = Vertex(); }, 4},
    {"an edge from a vertex to itself", [](Filament& f) { f.edges[1].end = f.edges[1].start; }, 5},
    {"a broken chain", [](Filament& f) { f.edges[1].start = Vertex(); }, 6},
    {"a vertex too many", [](Filament& f) { f.vertices.push_back(Vertex()); }, 3},
};

TEST(Filament, SanityCodes) {
    for (const SanityCase& c : sanity_cases) {
        Filament f = unit_square();
        c.breakIt(f);
        EXPECT_EQ(f.sanity(), c.code) << c.what;
    }
    Filament open({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false);
    open.vertices.pop_back();
    EXPECT_EQ(open.sanity(), 3);
}

TEST(Filament, ReIndexNumbersEdgeVerticesWithASharedCounter) {
    Filament open({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false);
    Filament closed = unit_square();
    int counter = 0;
    open.reIndex(&counter);
    closed.reIndex(&counter);
    // The open chain uses one number per vertex, 0 to 2, and the closed one goes on with 3 to 6,
    // as its last edge ends at a vertex already numbered. That makes 3 + 4 = 7.
    EXPECT_EQ(counter, 7);
    EXPECT_EQ(open.edges[0].start.index, 0);
    EXPECT_EQ(open.edges[1].start.index, 1);
    EXPECT_EQ(open.edges[1].end.index, 2);
    EXPECT_EQ(closed.edges[0].index(), 3);
    EXPECT_EQ(closed.edges[3].index(), 6);
    EXPECT_EQ(open.vertices[1].index, 0);  // the vertex list keeps its indices
}

TEST(Filament, MeasuresOfASquare) {
    Filament f = unit_square();
    EXPECT_DOUBLE_EQ(f.length(), 4);
    double c[3], lo[3], hi[3], s[3], e[3];
    f.centreOfMass(c);
    EXPECT_DOUBLE_EQ(c[0], 0.5);
    EXPECT_DOUBLE_EQ(c[1], 0.5);
    f.boundingBox(lo, hi);
    EXPECT_EQ(lo[0], 0);
    EXPECT_EQ(hi[1], 1);
    f.startLocation(s);
    f.endLocation(e);
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(e[0], 0);
    const double inside[3] = {0.5, 0.5, 0}, outside[3] = {1.5, 0.5, 0}, below[3] = {0.5, -1, 0};
    EXPECT_TRUE(f.insideFilament2D(inside));
    EXPECT_FALSE(f.insideFilament2D(outside));
    EXPECT_FALSE(f.insideFilament2D(below));
    EXPECT_DOUBLE_EQ(f.distanceToPoint(outside), 0.5);
    // The centre is 0.5 from the sides but about 0.707 from the corners, so the distance is
    // measured to the edges and not to the vertices.
    EXPECT_DOUBLE_EQ(f.distanceToPoint(inside), 0.5);
}

TEST(Filament, MeasuresOfEmptyFilaments) {
    Filament empty;
    const double p[3] = {1, 2, 3};
    EXPECT_EQ(empty.distanceToPoint(p), 1e19);
    EXPECT_EQ(empty.length(), 0);
    double lo[3], hi[3];
    // Without points the box stays inverted, the low corner at 1e9 and the high one at -1e9, so a
    // caller has to test for an empty filament before taking a size from it.
    empty.boundingBox(lo, hi);
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(lo[k], 1e9);
        EXPECT_EQ(hi[k], -1e9);
    }
    Filament single;
    single.addPoint(Point(1, 2, 5), true);
    EXPECT_DOUBLE_EQ(single.distanceToPoint(p), 2);
    double c[3];
    single.centreOfMass(c);
    EXPECT_EQ(c[2], 5);
}

TEST(Filament, RMSDistance) {
    Filament f({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {3, 1, 0}}, false);
    Filament copy = f;
    EXPECT_EQ(f.RMSDistanceTo(copy), 0);
    Filament moved = f;
    for (Vertex& v : moved.vertices) v.location.x += 1;
    // Four vertices moved by 1 give √(1 + 1 + 1 + 1) = 2: the sum of squares is not divided by the
    // count. The edges of the moved copy were left alone, so the vertex list is what is compared.
    EXPECT_DOUBLE_EQ(f.RMSDistanceTo(moved), 2);  // √n for n = 4
    Filament shorter({{0, 0, 0}, {1, 0, 0}}, false);
    // Unequal numbers of vertices also give 0, so a result of 0 does not prove that two filaments
    // coincide.
    EXPECT_EQ(f.RMSDistanceTo(shorter), 0);
}

TEST(Filament, ScaleAndAdjustEndPoints) {
    Filament f({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, false);
    f.scale(2, 3, 4);
    EXPECT_EQ(f.vertices[2].location.y, 9);
    EXPECT_EQ(f.vertices[2].location.z, 12);
    EXPECT_EQ(f.edges[1].end.location.y, 3);  // the edges are not scaled
    // The first argument is added to z at the two free ends, 1 to 1.5 and 3 to 3.5; the joint
    // between the edges keeps its 2. The edges still hold unscaled values, because scale works on
    // the vertex list.
    f.adjustEndPoints(0.5, 0);
    EXPECT_EQ(f.edges[0].start.location.z, 1.5);
    EXPECT_EQ(f.edges[1].end.location.z, 3.5);
    EXPECT_EQ(f.edges[0].end.location.z, 2);
}

TEST(Filament, IterationWrapsOnlyWhenClosed) {
    Filament open({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false);
    auto it = open.edges.end() - 1;
    // nextEdge and prevEdge move the iterator they are given and return false when an open chain
    // has no neighbour there. The Circular forms return the edge itself and wrap round even on an
    // open chain.
    EXPECT_FALSE(open.nextEdge(it, false));
    it = open.edges.begin();
    EXPECT_FALSE(open.prevEdge(it, false));
    EXPECT_EQ(open.nextEdgeCircular(open.edges.end() - 1).id, open.edges[0].id);
    EXPECT_EQ(open.prevEdgeCircular(open.edges.begin()).id, open.edges[1].id);

    Filament closed = unit_square();
    it = closed.edges.end() - 1;
    EXPECT_TRUE(closed.nextEdge(it, false));
    EXPECT_EQ(it, closed.edges.begin());
    EXPECT_TRUE(closed.prevEdge(it, false));
    EXPECT_EQ(it->id, closed.edges[3].id);
    EXPECT_TRUE(closed.prevEdge(it, false));
    EXPECT_EQ(it->id, closed.edges[2].id);
}

TEST(Filament, ForeachVertexVisitsTheVertexList) {
    Filament f({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);
    double sum = 0;
    f.foreachVertex([](double* p, void* data) { *static_cast<double*>(data) += p[0]; }, &sum);
    EXPECT_EQ(sum, 6);
    BFilament& base = f;
    EXPECT_EQ(base.numVertices(), 3);
}

TEST(Filament, Diagnostics) {
    Filament f({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true);
    const int a = f.edges[0].id, b = f.edges[1].id, c = f.edges[2].id;
    testing::internal::CaptureStdout();
    f.someInformation("edges");
    // A line shows the edge before, the edge itself and the edge after. The chain is closed, so
    // edge a has c before it and c has a after it.
    const std::string want = "edges:\n" + std::to_string(c) + " <--> " + std::to_string(a) + " <---> " +
                             std::to_string(b) + "\n" + std::to_string(a) + " <--> " + std::to_string(b) +
                             " <---> " + std::to_string(c) + "\n" + std::to_string(b) + " <--> " +
                             std::to_string(c) + " <---> " + std::to_string(a) + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), want);
    testing::internal::CaptureStdout();
    f.thisDoesNotSeemToBeUsed("v:");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "v:#0 0 #0 0 #0 0 \n");
    bool ok = false;
    EXPECT_EQ(f.locationAlong(-1, &ok).x, 0);
    EXPECT_FALSE(ok);
}

}  // namespace
