// Points, vertices and edges: ids from the counters that copies keep, the default mark, the few operations.
#include <gtest/gtest.h>

#include <string>

#include "model/point.h"
#include "model/vertex_edge.h"

namespace {

// The counter is shared by all vertices made in the program, so the checks compare ids with each
// other and not with fixed numbers. It holds the next id to be given out, and the copy in between
// uses none up.
TEST(VertexEdge, VerticesTakeConsecutiveIdsAndCopiesKeepThem) {
    Vertex a;
    Vertex b(1, 2, 3);
    EXPECT_EQ(b.id, a.id + 1);
    Vertex copy = a;
    EXPECT_EQ(copy.id, a.id);
    const double p[3] = {4, 5, 6};
    Vertex c(p);
    EXPECT_EQ(c.id, b.id + 1);
    EXPECT_EQ(c.location.y, 5);
    EXPECT_EQ(Vertex::idCounter, c.id + 1);
}

TEST(VertexEdge, NewVertexHasItsDefaults) {
    const Vertex v(1, 2, 3);
    EXPECT_EQ(v.location.x, 1);
    EXPECT_EQ(v.location.z, 3);
    EXPECT_EQ(v.weight, 1.0);
    EXPECT_EQ(v.index, 0);
    EXPECT_EQ(v.markValue, 0);
    EXPECT_FALSE(v.flag);
    EXPECT_EQ(v.colour.x, 0.4);
    EXPECT_EQ(v.colour.z, 0.4);
    EXPECT_EQ(v.size, 0.1);
    EXPECT_EQ(v.auxA[2], 0);
}

// The index is set to 7 beforehand because its default is 0; otherwise a reset could not be told
// from a kept value.
TEST(VertexEdge, InitializeVertexRenewsAllButTheIndex) {
    Vertex v(1, 1, 1);
    v.index = 7;
    v.markValue = 3;
    v.weight = 9;
    const int oldId = v.id;
    v.initializeVertex(2, 3, 4);
    EXPECT_GT(v.id, oldId);
    EXPECT_EQ(v.index, 7);
    EXPECT_EQ(v.markValue, 0);
    EXPECT_EQ(v.weight, 1.0);
    EXPECT_EQ(v.location.y, 3);
}

TEST(VertexEdge, MarkReportsAndInfoShowsIt) {
    Vertex v;
    v.index = 3;
    testing::internal::CaptureStdout();
    v.mark(5);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "marking Vertex 3 as 5\n");
    EXPECT_EQ(v.info(), "#3 5");
}

// An edge's ends have the ids of the vertices passed in, as copies do. The length is that of a
// 3-4-5 triangle.
TEST(VertexEdge, EdgesCarryTheirEndsIdsAndTakeIdsOfTheirOwn) {
    Vertex a(0, 0, 0), b(3, 4, 0);
    Edge first(a, b);
    Edge second(b, a);
    EXPECT_EQ(first.start.id, a.id);
    EXPECT_EQ(first.end.id, b.id);
    EXPECT_EQ(second.id, first.id + 1);
    EXPECT_EQ(first.mark, 1022);
    EXPECT_DOUBLE_EQ(first.length(), 5);
    Edge copy = first;
    EXPECT_EQ(copy.id, first.id);

    // A default edge makes two new vertices, the start before the end, so they take the next two
    // ids. Both lie at the same place, hence length 0.
    const int before = Vertex::idCounter;
    Edge fresh;
    EXPECT_EQ(fresh.start.id, before);
    EXPECT_EQ(fresh.end.id, before + 1);
    EXPECT_EQ(fresh.length(), 0);
}

// index() gives the 12 set on the start vertex; the end vertex still has its default of 0.
TEST(VertexEdge, InitEdgeRestoresTheMarkWithANewId) {
    Vertex a, b(1, 0, 0);
    Edge e(a, b);
    e.mark = 0;
    e.start.index = 12;
    const int oldId = e.id;
    e.initEdge();
    EXPECT_EQ(e.mark, 1022);
    EXPECT_GT(e.id, oldId);
    EXPECT_EQ(e.start.id, a.id);
    EXPECT_EQ(e.index(), 12);
}

TEST(VertexEdge, PointsFromArraysAndAsArrays) {
    const float f[3] = {0.1f, 0.2f, 0.3f};
    const Nodarium::Point p(f);
    // Widening 0.1f to double keeps the float's rounding error, so it equals the cast value but
    // not the double literal 0.1.
    EXPECT_EQ(p.x, static_cast<double>(0.1f));
    EXPECT_NE(p.x, 0.1);
    EXPECT_EQ(p.z, static_cast<double>(0.3f));
    Nodarium::Point q(1, 2, 3);
    double* v = q;
    EXPECT_EQ(v[2], 3);
    EXPECT_EQ(Nodarium::Point().y, 0);
}

}  // namespace
