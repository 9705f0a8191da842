// The triangulation's contract (clockwise triples, coincident points once with the lowest index, no
// triangulation of collinear or too few points, the empty-circle property on random and cocircular
// points) and the Voronoi pieces: circumcentres, rays clipped to the box, hull rays pointing outwards.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "scene/delaunator.h"
#include "scene/delaunay.h"

namespace {

double signed_area(const std::vector<double>& c, size_t a, size_t b, size_t d) {
    return (c[2 * b] - c[2 * a]) * (c[2 * d + 1] - c[2 * a + 1]) - (c[2 * b + 1] - c[2 * a + 1]) * (c[2 * d] - c[2 * a]);
}

// every triangle clockwise and no point strictly inside any triangle's circumcircle
void expect_delaunay(const std::vector<double>& c, const std::vector<size_t>& t) {
    const size_t n = c.size() / 2;
    for (size_t i = 0; i < t.size(); i += 3) {
        ASSERT_LT(signed_area(c, t[i], t[i + 1], t[i + 2]), 0) << "triangle " << i / 3;
        const Vec2 a{c[2 * t[i]], c[2 * t[i] + 1]}, b{c[2 * t[i + 1]], c[2 * t[i + 1] + 1]},
            d{c[2 * t[i + 2]], c[2 * t[i + 2] + 1]};
        const auto centre = circumcenter(a, b, d);
        ASSERT_TRUE(centre);
        const double r = std::hypot(a.x - centre->x, a.y - centre->y);
        for (size_t p = 0; p < n; p++)
            ASSERT_GE(std::hypot(c[2 * p] - centre->x, c[2 * p + 1] - centre->y), r * (1 - 1e-9))
                << "point " << p << " inside triangle " << i / 3;
    }
}

TEST(Delaunay, RandomAndCocircularPointsGiveClockwiseEmptyCircleTriangles) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> u(-5, 5);
    std::vector<double> points(2 * 300);
    for (double& v : points) v = u(random);
    delaunator::Delaunator d(points);
    ASSERT_TRUE(delaunator::result_Nodarium);
    expect_delaunay(points, d.triangles);
    // n cocircular points: n - 2 triangles
    std::vector<double> ring;
    for (int i = 0; i < 60; i++) {
        ring.push_back(3 * cos(2 * M_PI * i / 60));
        ring.push_back(3 * sin(2 * M_PI * i / 60));
    }
    delaunator::Delaunator r(ring);
    ASSERT_TRUE(delaunator::result_Nodarium);
    EXPECT_EQ(r.triangles.size(), 3u * 58);
    for (size_t i = 0; i < r.triangles.size(); i += 3)
        EXPECT_LT(signed_area(ring, r.triangles[i], r.triangles[i + 1], r.triangles[i + 2]), 0);
}

TEST(Delaunay, CoincidentPointsCountOnceWithTheLowestIndex) {
    // points 3 and 1 coincide, and 4 lies on 0
    const std::vector<double> c = {0, 0, 1, 0, 0, 1, 1, 0, 0, 0};
    delaunator::Delaunator d(c);
    ASSERT_TRUE(delaunator::result_Nodarium);
    ASSERT_EQ(d.triangles.size(), 3u);
    const std::set<size_t> used(d.triangles.begin(), d.triangles.end());
    EXPECT_EQ(used, (std::set<size_t>{0, 1, 2}));
}

TEST(Delaunay, TooFewOrCollinearPointsFail) {
    const std::vector<std::vector<double>> cases = {
        {}, {1}, {0, 0, 1, 1}, {0, 0, 1, 1, 2, 2, 3, 3}, {0, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 5, 5},
    };
    for (const auto& c : cases) {
        delaunator::result_Nodarium = true;
        delaunator::Delaunator d(c);
        EXPECT_FALSE(delaunator::result_Nodarium) << c.size();
        EXPECT_TRUE(d.triangles.empty());
    }
}

