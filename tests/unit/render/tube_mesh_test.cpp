// The tube mesh generator through recording callbacks: quads per bead and cap steps for the curve
// steps asked, caps facing outwards (polygon or triangles), the first-ring hand-over, a hidden
// component, a square cross-section sweeping a square tube, twist and a varying radius.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "command/render/cross_section_commands.h"
#include "render/cross_sections.h"
#include "render/draw.h"
#include "render/tube_mesh.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace {

using Vec = std::array<double, 3>;
struct Piece {
    char kind;  // 'q' quad, 'p' polygon, 't' triangles
    Vec normal;
    std::vector<Vec> vertices;
};

struct Record {
    int starts = 0, start_points = -1, start_steps = -1;
    std::vector<Piece> pieces;
    Vec normal{0, 0, 0};
    int first_rings = 0;
    std::vector<int> first_ring_indices;
    std::vector<Vec> first_ring_points;
} rec;

void on_start(FilamentC*, int points, int steps, double) {
    rec.starts++;
    rec.start_points = points;
    rec.start_steps = steps;
}
void begin_piece(char kind) { rec.pieces.push_back({kind, rec.normal, {}}); }
void on_quad() { begin_piece('q'); }
void on_polygon() { begin_piece('p'); }
void on_triangles() { begin_piece('t'); }
void on_end() {}
void on_vertex(double* v) { rec.pieces.back().vertices.push_back({v[0], v[1], v[2]}); }
// a quad's normal comes after its begin, a cap's before it
void on_normal(double* n) {
    rec.normal = {n[0], n[1], n[2]};
    if (!rec.pieces.empty() && rec.pieces.back().vertices.empty()) rec.pieces.back().normal = rec.normal;
}
void on_first_ring(std::vector<int> indices, double (*points)[3]) {
    rec.first_rings++;
    rec.first_ring_indices = indices;
    for (int i = 0; i < rec.start_points; i++) rec.first_ring_points.push_back({points[i][0], points[i][1], points[i][2]});
}

int count(char kind) {
    int n = 0;
    for (const Piece& p : rec.pieces) n += p.kind == kind;
    return n;
}

using knot_fixture::circle;

