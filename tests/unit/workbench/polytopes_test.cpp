// The shipped 4-D polytopes: vertex and edge counts, one edge length, vertex degrees and the triangles of
// their edge graphs; draw_N_cell reads a file once and draws one cylinder per edge.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "graphics/graphics.h"
#include "scene/four_d_projection.h"
#include "workbench/polytopes.h"

namespace {

const std::string folder = std::string(NODARIUM_SOURCE_RESOURCES) + "/polytopes/";

TEST(Polytopes, TheShippedFilesAreRegular) {
    const struct {
        int cells, vertices, edges, degree, triangles;
    } table[] = {{5, 5, 10, 4, 10},      {8, 16, 32, 4, 0},     {16, 8, 24, 6, 32},
                 {24, 24, 96, 8, 96},    {120, 600, 1200, 4, 0}, {600, 120, 720, 12, 1200}};
    for (const auto& t : table) {
        Polytope p;
        ASSERT_TRUE(read_polytope((folder + std::to_string(t.cells) + "cell.ascii").c_str(), p)) << t.cells;
        EXPECT_EQ(int(p.vertices.size()), t.vertices) << t.cells;
        ASSERT_EQ(int(p.edges.size()), t.edges) << t.cells;
        std::vector<std::set<int>> next(p.vertices.size());
        double first = -1;
        for (const auto& e : p.edges) {
            double d = 0;
            for (int k = 0; k < 4; k++) d += std::pow(p.vertices[e[0]][k] - p.vertices[e[1]][k], 2);
            if (first < 0) first = d;
            EXPECT_NEAR(d, first, 1e-9) << t.cells;
            next[e[0]].insert(e[1]);
            next[e[1]].insert(e[0]);
        }
        for (const auto& n : next) EXPECT_EQ(int(n.size()), t.degree) << t.cells;
        int triangles = 0;
        for (const auto& e : p.edges)
            for (int c : next[e[0]])
                if (c > e[0] && c > e[1] && next[e[1]].count(c)) triangles++;
        EXPECT_EQ(triangles, t.triangles) << t.cells;
    }
}

struct CountingGraphics : GraphicsServices {
    int primitives = 0, vertices = 0;
    void begin_primitive(int) override { primitives++; }
    void vertex(const double[3]) override { vertices++; }
};

TEST(Polytopes, DrawingReadsOnceAndDrawsEveryEdge) {
    CountingGraphics g;
    install_graphics(&g);
    int calls = 0;
    static int* count = nullptr;
    count = &calls;
    auto* saved = polytope_segment_drawer;
    polytope_segment_drawer = [](const double*, const double*) { ++*count; };
    const std::string bad = testing::TempDir() + "/24cell.ascii";
    {
        FILE* f = fopen(bad.c_str(), "w");
        fputs("3\n0 0 0 0\n1 0 0 0\n0 1 0 0\n2\n0 3\n1 2\n", f);
        fclose(f);
    }
    push_path_entry(first_path_entry, folder.c_str());
    draw_N_cell(3);
    EXPECT_EQ(calls, 96);
    EXPECT_EQ(polytope.index, 3);
    // the same index again draws from memory; 8 and -1 draw nothing and keep the polytope
    polytope.edges.resize(10);
    draw_N_cell(3);
    EXPECT_EQ(calls, 106);
    draw_N_cell(8);
    draw_N_cell(-1);
    EXPECT_EQ(calls, 106);
    EXPECT_EQ(polytope.index, 3);
    // an edge end past the vertices becomes vertex 0
    Polytope p;
    ASSERT_TRUE(read_polytope(bad.c_str(), p));
    ASSERT_EQ(p.edges.size(), 2u);
    EXPECT_EQ(p.edges[0][1], 0);
    // through the cylinder drawer: one cylinder of 12 quads per edge
    polytope = Polytope{};
    polytope_segment_drawer = draw_4d_segment;
    draw_N_cell(3);
    EXPECT_EQ(g.primitives, 96);
    EXPECT_EQ(g.vertices, 96 * 12 * 4);
    polytope_segment_drawer = saved;
    install_graphics(nullptr);
}

}  // namespace