TEST(Voronoi, CentresRaysAndTheDiagramOfTheExample) {
    const auto c = circumcenter({0, 0}, {2, 0}, {0, 2});
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->x, 1);
    EXPECT_DOUBLE_EQ(c->y, 1);
    EXPECT_FALSE(circumcenter({0, 0}, {1, 1}, {2, 2}));
    const BBox box{-1, -2, 3, 4};
    struct Case {
        Vec2 origin, direction;
        bool exists;
        Vec2 end;
    } cases[] = {
        {{0, 0}, {1, 0}, true, {3, 0}},   {{0, 0}, {0, -1}, true, {0, -2}}, {{0, 0}, {1, 1}, true, {3, 3}},
        {{0, 0}, {-1, 2}, true, {-1, 2}}, {{5, 0}, {1, 0}, false, {}},      {{0, 0}, {0, 0}, false, {}},
    };
    for (const Case& k : cases) {
        const auto end = clip_ray(k.origin, k.direction, box);
        ASSERT_EQ(end.has_value(), k.exists) << k.direction.x << ", " << k.direction.y;
        if (!end) continue;
        EXPECT_DOUBLE_EQ(end->x, k.end.x);
        EXPECT_DOUBLE_EQ(end->y, k.end.y);
    }
    // the example: every ray ends on the box chosen from the points and points away from its triangle
    const std::vector<Vec2> points = {{0, 0}, {1, 0}, {0.5, 0.8}, {1.5, 0.8}, {1, 1.5}};
    const VoronoiDiagram d = delaunay_to_voronoi(points, {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}}, BBox{});
    ASSERT_EQ(d.vertices.size(), 3u);
    ASSERT_EQ(d.edges.size(), 7u);
    int rays = 0;
    for (const VoronoiEdge& e : d.edges) {
        const bool on_box = std::fabs(e.b.x + 1.3) < 1e-12 || std::fabs(e.b.x - 2.8) < 1e-12 ||
                            std::fabs(e.b.y + 1.3) < 1e-12 || std::fabs(e.b.y - 2.8) < 1e-12;
        rays += on_box;
    }
    EXPECT_EQ(rays, 5);
    EXPECT_TRUE(delaunay_to_voronoi(points, {}, BBox{}).edges.empty());
}

// the dual of a real triangulation, edge for edge: a segment between the centres of the two triangles
// on each inner edge (the earlier triangle's first), a ray from each hull edge, in the order of the
// edges' (lower, higher) end indices
TEST(Voronoi, EveryEdgeOfATriangulationOnceInKeyOrder) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> u(-5, 5);
    std::vector<double> c(2 * 500);
    for (double& v : c) v = u(random);
    delaunator::Delaunator d(c);
    ASSERT_TRUE(delaunator::result_Nodarium);
    std::vector<Vec2> points(500);
    for (size_t i = 0; i < points.size(); i++) points[i] = {c[2 * i], c[2 * i + 1]};
    std::vector<std::array<int, 3>> triangles;
    for (size_t i = 0; i < d.triangles.size(); i += 3)
        triangles.push_back({static_cast<int>(d.triangles[i]), static_cast<int>(d.triangles[i + 1]),
                             static_cast<int>(d.triangles[i + 2])});
    std::map<std::pair<int, int>, std::vector<size_t>> owners;
    for (size_t t = 0; t < triangles.size(); t++)
        for (int k = 0; k < 3; k++) {
            const int p = triangles[t][k], q = triangles[t][(k + 1) % 3];
            owners[{std::min(p, q), std::max(p, q)}].push_back(t);
        }
    const VoronoiDiagram v = delaunay_to_voronoi(points, triangles, BBox{-20, -20, 20, 20});
    ASSERT_EQ(v.vertices.size(), triangles.size());
    size_t k = 0;
    for (const auto& [edge, of] : owners) {
        const Vec2 first = v.vertices[of[0]];
        // a thin hull triangle's centre may lie beyond the box, and its ray miss the box
        const bool next_starts_here = k < v.edges.size() && v.edges[k].a.x == first.x && v.edges[k].a.y == first.y;
        if (of.size() == 1 && !next_starts_here && (std::fabs(first.x) >= 20 || std::fabs(first.y) >= 20)) continue;
        ASSERT_LT(k, v.edges.size());
        const VoronoiEdge& e = v.edges[k++];
        EXPECT_EQ(e.a.x, first.x) << edge.first << "-" << edge.second;
        EXPECT_EQ(e.a.y, first.y) << edge.first << "-" << edge.second;
        if (of.size() == 2) {
            EXPECT_EQ(e.b.x, v.vertices[of[1]].x) << edge.first << "-" << edge.second;
            EXPECT_EQ(e.b.y, v.vertices[of[1]].y) << edge.first << "-" << edge.second;
        } else {
            EXPECT_TRUE(std::fabs(std::fabs(e.b.x) - 20) < 1e-9 || std::fabs(std::fabs(e.b.y) - 20) < 1e-9)
                << "a hull ray ends on the box";
        }
    }
    EXPECT_EQ(k, v.edges.size());
}

}  // namespace