struct TubeMesh : testing::Test {
    int nseg = par_nseg, ncur = par_ncur, vcn = par_vcyl_n;
    double sradius = par_sradius, vca = par_vcyl_A;
    void SetUp() override {
        rec = Record{};
        drawTubeSetPfuns(on_start, on_quad, on_polygon, on_triangles, on_end, on_vertex, on_normal);
        drawTubeSetFirstRingCallback(nullptr);
        par_nseg = 8;
        par_ncur = 4;
        par_sradius = 0.5;
    }
    void TearDown() override {
        drawTubeSetPfuns(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        drawTubeSetFirstRingCallback(nullptr);
        par_nseg = nseg;
        par_ncur = ncur;
        par_sradius = sradius;
        par_vcyl_n = vcn;
        par_vcyl_A = vca;
        printed([] { xsectInit(); });
    }
    // a knot of the parts, every record plain: no radius, style or shape of its own
    static void knot(const std::vector<knot_fixture::Part>& parts, int ncur = 0, int nseg = 0) {
        knot_fixture::make_knot(parts);
        for (int c = 0; c < number_of_components; c++) {
            FilamentC& f = links[c];
            f.flags = 0;
            f.cyl_rad = 0;
            f.twist = 0;
            f.ncur = ncur;
            f.nseg = nseg;
            f.xsect[0] = 0;
        }
    }
};

TEST_F(TubeMesh, QuadsPerBeadAndCapStepsFollowTheCurveSteps) {
    struct Case {
        const char* what;
        knot_fixture::Part part;
        int ncur;         // the component's own; 0 takes par_ncur (4)
        int steps;        // the curve steps per bead the generator reports
        int quads;        // ring steps times the 8 ring points
    };
    const Case cases[] = {
        // a closed tube: every bead's steps and the two closing rings, all joined
        {"odd ncur 3 is raised to 4", circle(10), 3, 4, 10 * 4 * 8},
        {"par_ncur when the record has none", circle(10), 0, 4, 10 * 4 * 8},
        // open: (n - 2) beads of s steps, a start cap of h - 1 and an end cap of h + 1 ring steps
        {"s = 2 gives caps of 2 steps", knot_fixture::chain(6), 2, 2, ((6 - 2) * 2 + 2 * 2) * 8},
        {"s = 6 gives caps of 3 steps", knot_fixture::chain(6), 6, 6, ((6 - 2) * 6 + 2 * 3) * 8},
        {"s = 5 is raised to 6", knot_fixture::chain(6), 5, 6, ((6 - 2) * 6 + 2 * 3) * 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec = Record{};
        knot({c.part}, c.ncur);
        drawFilamentC(&links[0]);
        EXPECT_EQ(rec.starts, 1);
        EXPECT_EQ(rec.start_points, 8);
        EXPECT_EQ(rec.start_steps, c.steps);
        EXPECT_EQ(count('q'), c.quads);
        EXPECT_EQ(count('p'), c.part.closed ? 0 : 2);
        for (const Piece& p : rec.pieces) {
            EXPECT_EQ(p.vertices.size(), p.kind == 'q' ? 4u : 8u);
            EXPECT_NEAR(std::hypot(std::hypot(p.normal[0], p.normal[1]), p.normal[2]), 1.0, 1e-9);
            for (const Vec& v : p.vertices) EXPECT_TRUE(std::isfinite(v[0] + v[1] + v[2]));
        }
    }
}

TEST_F(TubeMesh, ClosedTubeComesBackToItsFirstRing) {
    knot({circle(12)});
    drawFilamentC(&links[0]);
    // the last quad (corners 7 and 0) ends on the ring the first quad (corners 0 and 1) began on
    const Piece& first = rec.pieces.front();
    const Piece& last = rec.pieces.back();
    for (int k = 0; k < 3; k++) EXPECT_NEAR(last.vertices[2][k], first.vertices[0][k], 1e-9);
    EXPECT_EQ(count('q'), 12 * 4 * 8);
}

TEST_F(TubeMesh, CapsFaceOutwardsAtBothEnds) {
    knot({knot_fixture::chain(5)});
    drawFilamentC(&links[0]);
    std::vector<const Piece*> caps;
    for (const Piece& p : rec.pieces)
        if (p.kind == 'p') caps.push_back(&p);
    ASSERT_EQ(caps.size(), 2u);
    // the chain runs along +x from 0 to 4: the start cap looks along -x, the end cap along +x
    EXPECT_NEAR(caps[0]->normal[0], -1, 1e-9);
    EXPECT_NEAR(caps[1]->normal[0], 1, 1e-9);
    EXPECT_NEAR(caps[0]->vertices[0][0], 0, 1e-9);
    EXPECT_NEAR(caps[1]->vertices[0][0], 4, 1e-9);
    // each cap's corners wind counter-clockwise seen from outside
    for (const Piece* cap : caps) {
        const Vec& a = cap->vertices[0];
        const Vec& b = cap->vertices[1];
        const Vec& c = cap->vertices[2];
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double nx = u[1] * v[2] - u[2] * v[1];
        EXPECT_GT(nx * cap->normal[0], 0);
    }
}

TEST_F(TubeMesh, TrianglesCapAnInstalledShapeAndTheFirstRingIsHandedOver) {
    // a square of half-width 10 (tenths of the radius), capped by two triangles
    knot({{{{10, 10, 0}, {-10, 10, 0}, {-10, -10, 0}, {10, -10, 0}}, true}});
    EXPECT_EQ(knot_fixture::run(xsection, {"xsect", "install", "sq", "0", "1", "2", "0", "2", "3"}),
              "xsection `sq' installed with 4 points, 2 triangles\n");
    knot({knot_fixture::chain(5)});
    snprintf(links[0].xsect, sizeof links[0].xsect, "sq");
    drawFilamentC(&links[0]);
    EXPECT_EQ(rec.start_points, 4);
    EXPECT_EQ(count('p'), 0);
    ASSERT_EQ(count('t'), 2);
    // along x a square tube of half-width the radius: every corner at |y| = |z| = 0.5
    for (const Piece& p : rec.pieces)
        for (const Vec& v : p.vertices) {
            EXPECT_NEAR(std::fabs(v[1]), 0.5, 1e-9);
            EXPECT_NEAR(std::fabs(v[2]), 0.5, 1e-9);
        }
    // the start cap names the triangles' corners in reverse, the end cap in order
    const Piece* caps[2];
    int k = 0;
    for (const Piece& p : rec.pieces)
        if (p.kind == 't') caps[k++] = &p;
    EXPECT_EQ(caps[0]->vertices.size(), 6u);
    EXPECT_EQ(caps[1]->vertices.size(), 6u);

    // without a triangles callback the caps are left out
    rec = Record{};
    drawTubeSetPfuns(on_start, on_quad, on_polygon, nullptr, on_end, on_vertex, on_normal);
    drawFilamentC(&links[0]);
    EXPECT_EQ(count('t') + count('p'), 0);
    EXPECT_GT(count('q'), 0);

    // with a first-ring callback only the start cap's ring and indices go out, once
    rec = Record{};
    drawTubeSetFirstRingCallback(on_first_ring);
    drawFilamentC(&links[0]);
    EXPECT_EQ(rec.first_rings, 1);
    EXPECT_EQ(rec.first_ring_indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(rec.first_ring_points.size(), 4u);
    for (const Vec& v : rec.first_ring_points) EXPECT_NEAR(v[0], 0, 1e-9);
    EXPECT_EQ(count('t') + count('p'), 0);

    // a name that is not installed draws a circle of the component's nseg
    rec = Record{};
    snprintf(links[0].xsect, sizeof links[0].xsect, "nosuch");
    links[0].nseg = 5;
    drawFilamentC(&links[0]);
    EXPECT_EQ(rec.start_points, 5);
}

TEST_F(TubeMesh, AHiddenComponentGivesNothing) {
    knot({circle(8)});
    links[0].flags = 2;
    drawFilamentC(&links[0]);
    EXPECT_EQ(rec.starts, 0);
    EXPECT_TRUE(rec.pieces.empty());
}

// the angle of a ring's first corner about the x axis, for a tube along x
double corner_angle(const Piece& quad) { return atan2(quad.vertices[3][2], quad.vertices[3][1]); }

TEST_F(TubeMesh, TwistTurnsTheRingsAlongTheTube) {
    // a straight open chain along x: ring steps of 1 / 4 in the middle part
    knot({knot_fixture::chain(12)});
    drawFilamentC(&links[0]);
    const int per_ring = 8;
    const double untwisted = corner_angle(rec.pieces[40 * per_ring]);
    EXPECT_NEAR(corner_angle(rec.pieces[44 * per_ring]), untwisted, 1e-9);

    rec = Record{};
    links[0].twist = 1000;
    drawFilamentC(&links[0]);
    // four ring steps of 1/4 are one unit of tube: half a radian
    double turned = corner_angle(rec.pieces[44 * per_ring]) - corner_angle(rec.pieces[40 * per_ring]);
    turned = std::remainder(turned, 2 * M_PI);
    EXPECT_NEAR(std::fabs(turned), 0.5, 1e-6);
}

TEST_F(TubeMesh, TheRadiusVariesThreeTimesRoundAClosedTube) {
    par_vcyl_n = 3;
    par_vcyl_A = 0.5;
    knot({circle(30)});
    links[0].cyl_rad = 0.2;
    drawFilamentC(&links[0]);
    // each ring's radius: the distance of a corner from the mean of its 8 corners
    std::vector<double> radii;
    for (size_t k = 0; k + 8 <= rec.pieces.size(); k += 8) {
        Vec centre{0, 0, 0};
        for (size_t i = 0; i < 8; i++)
            for (int j = 0; j < 3; j++) centre[j] += rec.pieces[k + i].vertices[3][j] / 8;
        const Vec& v = rec.pieces[k].vertices[3];
        radii.push_back(std::hypot(std::hypot(v[0] - centre[0], v[1] - centre[1]), v[2] - centre[2]));
    }
    double least = 1e9, most = 0;
    int peaks = 0;
    for (size_t k = 0; k < radii.size(); k++) {
        least = std::min(least, radii[k]);
        most = std::max(most, radii[k]);
        const double before = radii[(k + radii.size() - 1) % radii.size()], after = radii[(k + 1) % radii.size()];
        peaks += radii[k] > before && radii[k] >= after;
    }
    EXPECT_NEAR(least, 0.1, 0.002);
    EXPECT_NEAR(most, 0.3, 0.002);
    EXPECT_EQ(peaks, 3);
}

TEST_F(TubeMesh, CoincidentBeadsGiveNoDegenerateRing) {
    knot({{{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false}});
    drawFilamentC(&links[0]);
    for (const Piece& p : rec.pieces)
        for (const Vec& v : p.vertices) EXPECT_TRUE(std::isfinite(v[0] + v[1] + v[2]));
    EXPECT_GT(count('q'), 0);

    // a lone bead, drawn after a tube has filled the ring buffers, gets neither rings nor caps
    knot({knot_fixture::chain(5), {{{7, 7, 7}}, false}, {{{9, 9, 9}, {9, 9, 9}}, false}});
    drawFilamentC(&links[0]);
    for (int c = 1; c <= 2; c++) {
        rec = Record{};
        drawFilamentC(&links[c]);
        EXPECT_EQ(rec.starts, 1);
        EXPECT_TRUE(rec.pieces.empty()) << c;
    }
}

}  // namespace
