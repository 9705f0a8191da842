// Segment and point distances, the box pre-filter and its counters, and the plane crossing tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/distances.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"

namespace {

// A plain aggregate, so that table rows can hold points by value and still hand out the bare array
// the functions take.
struct V3 {
    double v[3];
};

void expect_point(const double got[3], const V3& want, const char* what) {
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[k], want.v[k], 1e-9) << what << " component " << k;
}

// The expected a lies on the segment p1 p2 and b on q1 q2, so swapping the segments swaps the two
// points as well.
struct SegmentCase {
    const char* what;
    V3 p1, p2, q1, q2;
    double distance;
    V3 a, b;
};

// For the parallel pair many point pairs are equally near, and the row fixes which one is
// reported, the one at the starts. In the last row the segments cross at (1, 1) when seen along z
// and lie 3 apart in height.
const SegmentCase segment_cases[] = {
    {"perpendicular segments crossing over each other", {{-1, 0, 0}}, {{1, 0, 0}}, {{0, -1, 1}}, {{0, 1, 1}}, 1,
     {{0, 0, 0}}, {{0, 0, 1}}},
    {"parallel segments side by side", {{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, 1, {{0, 0, 0}},
     {{0, 1, 0}}},
    {"nearest at an end of each", {{0, 0, 0}}, {{1, 0, 0}}, {{2, 1, 0}}, {{2, 3, 0}}, std::sqrt(2.0), {{1, 0, 0}},
     {{2, 1, 0}}},
    {"an end of one against the inside of the other", {{0, 0, 0}}, {{1, 0, 0}}, {{2, -1, 1}}, {{2, 1, 1}},
     std::sqrt(2.0), {{1, 0, 0}}, {{2, 0, 1}}},
    {"the order of the segments swapped", {{2, 1, 0}}, {{2, 3, 0}}, {{0, 0, 0}}, {{1, 0, 0}}, std::sqrt(2.0),
     {{2, 1, 0}}, {{1, 0, 0}}},
    {"skew lines whose closest points are inside", {{0, 0, 0}}, {{2, 2, 0}}, {{2, 0, 3}}, {{0, 2, 3}}, 3,
     {{1, 1, 0}}, {{1, 1, 3}}},
};

TEST(Distances, SegmentPairsGiveTheirDistanceAndClosestPoints) {
    for (const SegmentCase& c : segment_cases) {
        double a[3], b[3];
        const double d = distance_between(c.p1.v, c.p2.v, c.q1.v, c.q2.v, a, b);
        EXPECT_NEAR(d, c.distance, 1e-9) << c.what;
        expect_point(a, c.a, c.what);
        expect_point(b, c.b, c.what);
    }
}

TEST(Distances, DegenerateSegmentLeavesClosestPointsUntouched) {
    const double p[3] = {0, 0, 5}, q1[3] = {-1, 0, 0}, q2[3] = {1, 0, 0};
    // The 7s and 8s are marks. When either segment has no length the distance is still right, here
    // 5 from (0, 0, 5) to the x axis, but a and b are not written, so a caller must not read them.
    double a[3] = {7, 7, 7}, b[3] = {8, 8, 8};
    EXPECT_NEAR(distance_between(p, p, q1, q2, a, b), 5, 1e-12);
    EXPECT_NEAR(distance_between(q1, q2, p, p, a, b), 5, 1e-12);
    expect_point(a, {{7, 7, 7}}, "a");
    expect_point(b, {{8, 8, 8}}, "b");
}

TEST(Distances, CollinearSegmentsFallBackToSampling) {
    const double p1[3] = {0, 0, 0}, p2[3] = {1, 0, 0}, q1[3] = {2, 0, 0}, q2[3] = {3, 0, 0};
    double a[3], b[3];
    testing::internal::CaptureStdout();
    const double d = distance_between(p1, p2, q1, q2, a, b);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              " *** khat_mag is zero! the knot embedding may be bad or the projection is not well defined!\n");
    // the far end of the first segment is never sampled
    EXPECT_NEAR(d, 1 + 1.0 / 30, 1e-9);
    // The reported points belong to the reported distance, even though neither is exact here.
    EXPECT_NEAR(length_segment(a, b), d, 1e-12);
}

// Random pairs against a fine brute force: the exact answer is never above any sampled pair and never
// below the sampled minimum by more than the sampling step; the closest points lie on their segments.
TEST(Distances, AgreesWithBruteForceOnRandomPairs) {
    // A fixed seed gives the same pairs on each run, so a failing trial number can be repeated.
    sRandSimple(17);
    const int n = 300;
    for (int trial = 0; trial < 300; trial++) {
        double p1[3], p2[3], q1[3], q2[3], a[3], b[3], sa[3], sb[3];
        random_vector(p1, 1);
        random_vector(p2, 1);
        random_vector(q1, 1);
        random_vector(q2, 1);
        const double d = distance_between(p1, p2, q1, q2, a, b);
        const double sampled = slow_distance_between(p1, p2, q1, q2, sa, sb, n);
        // The nearest sampled pair can miss the true closest points by about a step along each
        // segment. For two segments of length 1 this allows 2/300, about 0.0067.
        const double slack = (length_segment(p1, p2) + length_segment(q1, q2)) / n;
        EXPECT_LE(d, sampled + 1e-9) << "trial " << trial;
        EXPECT_GE(d, sampled - slack - 1e-9) << "trial " << trial;
        EXPECT_NEAR(length_segment(a, b), d, 1e-9) << "trial " << trial;
        // A distance of zero from the segment shows that the point lies on it and between its
        // ends, not just on the line through it.
        EXPECT_NEAR(distance_between_point_and_segment(a, p1, p2), 0, 1e-9) << "trial " << trial;
        EXPECT_NEAR(distance_between_point_and_segment(b, q1, q2), 0, 1e-9) << "trial " << trial;
    }
}

TEST(Distances, PreFilterRejectsBoxesApartByMoreThanClose) {
    par_close = 1;
    const double p1[3] = {0, 0, 0}, p2[3] = {1, 0, 0};
    const double far1[3] = {0, 10, 0}, far2[3] = {1, 10, 0};
    const double near1[3] = {0, 0.5, 0}, near2[3] = {1, 0.5, 0};
    double a[3], b[3];
    // The value 1000000 means rejected, not measured: the boxes are 10 apart in y, more than
    // par_close.
    EXPECT_EQ(fast_distance_between(p1, p2, far1, far2, a, b), 1000000.0);
    EXPECT_NEAR(fast_distance_between(p1, p2, near1, near2, a, b), 0.5, 1e-12);
    // within par_close of each other but not overlapping: still computed
    const double edge1[3] = {1.6, -1, 0.8}, edge2[3] = {1.6, 1, 0.8};
    // The gaps are 0.6 in x and 0.8 in z, each below par_close, so the boxes pass and the distance
    // is worked out: the root of 0.36 + 0.64 is 1.
    EXPECT_NEAR(fast_distance_between(p1, p2, edge1, edge2, a, b), 1.0, 1e-9);
}

TEST(Distances, DiagnosticPreFilterCountsAndReportsEveryHundredthCall) {
    // With no margin, boxes with a gap between them are rejected at once and counted under the
    // side that separates them.
    par_close = 0;
    const double p1[3] = {0, 0, 0}, p2[3] = {1, 0, 0};
    const double xhigh1[3] = {5, 0, 0}, xhigh2[3] = {6, 0, 0};  // q beyond p in x: "x low" side
    const double zlow1[3] = {0, 0, -6}, zlow2[3] = {1, 0, -5};  // q below p in z: "z high" side
    double a[3], b[3];
    testing::internal::CaptureStdout();
    // 60 + 30 + 9 makes 99 calls, which must stay silent; the next one is the hundredth and
    // reports. The counters have to start at zero for this.
    for (int i = 0; i < 60; i++) test_fast_distance_between(p1, p2, xhigh1, xhigh2, a, b);
    for (int i = 0; i < 30; i++) test_fast_distance_between(p1, p2, zlow1, zlow2, a, b);
    for (int i = 0; i < 9; i++) test_fast_distance_between(p1, p2, p1, p2, a, b);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    test_fast_distance_between(p1, p2, p1, p2, a, b);
    // The last number is 9, not 10: the report is printed before the hundredth call adds itself to
    // the full computations. The check below sees 10, after it has.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "60 0 0 0 0 30 9\n");
    EXPECT_EQ(fast_distance_test_full, 10);
}

// closest is the nearest point of the segment a b, which is one of its ends when p lies beyond it.
struct PointSegmentCase {
    const char* what;
    V3 p, a, b;
    double distance;
    V3 closest;
};

// Beyond the end, (3, 0, 0) is measured from (1, 0, 0), giving 2. In the last row the segment has
// no length, so there is no direction to project on; the result is the plain distance, the root of
// 9 + 16, which is 5.
const PointSegmentCase point_segment_cases[] = {
    {"over the inside", {{0.5, 2, 0}}, {{0, 0, 0}}, {{1, 0, 0}}, 2, {{0.5, 0, 0}}},
    {"beyond the end", {{3, 0, 0}}, {{0, 0, 0}}, {{1, 0, 0}}, 2, {{1, 0, 0}}},
    {"before the start", {{-1, 1, 0}}, {{0, 0, 0}}, {{1, 0, 0}}, std::sqrt(2.0), {{0, 0, 0}}},
    {"a segment that is a point", {{0, 3, 4}}, {{0, 0, 0}}, {{0, 0, 0}}, 5, {{0, 0, 0}}},
};

TEST(Distances, PointToSegment) {
    for (const PointSegmentCase& c : point_segment_cases) {
        double closest[3];
        EXPECT_NEAR(distance_between_point_and_segment(closest, c.p.v, c.a.v, c.b.v), c.distance, 1e-12) << c.what;
        expect_point(closest, c.closest, c.what);
        // The form without a closest point has to agree with the one above.
        EXPECT_NEAR(distance_between_point_and_segment(c.p.v, c.a.v, c.b.v), c.distance, 1e-12) << c.what;
    }
}

// Two functions are held against the same segments; their answers differ just for collinear
// segments that overlap.
struct PlaneSegmentsCase {
    const char* what;
    V3 a1, a2, b1, b2;
    int crosses;  // intersect_line_segments_2d
    int meets;    // line_segments_2d_interesect
};

// In the fifth row the boxes overlap, but the line y = x is reached at about (0.89, 0.89), beyond
// the end (1.5, 0.4) of the second segment. This is the row that a box test alone would get wrong.
const PlaneSegmentsCase plane_segment_cases[] = {
    {"a cross", {{-1, 0, 0}}, {{1, 0, 0}}, {{0, -1, 0}}, {{0, 1, 0}}, 1, 1},
    {"sharing only an end point", {{0, 0, 0}}, {{1, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, 1, 1},
    {"parallel, not collinear", {{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}, {{1, 1, 0}}, 0, 0},
    {"collinear and overlapping", {{0, 0, 0}}, {{2, 0, 0}}, {{1, 0, 0}}, {{3, 0, 0}}, 0, 1},
    {"boxes overlap, lines cross outside", {{0, 0, 0}}, {{2, 2, 0}}, {{2, 0, 0}}, {{1.5, 0.4, 0}}, 0, 0},
    {"boxes apart", {{0, 0, 0}}, {{1, 1, 0}}, {{2, 2, 0}}, {{3, 1, 0}}, 0, 0},
    {"z is ignored", {{-1, 0, 5}}, {{1, 0, 5}}, {{0, -1, -5}}, {{0, 1, -5}}, 1, 1},
};

TEST(Distances, PlaneSegmentCrossingAndMeeting) {
    for (const PlaneSegmentsCase& c : plane_segment_cases) {
        EXPECT_EQ(intersect_line_segments_2d(c.a1.v, c.a2.v, c.b1.v, c.b2.v), c.crosses) << c.what;
        EXPECT_EQ(line_segments_2d_interesect(c.a1.v, c.a2.v, c.b1.v, c.b2.v), c.meets) << c.what;
    }
}

TEST(Distances, PlaneCrossingGivesPointAndParameters) {
    const double a1[3] = {0, 0, 0}, a2[3] = {4, 0, 0}, b1[3] = {1, -1, 0}, b2[3] = {1, 3, 0};
    // Starting values that cannot be right answers, so an output left unwritten would fail the
    // checks.
    double point[3] = {9, 9, 9}, s = -1, t = -1;
    ASSERT_EQ(intersect_line_segments_2d(a1, a2, b1, b2, point, &s, &t), 1);
    // Both segments are 4 long and cross 1 from their starts, so fractions would give 0.25 here.
    EXPECT_NEAR(s, 1, 1e-12);  // distances along the segments, not fractions
    EXPECT_NEAR(t, 1, 1e-12);
    expect_point(point, {{1, 0, 0}}, "crossing");
}

TEST(Distances, LineFormsAndTheirIntersections) {
    const double p[3] = {0, 1, 0}, q[3] = {2, 2, 0};
    double line[3];
    homogeneousLineForm(line, p, q);
    // The line is y = 0.5x + 1, written as -0.5x + y - 1 = 0 and scaled so that the factor of y is
    // 1.
    EXPECT_NEAR(line[0], -0.5, 1e-12);
    EXPECT_NEAR(line[1], 1, 1e-12);
    EXPECT_NEAR(line[2], -1, 1e-12);

    const double r1[3] = {1, -5, 0}, r2[3] = {1, 5, 0};
    double out[3] = {7, 7, 7};
    ASSERT_TRUE(intersectionTwoLines2D(out, p, q, r1, r2));
    expect_point(out, {{1, 1.5, 0}}, "crossing of two lines");

    const double s1[3] = {0, 0, 0}, s2[3] = {2, 1, 0};  // parallel to pq
    // The marks are set again because the successful call above has overwritten them.
    out[0] = out[1] = out[2] = 7;
    EXPECT_FALSE(intersectionTwoLines2D(out, p, q, s1, s2));
    expect_point(out, {{7, 7, 7}}, "untouched when parallel");
    EXPECT_FALSE(intersectionTwoLines2D(out, p, p, s1, s2)) << "a line through a single point meets nothing";

    // Here the arguments are slope and offset of each line: y = x and y = -x + 2 meet at (1, 1).
    ASSERT_TRUE(intersectionTwoLines2D(out, 1, 0, -1, 2));
    expect_point(out, {{1, 1, 0}}, "slope form");
    // Slopes that differ by 1e-8 already count as parallel, which keeps the division by their
    // difference away from tiny numbers.
    EXPECT_FALSE(intersectionTwoLines2D(out, 1, 0, 1 + 1e-8, 2));

    double x = 0, y = 0;
    // From 2x + 1 = -x + 4 follow x = 1 and y = 3, given back through the first two arguments.
    ASSERT_TRUE(intersect_lines(x, y, 2, 1, -1, 4));
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);
    EXPECT_FALSE(intersect_lines(x, y, 2, 1, 2, 4));
}

struct RayCase {
    const char* what;
    V3 p, dir, a, b;
    int hits;
};

// The line through p would meet the segment in the second row too, at (1, 0), but behind the start
// of the ray. In the third row the ray runs at y = 2, past the end at y = 1.
const RayCase ray_cases[] = {
    {"towards the segment", {{0, 0, 0}}, {{1, 0, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, 1},
    {"away from it", {{0, 0, 0}}, {{-1, 0, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, 0},
    {"passing beside it", {{0, 2, 0}}, {{1, 0, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, 0},
    {"parallel to it", {{0, 0, 0}}, {{0, 1, 0}}, {{1, -1, 0}}, {{1, 1, 0}}, 0},
};

TEST(Distances, RayAgainstSegment) {
    for (const RayCase& c : ray_cases)
        EXPECT_EQ(intersectsRayWithLinesegment2D(c.p.v, c.dir.v, c.a.v, c.b.v), c.hits) << c.what;
}

}  // namespace
