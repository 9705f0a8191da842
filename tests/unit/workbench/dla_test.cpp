// Diffusion-limited aggregation: the info and settings words, seeds, a walker that sticks and is relaunched
// in the plane in 2-D mode, and the spatial hash giving the plain scan's candidates in the same order.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/random.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "workbench/dla.h"

namespace {

using knot_fixture::run;

// Segments and walkers live in globals, so each test starts from an empty aggregate and empties it
// again afterwards. The show flag is zeroed separately, after the reset, so that a later value of
// 1 comes from the command being tested.
class Dla : public knot_fixture::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        dla_init(false);
        dla_show = 0;
    }
    void TearDown() override { dla_init(false); }
};

TEST_F(Dla, WordsReportTheAggregate) {
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"dla info", "0 segment, 0 point, 0.000000 radius\n"},
        {"dla seed 0 0 0 2 0 0", ""},
        {"dla info", "1 segment, 0 point, 1.000000 radius\n"},
        {"dla seed 1 2", " *** invalid usage of command\n"},
        {"dla points", " *** invalid usage of command\n"},
        {"dla points knot", " *** nothing to use for points\n"},
        {"dla threshold 0.2", "DLA threshold is 0.200000\n"},
        {"dla stepsize", "DLA stepsize is 0.050000\n"},
        {"dla 2d 1", "2d mode is on\n"},
        {"dla frob", " *** unknown option `frob'\n"},
        {"dla init", ""},
        {"dla info", "0 segment, 0 point, 0.000000 radius\n"},
    };
    // The rows run in order on one aggregate, so a reply can depend on the rows above it: the
    // second info sees the seeded segment, and the last one reads zero again because init came
    // just before.
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.reply) << c.line;
}

TEST_F(Dla, KnotSeedsTheAggregateAndLeavesTheArrays) {
    knot_fixture::make_knot({{{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}}, true}});
    run("dla seed knot");
    EXPECT_EQ(dla_num_segments, 4);
    EXPECT_EQ(dla_show, 1);
    EXPECT_EQ(number_of_beads, 0);
}

TEST_F(Dla, AWalkerInReachSticksAndIsRelaunchedInThePlane) {
    const double a[3] = {-1, 0, 0}, b[3] = {1, 0, 0};
    dla_add_segment(a, b, -1);
    const double far[3] = {3, 0, 0};
    dla_add_segment(far, far, -1);  // radius 3
    dla_2d = true;
    // The nearest point of the first segment is (0.02, 0, 0), 0.05 away. Sticking adds a segment
    // from that foot to the walker, at index 2 behind the two seeds.
    const double p[3] = {0.02, 0.05, 0};
    dla_add_point(p);
    ASSERT_TRUE(dla_contact(0));
    ASSERT_EQ(dla_num_segments, 3);
    const DlaSegment& s = dla_segments[2];
    EXPECT_NEAR(s.a[0], 0.02, 1e-12);
    EXPECT_NEAR(s.a[1], 0, 1e-12);
    EXPECT_NEAR(s.b[1], 0.05, 1e-12);
    // The walker keeps slot 0 but has a new start: z is zero in 2-D mode, and its distance from
    // the origin is at most 1.08 times the aggregate radius.
    const double* q = dla_point(0);
    EXPECT_EQ(q[2], 0);
    EXPECT_LE(magnitude(q), 1.08 * dla_R + 1e-12);
    // a walker beyond the threshold stays free; with no segments nothing ever sticks
    const double off[3] = {0, 0.5, 0};
    dla_add_point(off);
    EXPECT_FALSE(dla_contact(1));
    dla_seed_clear();
    dla_step(20);
    EXPECT_EQ(dla_num_segments, 0);
}

TEST_F(Dla, HashFindsThePlainScansCandidatesInListOrder) {
    // A fixed seed makes a mismatch repeatable. Comparing the vectors checks order as well as
    // content.
    sRandSimple(7);
    dla_set_threshold(0.3);
    for (int i = 0; i < 3000; i++) {
        double a[3], d[3], b[3];
        random_vector(a, 3.0);
        random_vector(d, 0.2);
        add_vector(b, a, d);
        dla_add_segment(a, b, -1);
    }
    std::vector<int> hashed, plain;
    for (int t = 0; t < 500; t++) {
        double p[3];
        random_vector(p, 3.2);
        dla_candidates(p, hashed);
        dla_candidates_plain(p, plain);
        ASSERT_EQ(hashed, plain) << t;
    }
}

}  // namespace
