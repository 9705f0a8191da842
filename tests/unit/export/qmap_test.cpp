// The level map's pieces: a plane line's three scaled points and its flip, the face texture by the
// normal's angle with up, span pairs that differ are skipped, and a slab along the up direction still
// has a width direction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "export/qmap.h"
#include "render/map_slabs.h"
#include "support/knot_fixture.h"

namespace {

// Checks the level map from single plane lines up to a whole file written by command. A plane line
// is caught by giving qmap_begin a stream in memory in place of a file, and the writer is detached
// before that stream closes. Tests that depend on scale, textures or slab size call
// qmap_init_parameters first, because those settings are shared.
std::string plane_text(const double p[3], const double u[3], const double v[3], const double n[3], bool flip,
                       double o) {
    char* text = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&text, &size);
    qmap_begin(f);
    qmap_output_plane(p, u, v, n, flip, o);
    qmap_begin(nullptr);
    // Closing the stream brings the buffer and its size up to date, so the text is read only
    // afterwards. The buffer then belongs to the caller, which frees it.
    fclose(f);
    std::string s(text, size);
    free(text);
    return s;
}

TEST(LevelMap, APlaneIsThreeScaledRoundedPointsAndFlipSwapsTheFirstTwo) {
    qmap_init_parameters();
    const double p[3] = {1, 2, 3.05}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    // Coordinates are scaled by 10, and the offset of 0.5 moves the plane along its normal: (3.05
    // + 0.5) × 10 = 35.5, rounded to 36. The other two points lie 300 map units away along v and
    // then along u.
    EXPECT_EQ(plane_text(p, u, v, n, false, 0.5), "  (10 20 36) (10 320 36) (310 20 36)  CRETE2_FLR01 0 0 0 1.0 1.0\n");
    EXPECT_EQ(plane_text(p, u, v, n, true, 0.5), "  (10 320 36) (10 20 36) (310 20 36)  CRETE2_FLR01 0 0 0 1.0 1.0\n");
}

TEST(LevelMap, TheFaceTextureFollowsTheNormalsAngleWithUp) {
    qmap_init_parameters();
    struct Case {
        double degrees;
        const char* texture;
    } cases[] = {{0, "CRETE2_FLR01"},  {36, "CRETE2_FLR01"},  {38, "CRETE3_WALL01"},
                 {90, "CRETE3_WALL01"}, {142, "CRETE3_WALL01"}, {145, "CRETE4_FLR01"}};
    for (const Case& c : cases) {
        const double a = c.degrees * M_PI / 180, n[3] = {sin(a), 0, cos(a)};
        EXPECT_STREQ(qmap_face_texture(n), c.texture) << c.degrees;
    }
}

class LevelMapCommands : public knot_fixture::CommandsTest {};

TEST_F(LevelMapCommands, SpanSkipsPairsOfDifferentSizeAndWritesAPlankACylinder) {
    qmap_init_parameters();
    // Four beads against five make an unequal pair.
    knot_fixture::make_knot({knot_fixture::chain(4, 0), knot_fixture::chain(5, 3)});
    qmap_begin(nullptr);
    // mkstemp creates the bare name and the command writes to that name with .map added, so two
    // files are removed at the end.
    char name[] = "/tmp/nd-qmap-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    std::string said = knot_fixture::run((std::string("qmap span ") + name + ".map").c_str());
    EXPECT_NE(said.find("!Each component pair must be same type and size, skipping (0, 1).\n"), std::string::npos);
    // A skipped pair adds no brush, yet the file still gets its three entities.
    EXPECT_NE(said.find("(0 brushes, 3 entities)"), std::string::npos);
    knot_fixture::make_knot({knot_fixture::chain(4, 0), knot_fixture::chain(4, 3)});
    said = knot_fixture::run((std::string("qmap span ") + name + ".map").c_str());
    // An open chain of four beads has three cylinders, hence three brushes.
    EXPECT_NE(said.find("(3 brushes, 3 entities)"), std::string::npos) << said;
    remove(name);
    remove((std::string(name) + ".map").c_str());
}

TEST(LevelMap, ASlabAlongUpStillHasAnOrthonormalFrame) {
    qmap_init_parameters();
    // The only cylinder points straight along up, where a cross product of the two directions
    // would be zero and give no width direction.
    knot_fixture::make_knot({knot_fixture::Part{{{0, 0, 0}, {0, 0, 2}}, false}});
    const SlabFrame f = qmap_slab_frame(0);
    EXPECT_NEAR(f.length, 2, 1e-12);
    auto dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    EXPECT_NEAR(dot(f.s, f.s), 1, 1e-12);
    EXPECT_NEAR(dot(f.t, f.t), 1, 1e-12);
    EXPECT_NEAR(dot(f.s, f.d), 0, 1e-12);
    EXPECT_NEAR(dot(f.t, f.s), 0, 1e-12);
    // the slab's edges lie on the cylinder
    EXPECT_NEAR(f.h * f.h + f.w * f.w, 0.1 * 0.1, 1e-12);
}

}  // namespace
