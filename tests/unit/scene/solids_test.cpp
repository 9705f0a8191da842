// The primitives as they go to the graphics services: every face of every solid is sent after a unit normal
// that equals the normalised cross product of its first two edges and points outwards, its corners on the
// unit sphere; the wire forms end in fill mode; the handle is placed and scaled; the test scene leaves
// lighting on whatever it was before.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "scene/solids.h"
#include "support/recording_graphics.h"

namespace {

using V = std::array<double, 3>;

struct FaceRecorder : RecordingGraphics {
    struct Face {
        int kind;
        std::vector<V> normals, corners;
    };
    std::vector<Face> faces;
    std::vector<int> polygon_modes;
    std::vector<bool> lighting;
    std::vector<V> translations, scales;
    void begin_primitive(int kind) override { faces.push_back({kind, {}, {}}); }
    void normal(const double n[3]) override { faces.back().normals.push_back({n[0], n[1], n[2]}); }
    void vertex(const double v[3]) override { faces.back().corners.push_back({v[0], v[1], v[2]}); }
    void polygon_mode(int m) override { polygon_modes.push_back(m); }
    void enable(GLCapability c, bool on) override {
        if (c == GLCapability::lighting) lighting.push_back(on);
    }
    void translate(double x, double y, double z) override { translations.push_back({x, y, z}); }
    void scale(double x, double y, double z) override { scales.push_back({x, y, z}); }
};

V sub(const V& a, const V& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V cross(const V& a, const V& b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
double dot(const V& a, const V& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

TEST(Solids, EveryFaceNormalIsTheOutwardCrossProductOfItsFirstEdges) {
    struct Case {
        const char* name;
        void (*draw)();
        int faces, corners;
    };
    const Case cases[] = {{"tetrahedron", solidTetrahedron, 4, 3},   {"cube", solidCube, 6, 4},
                          {"octahedron", solidOctahedron, 8, 3},     {"dodecahedron", solidDodecahedron, 12, 5},
                          {"icosahedron", solidIcosahedron, 20, 3},  {"subdivided", solidIcosahedronsubdivided, 80, 3}};
    for (const Case& c : cases) {
        WithGraphics<FaceRecorder> with;
        c.draw();
        ASSERT_EQ(static_cast<int>(with.g.faces.size()), c.faces) << c.name;
        for (const auto& f : with.g.faces) {
            EXPECT_EQ(f.kind, 1) << c.name;  // one polygon a face
            ASSERT_EQ(f.normals.size(), 1u) << c.name;
            ASSERT_EQ(static_cast<int>(f.corners.size()), c.corners) << c.name;
            const V e = cross(sub(f.corners[1], f.corners[0]), sub(f.corners[2], f.corners[1]));
            const double l = std::sqrt(dot(e, e));
            for (int k = 0; k < 3; k++) EXPECT_NEAR(f.normals[0][k], e[k] / l, 2e-6) << c.name;
            EXPECT_GT(dot(f.normals[0], f.corners[0]), 0) << c.name << ": the normal points inwards";
            for (const V& p : f.corners) EXPECT_NEAR(dot(p, p), 1.0, 1e-5) << c.name;
        }
    }
}

TEST(Solids, WireFormsScaledCubesAndHandles) {
    WithGraphics<FaceRecorder> with;
    wireCube(2.0);
    EXPECT_EQ(with.g.polygon_modes, (std::vector<int>{1, 2}));  // lines, then fill
    ASSERT_EQ(with.g.scales.size(), 1u);
    EXPECT_EQ(with.g.scales[0], (V{2, 2, 2}));
    EXPECT_EQ(with.g.faces.size(), 6u);
    with.g.faces.clear();
    const double p[3] = {1, 2, 3};
    wireHandle(p, 0.5, false);
    EXPECT_EQ(with.g.faces.size(), 4u);  // a tetrahedron
    EXPECT_EQ(with.g.translations.back(), (V{1, 2, 3}));
    EXPECT_EQ(with.g.scales.back(), (V{0.5, 0.5, 0.5}));
    with.g.faces.clear();
    wireHandle(p, 0.5, true);
    EXPECT_EQ(with.g.faces.size(), 20u);
    EXPECT_EQ(with.g.polygon_modes.back(), 2);
}

TEST(Solids, TheTestSceneLeavesLightingOn) {
    WithGraphics<FaceRecorder> with;
    polyhedraTest();
    ASSERT_FALSE(with.g.lighting.empty());
    EXPECT_TRUE(with.g.lighting.back());
    EXPECT_EQ(with.g.polygon_modes.back(), 2);
    // six polyhedra twice: wire and then solid
    EXPECT_EQ(with.g.faces.size(), 2u * (4 + 6 + 8 + 12 + 20 + 80));
}

}  // namespace
