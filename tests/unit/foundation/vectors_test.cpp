// Vector and frame maths: the conventions (aliasing, zero vectors), frames, predicates with their
// tolerances, coordinate changes, the scalar helpers and the printers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "foundation/vectors.h"
#include "support/printed.h"

namespace {

// Failures are reported at the lines in here, not at the call, so `what` has to identify the case.
// All three components are checked even after one fails.
void expect_vector(const double* got, double x, double y, double z, const char* what, double tol = 1e-12) {
    EXPECT_NEAR(got[0], x, tol) << what;
    EXPECT_NEAR(got[1], y, tol) << what;
    EXPECT_NEAR(got[2], z, tol) << what;
}

TEST(Vectors, ComponentWiseOperationsAcceptTheirOutputAsInput) {
    // One array goes through all four operations as both input and output, so each expected value
    // builds on the one before. The last step averages (-2, -4, -6) with (4, 5, 6).
    double a[3] = {1, 2, 3}, b[3] = {4, 5, 6};
    add_vector(a, a, b);
    expect_vector(a, 5, 7, 9, "add in place");
    sub_vector(a, a, b);
    expect_vector(a, 1, 2, 3, "sub in place");
    mult_vector(a, a, -2);
    expect_vector(a, -2, -4, -6, "mult in place");
    interp_vector(a, a, b, 0.5);
    expect_vector(a, 1, 0.5, 0, "interp in place");
    double c[3];
    cross(c, xHat, yHat);
    expect_vector(c, 0, 0, 1, "x cross y is z");
    double d[3] = {0, 1, 0};
    // Writing the result straight into `d` would spoil it: the first component becomes 1, and the
    // second would then be computed from that 1 and come out as -1 instead of 0.
    cross(d, d, zHat);  // an output that is an input still gets the right answer
    expect_vector(d, 1, 0, 0, "y cross z in place");
}

TEST(Vectors, NormalisingAZeroVectorLeavesTheOutputAsItWas) {
    const double zero[3] = {0, 0, 0};
    // The values 7, 8, 9 are markers. A zero vector has no direction, so both functions must leave
    // them alone, and a caller that needs a defined result sets the output beforehand.
    double out[3] = {7, 8, 9};
    normalize_vector(out, zero);
    expect_vector(out, 7, 8, 9, "normalize_vector");
    new_normal_vector(out, zero, __LINE__, __FILE__);
    expect_vector(out, 7, 8, 9, "new_normal_vector");

    const double a[3] = {0, 0, 0}, b[3] = {1, 1, 1}, c[3] = {3, 3, 3};
    // The edges (1,1,1) and (3,3,3) have a zero cross product. Unlike the two functions above,
    // compute_normal writes it to the output, so the markers are gone and the caller gets a zero
    // normal.
    compute_normal(out, a, b, c);
    expect_vector(out, 0, 0, 0, "collinear points leave the zero cross product");
    const double e[3] = {0, 2, 0};
    compute_normal(out, a, b, e);
    expect_vector(out, -std::sqrt(0.5), 0, std::sqrt(0.5), "unit normal", 1e-12);  // (1,1,1) x (0,2,0)
}

TEST(Vectors, TowardsMovesAlongTheLineAndStaysPutWhenThePointsCoincide) {
    const double from[3] = {1, 1, 1}, to[3] = {1, 1, 5};
    double out[3];
    // The last argument is a distance, not a fraction: the points are 4 apart, and 2 units lead to
    // z = 3.
    towards(out, from, to, 2);
    expect_vector(out, 1, 1, 3, "two units towards");
    // Coinciding points give no direction, so the distance of 123 is ignored and the result is the
    // starting point, not NaN.
    towards(out, from, from, 123);
    expect_vector(out, 1, 1, 1, "same point");
}

TEST(Vectors, IntegerFormsRoundHalvesAwayFromZero) {
    const double d[3] = {-2.5, 2.5, 0.4};
    int i[3];
    // The int output selects the rounding overload. A plain cast would turn -2.5 into -2 rather
    // than -3.
    copy_vector(i, d);
    EXPECT_EQ(i[0], -3);
    EXPECT_EQ(i[1], 3);
    EXPECT_EQ(i[2], 0);

    const int a[3] = {1, 2, 3}, b[3] = {2, 2, -4};
    int m[3];
    midpoint(m, a, b);  // 1.5, 2, -0.5
    EXPECT_EQ(m[0], 2);
    EXPECT_EQ(m[1], 2);
    EXPECT_EQ(m[2], -1);
    double md[3];
    // The same call with a double output keeps the halves, so the type of the output alone decides
    // whether the result is rounded.
    midpoint(md, a, b);
    expect_vector(md, 1.5, 2, -0.5, "int midpoint into doubles");

    mult_ivector(m, a, 0.5);  // 0.5, 1, 1.5
    EXPECT_EQ(m[0], 1);
    EXPECT_EQ(m[1], 1);
    EXPECT_EQ(m[2], 2);
    mult_ivector(m, a, -3);
    EXPECT_EQ(m[2], -9);
}

TEST(Vectors, ShiftVectorIsCyclic) {
    // Component i comes from position (i + k) mod 3. For k = -1 the positions are 2, 0, 1, which
    // gives (3, 1, 2); the % operator alone would yield a negative index there.
    struct {
        int k;
        double x, y, z;
    } cases[] = {{0, 1, 2, 3}, {1, 2, 3, 1}, {2, 3, 1, 2}, {3, 1, 2, 3}, {-1, 3, 1, 2}, {7, 2, 3, 1}};
    for (const auto& c : cases) {
        double v[3] = {1, 2, 3};
        shift_vector(v, c.k);
        expect_vector(v, c.x, c.y, c.z, ("k = " + std::to_string(c.k)).c_str());
    }
}

TEST(Vectors, Rotate2DTurnsCounterClockwiseAndLeavesZ) {
    const double in[3] = {1, 0, 5};
    // The -7 must survive: only x and y are written, and the input's z of 5 is not copied. Callers
    // set z themselves.
    double out[3] = {0, 0, -7};
    rotate_vector_2D(out, in, M_PI / 2);
    expect_vector(out, 0, 1, -7, "quarter turn");
    double v[3] = {1, 1, 2};
    // In place, both old components are needed for each new one, so neither may be overwritten
    // before both results are known.
    rotate_vector_2D(v, v, M_PI);
    expect_vector(v, -1, -1, 2, "half turn in place");
}

// `wqed` selects which pair of functions is tested. The vectors need not have unit length, which
// brings out how the length of `w` carries through.
struct TriadCase {
    const char* what;
    double w[3];
    bool wqed;
    const double* aux;  // the auxiliary axis expected to be crossed with w
};
// The axis must not be nearly parallel to `w`, or the cross product shrinks towards zero. The row
// names give the comparison: for (0.1, 0, 1) the plain form weighs 1 against 0.1 squared, 0.01.
// The wqed form weighs it against 20, 2000 times as much, so it leaves xHat much closer to the z
// axis.
const TriadCase triad_cases[] = {
    {"z axis takes xHat", {0, 0, 1}, false, xHat},
    {"x axis takes zHat", {1, 0, 0}, false, zHat},
    {"near z: 1 > 0.01 takes xHat", {0.1, 0, 1}, false, xHat},
    {"near z, wqed: 1 < 20 takes zHat", {0.1, 0, 1}, true, zHat},
    {"nearer z: 1 > 0.0001 takes xHat", {0.01, 0, 1}, false, xHat},
    {"nearer z, wqed: 1 > 0.2 takes xHat", {0.01, 0, 1}, true, xHat},
    {"off the axes, divided by its length", {0.1, 0.2, 0}, false, zHat},
};

TEST(Vectors, FrameBuildersChooseTheirAuxiliaryAxisByThreshold) {
    for (const TriadCase& c : triad_cases) {
        double u[3], v[3], p[3], expected[3], wv[3];
        if (c.wqed) {
            make_orthonormal_triad_wqed(u, v, c.w);
            perp_vector_wqed(p, c.w);
        } else {
            make_orthonormal_triad(u, v, c.w);
            perp_vector(p, c.w);
        }
        // perp_vector gives the bare cross product of `w` and the axis, so it is compared before
        // `expected` is normalised for the check of `u`.
        cross(expected, c.w, c.aux);
        expect_vector(p, expected[0], expected[1], expected[2], c.what);
        // u is divided by its length, not scaled by the reciprocal, so it matches normalize_vector exactly
        normalize_vector(expected, expected);
        EXPECT_TRUE(equal_vector(u, expected)) << c.what;
        // `v` is `w` cross `u` and is not normalised, so it has the length of `w`: about 1.005 for
        // (0.1, 0, 1). Only a unit `w` gives an orthonormal frame.
        cross(wv, c.w, u);
        expect_vector(v, wv[0], wv[1], wv[2], c.what);
    }
    Triad t;
    set_vector(t.w, 0, 0, 1);
    // The Triad form reads `w` and fills `u` and `v`, so `w` must be set first. Here z cross x
    // gives u = y, and z cross y gives v = -x.
    make_orthonormal_triad(t);
    expect_vector(t.u, 0, 1, 0, "w = z: u");
    expect_vector(t.v, -1, 0, 0, "w = z: v");
    set_vector(t.w, 1, 0, 0);
    make_orthonormal_triad(t);
    expect_vector(t.u, 0, -1, 0, "w = x: u");
    expect_vector(t.v, 0, 0, -1, "w = x: v");
}

TEST(Vectors, FramesFromUnitAxesAreRightHandedAndOrthonormal) {
    const double ws[][3] = {{0.3, -0.4, 0.5}, {-1, 2, -3}, {0, 0, -1}, {1e-3, 1, 0}, {0.02, 0.01, -1}};
    for (const auto& raw : ws) {
        Triad t;
        // `w` has to be normalised before the frame is built, since the builder does not do it and
        // `v` would take on the wrong length.
        normalize_vector(t.w, raw);
        make_orthonormal_triad(t);
        EXPECT_TRUE(is_orthonormal_triad(t.u, t.v, t.w));
        double uv[3];
        cross(uv, t.u, t.v);
        // This checks handedness separately, because is_orthonormal_triad also accepts a
        // left-handed frame.
        EXPECT_TRUE(equal_vector_within_epsilon(uv, t.w));
        make_orthonormal_triad_wqed(t);
        EXPECT_TRUE(is_orthonormal_triad(t.u, t.v, t.w));

        // The copy keeps the unturned frame for comparison. The two dot products show that `u`
        // turns towards `v` by the angle, and `w` must stay exactly equal, not just close.
        Triad r = t;
        rotate_triad(r, 0.7);
        EXPECT_TRUE(is_orthonormal_triad(r.u, r.v, r.w));
        EXPECT_NEAR(dot(r.u, t.u), std::cos(0.7), 1e-12);
        EXPECT_NEAR(dot(r.u, t.v), std::sin(0.7), 1e-12);
        EXPECT_TRUE(equal_vector(r.w, t.w));
    }
    Triad s;
    standard_triad(s);
    EXPECT_TRUE(equal_vector(s.u, iHat) && equal_vector(s.v, jHat) && equal_vector(s.w, kHat));
}

TEST(Vectors, OrthonormalTestIgnoresHandednessButNotLength) {
    // A length of 1.0001 is already outside the tolerance. The last check uses iHat twice: unit
    // vectors, but not perpendicular.
    const double minus_z[3] = {0, 0, -1}, long_x[3] = {1.0001, 0, 0};
    EXPECT_EQ(is_orthonormal_triad(iHat, jHat, kHat), 1);
    EXPECT_EQ(is_orthonormal_triad(iHat, jHat, minus_z), 1);
    EXPECT_EQ(is_orthonormal_triad(long_x, jHat, kHat), 0);
    EXPECT_EQ(is_orthonormal_triad(iHat, iHat, kHat), 0);
}

TEST(Vectors, FanRunsThroughThePerpendicularsOfA) {
    const double a[3] = {0, 0, 1}, b[3] = {2, 0, 5};
    double out[3];
    // Removing the part of `b` along `a` leaves (2, 0, 0), which normalises to the x axis. The
    // angle `t` is counted from there.
    unit_vector_in_fan(out, a, b, 0);
    expect_vector(out, 1, 0, 0, "t = 0: the part of b perpendicular to a");
    // The steps run from 0.1 to 5.7, most of a full turn. Each result must be a unit vector
    // perpendicular to `a`, though `b` is neither.
    for (double t = 0.1; t < 6.3; t += 0.7) {
        unit_vector_in_fan(out, a, b, t);
        EXPECT_NEAR(dot(out, a), 0, 1e-12);
        EXPECT_NEAR(magnitude(out), 1, 1e-12);
    }
}

// `got` is computed while the table is built, so a failure can show only the row's name and the
// two numbers.
struct PredicateCase {
    const char* what;
    int got;
    int expected;
};

TEST(Vectors, PredicatesAndTheirTolerances) {
    const double on_line[3] = {2, 2, 0}, origin[3] = {0, 0, 0}, diag[3] = {1, 1, 0};
    const double right[3] = {2, 1, 0}, left[3] = {1, 2, 0};
    // `tiny` lies exactly on the limit in two components and still counts as zero; `small` is just
    // beyond it in one.
    const double tiny[3] = {1e-5, -1e-5, 0}, small[3] = {1.1e-5, 0, 0};
    const double nan_v[3] = {NAN, 0, 0};
    // `u1` is 0.9e-5 short of unit length and passes, while `u2` is 2e-5 too long and fails.
    const double u1[3] = {0.999991, 0, 0}, u2[3] = {1.00002, 0, 0};
    const double p[3] = {1, 1, 1}, q[3] = {0, 0, 2};
    const double a[3] = {1, 2, 3}, a_near[3] = {1 + 0.9e-5, 2 - 0.9e-5, 3}, a_far[3] = {1 + 2e-5, 2, 3};
    const int i0[3] = {0, 0, 0}, i1[3] = {0, 1, 0};
    // The parallel test uses an absolute limit: two perpendicular vectors of length 1e-3 have a
    // cross product of only 1e-6 and count as parallel, so short inputs should be scaled first.
    // equal_vector is exact and follows floating-point rules, so a vector holding NaN differs even
    // from itself.
    const PredicateCase cases[] = {
        {"a point on the line is left", is_left_of(on_line, origin, diag), 1},
        {"a point on the line is not right", is_right_of(on_line, origin, diag), 0},
        {"right of the diagonal", is_right_of(right, origin, diag), 1},
        {"left of the diagonal", is_left_of(left, origin, diag), 1},
        {"zero within 1e-5, bounds included", is_a_zero_vector(tiny), 1},
        {"not zero beyond 1e-5", is_a_zero_vector(small), 0},
        {"int zero", is_a_zero_ivector(i0), 1},
        {"int non-zero", is_a_zero_ivector(i1), 0},
        {"a NaN never equals itself", equal_vector(nan_v, nan_v), 0},
        {"exact equality", equal_vector(a, a), 1},
        {"equal within 1e-5", equal_vector_within_epsilon(a, a_near), 1},
        {"not equal beyond 1e-5", equal_vector_within_epsilon(a, a_far), 0},
        {"int equality", equal_ivector(i1, i1), 1},
        {"unit within the lower bound", is_a_unit_vector(u1), 1},
        {"not unit beyond the upper bound", is_a_unit_vector(u2), 0},
        {"p below the plane through q with normal z", belowPlane(p, q, kHat), 1},
        {"q is not below its own plane", belowPlane(q, q, kHat), 0},
        {"parallel, opposite", parallel(1, 0, 0, -3, 0, 0), 1},
        {"short vectors count as parallel (no scaling)", parallel(1e-3, 0, 0, 0, 1e-3, 0), 1},
        {"perpendicular", parallel(iHat, jHat), 0},
    };
    for (const PredicateCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

    vector4 plane;
    set_vector4(plane, 0, 0, 1, -1);  // z = 1
    // The plane's value at a point is z - 1. For `p` that is 0, and a point on the plane is not
    // above it; for `high` it is 0.5.
    EXPECT_TRUE(above_plane(plane, p) == false);
    const double high[3] = {0, 0, 1.5};
    EXPECT_TRUE(above_plane(plane, high));
}

TEST(Vectors, BoxesOverlapWithinTheTolerance) {
    const double min1[3] = {0, 0, 0}, max1[3] = {1, 1, 1};
    struct {
        const char* what;
        double gap;
        bool overlap;
    } cases[] = {{"touching", 0, true}, {"0.5e-5 apart", 0.5e-5, true}, {"2e-5 apart", 2e-5, false},
                 {"overlapping", -0.5, true}};
    for (const auto& c : cases) {
        for (int axis = 0; axis < 3; axis++) {
            double min2[3] = {0, 0, 0}, max2[3] = {1, 1, 1};
            // The second box is moved along one axis only and matches the first on the other two,
            // so that axis alone decides the result. Calling with the boxes swapped shows that
            // their order does not matter.
            min2[axis] = 1 + c.gap;
            max2[axis] = 2 + c.gap;
            EXPECT_EQ(bounding_box_overlap(min1, max1, min2, max2), c.overlap) << c.what << " axis " << axis;
            EXPECT_EQ(bounding_box_overlap(min2, max2, min1, max1), c.overlap) << c.what << " swapped";
        }
    }
}

TEST(Vectors, InsideRectCountsTheEdgesAtBAndOnTheRight) {
    // The strip runs from `a` to `b` and reaches 1.0 to each side. Its edge at `a` is outside and
    // its edge at `b` inside, so a point where two strips join end to end is counted once.
    const double a[3] = {0, 0, 0}, b[3] = {2, 0, 0};
    struct {
        const char* what;
        double x, y;
        int inside;
    } cases[] = {
        {"middle", 1, 0.5, 1},        {"on the edge at a", 0, 0.5, 0},  {"on the edge at b", 2, 0.5, 1},
        {"right edge (h = -w)", 1, -1, 1}, {"left edge (h = w)", 1, 1, 0}, {"beyond b", 2.1, 0, 0},
        {"behind a", -0.1, 0, 0},     {"too far left", 1, 1.5, 0},
    };
    for (const auto& c : cases) {
        // The z of 99 is far from the strip and must be ignored, as the test works in the xy
        // plane.
        const double p[3] = {c.x, c.y, 99};
        EXPECT_EQ(inside_rect(a, b, 1.0, p), c.inside) << c.what;
    }
}

TEST(Vectors, CoordinateChangesRoundTrip) {
    Triad t;
    const double w[3] = {0.2, -0.3, 0.9};
    normalize_vector(t.w, w);
    make_orthonormal_triad(t);
    const double p[3] = {1.5, -2, 0.25};
    double world[3], back[3];
    change_coord_system(world, p, t.u, t.v, t.w);
    // The round trip shows that the two calls undo each other for an orthonormal frame. It would
    // not notice an axis swap made the same way in both.
    change_coord_system_inv(back, world, t.u, t.v, t.w);
    expect_vector(back, p[0], p[1], p[2], "frame round trip", 1e-12);

    double r, theta, phi, xyz[3];
    conv_to_polar(p, r, theta, phi);
    conv_to_xyz(xyz, r, theta, phi);
    expect_vector(xyz, p[0], p[1], p[2], "polar round trip", 1e-12);
    const double origin[3] = {0, 0, 0};
    // The origin has no direction, so both angles are defined as 0 here instead of becoming NaN
    // from a division by a zero radius.
    conv_to_polar(origin, r, theta, phi);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(theta, 0);
    EXPECT_EQ(phi, 0);

    double z;
    conv_to_cylindrical(p, r, theta, z);
    conv_cylindrical_to_xyz(xyz, r, theta, z);
    expect_vector(xyz, p[0], p[1], p[2], "cylindrical round trip", 1e-12);

    // The angles come first and the output last, the reverse of the argument order of conv_to_xyz
    // above.
    unit_vector(M_PI / 2, M_PI / 2, xyz);
    expect_vector(xyz, 0, 1, 0, "unit_vector: output last", 1e-12);
}

TEST(Vectors, TransformPointUsesColumnOrderAndTheTranslation) {
    // a quarter turn about z, then a move by (10, 20, 30)
    const double M[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
    const double p[3] = {1, 2, 3};
    double out[3];
    // The translation sits in elements 12 to 14. The turn takes (1, 2, 3) to (-2, 1, 3), and the
    // move then gives (8, 21, 33).
    transform_point(out, M, p);
    expect_vector(out, 8, 21, 33, "turned and moved");
}

TEST(Vectors, EulerAnglesInDegrees) {
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    // In the last two rows the middle angle is a quarter turn, so the first and third angles turn
    // about the same line and only their combination is determined. Both are expected as 0 there.
    // The sign is reversed: M[2] = 1 gives -90.
    struct {
        const char* what;
        double M[16];
        double a, b, c;
    } cases[] = {
        {"identity", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 0, 0, 0},
        {"30 degrees about x", {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1}, 30, 0, 0},
        {"30 degrees about z", {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 0, 0, 30},
        {"gimbal lock, M[2] = 1", {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1}, 0, -90, 0},
        {"gimbal lock, M[2] = -1", {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}, 0, 90, 0},
    };
    for (const auto& k : cases) {
        double a = -1, b = -1, cc = -1;
        compute_euler_angles(a, b, cc, k.M);
        EXPECT_NEAR(a, k.a, 1e-9) << k.what;
        EXPECT_NEAR(b, k.b, 1e-9) << k.what;
        EXPECT_NEAR(cc, k.c, 1e-9) << k.what;
    }
}

TEST(Vectors, HorizonPointTouchesTheSphere) {
    const double a[3] = {0, 0, 0}, b[3] = {2, 0, 0}, c[3] = {0, 1, 0};
    double out[3];
    // The sphere has radius 1 around `a` and is seen from `b`, 2 away; `c` picks the side. The
    // tangent point lies at 1 / 2 along the line and the square root of 1 - 0.25 off it.
    horizon_point(out, a, b, c, 1.0);
    expect_vector(out, 0.5, std::sqrt(0.75), 0, "tangent point", 1e-12);
    double to_eye[3];
    sub_vector(to_eye, b, out);
    EXPECT_NEAR(dot(to_eye, out), 0, 1e-12);  // the line of sight grazes the sphere
}

struct IntCase {
    const char* what;
    int got;
    int expected;
};

TEST(Vectors, ScalarFunctions) {
    // Rounding stops at the ends of the int range and gives 0 for NaN, where a plain cast would be
    // undefined. gcd(4, -6) goes through the remainders 4, -2 and 0 and returns -2, so callers
    // needing a positive result take the absolute value. INT_MIN % -1 is undefined in C++, so that
    // pair needs care. inverse_shift gives 31 for inputs that are not powers of two.
    const IntCase cases[] = {
        {"round 2.5", round_to_long(2.5), 3},
        {"round -2.5", round_to_long(-2.5), -3},
        {"round 2.49", round_to_long(2.49), 2},
        {"round -0.4", round_to_long(-0.4), 0},
        {"round beyond the range", round_to_long(1e12), INT_MAX},
        {"round below the range", round_to_long(-1e12), INT_MIN},
        {"round the smallest int", round_to_long(-2147483648.0), INT_MIN},
        {"round NaN", round_to_long(NAN), 0},
        {"gcd 12, 0", gcd(12, 0), 12},
        {"gcd 0, 5", gcd(0, 5), 5},
        {"gcd 12, 18", gcd(12, 18), 6},
        {"gcd 4, -6 takes its sign from the remainders", gcd(4, -6), -2},
        {"gcd of the smallest int with -1", gcd(INT_MIN, -1), -1},
        {"inverse_shift 1", inverse_shift(1), 0},
        {"inverse_shift 6", inverse_shift(6), 31},
        {"inverse_shift 2^30", inverse_shift(1 << 30), 30},
        {"inverse_shift 0", inverse_shift(0), 31},
        {"ackermann 0, 4", ackermann(0, 4), 5},
        {"ackermann 1, 0", ackermann(1, 0), 2},
        {"ackermann 2, 3", ackermann(2, 3), 9},
        {"ackermann 3, 3", ackermann(3, 3), 61},
        {"ackermann of one argument", ackermann(3), 61},
        {"ackermann negative m", ackermann(-1, 2), 0},
        {"ackermann negative n", ackermann(1, -1), 0},
    };
    for (const IntCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // For m = 3 the value is 2^(n + 3) - 3, here 512 - 3.
    EXPECT_EQ(ackermann(3, 6), 509);

    // The result takes the sign of the divisor, unlike fmod, which would give -1 for the first
    // pair and 1 for the second.
    EXPECT_DOUBLE_EQ(real_mod(-1, 3), 2);
    EXPECT_DOUBLE_EQ(real_mod(1, -3), -2);
    EXPECT_DOUBLE_EQ(real_mod(7.5, 2), 1.5);
    EXPECT_DOUBLE_EQ(interp_real(2, 4, 0.25), 2.5);
}

TEST(Vectors, Printers) {
    const double v[3] = {1, -2, 0.5};
    EXPECT_EQ(printed([&] { print_vector("p = ", v); }), "p = 1.00000, -2.00000, 0.50000");
    EXPECT_EQ(printed([&] { print_vector(v); }), "(1.000000, -2.000000, 0.500000)");
    // The length is the square root of 1 + 4 + 0.25. Neither print_vector nor put_vector ends the
    // line, while output_vector does.
    EXPECT_EQ(printed([&] { put_vector(v); }), "(1.000000, -2.000000, 0.500000), len = 2.291288");
    EXPECT_EQ(printed([&] { output_vector(v); }), "1.000000 -2.000000 0.500000\n");
    EXPECT_EQ(printed([&] { output_triad(iHat, jHat, kHat); }),
              "u = (1.000000, 0.000000, 0.000000) of length 1.000000\n"
              "v = (0.000000, 1.000000, 0.000000) of length 1.000000\n"
              "w = (0.000000, 0.000000, 1.000000) of length 1.000000\n"
              "mag (u X v) = 1.000000, mag (v X w) = 1.000000, mag (w X u) = 1.000000\n");
    vector4 va;
    set_vector4(va, 1, 2, 3, 4.5);
    EXPECT_EQ(printed([&] { print_vector4(va, "va"); }), "va: 1.000000 2.000000 3.000000 4.500000\n");

    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    print_vector_a(f, v);
    // The file has to be rewound between writing and reading, as both share one position. fclose
    // then also deletes the temporary file.
    rewind(f);
    char buffer[100] = {0};
    ASSERT_NE(fgets(buffer, sizeof buffer, f), nullptr);
    fclose(f);
    EXPECT_STREQ(buffer, " 1.000000 -2.000000 0.500000 ");
}

TEST(Vectors, Vector4Operations) {
    vector4 a, b, c;
    set_vector4(a, 1, 2, 3, 4);
    set_vector4(b, 10, 20, 30, 40);
    add_vector4(c, a, b);
    // The sum (11, 22, 33, 44) is doubled in place, which gives the 22 and 88 checked below and
    // the 66 copied into `b`.
    mult_vector4(c, c, 2);
    EXPECT_EQ(c.x, 22);
    EXPECT_EQ(c.w, 88);
    copy_vector4a(b, c);
    EXPECT_EQ(b.z, 66);
    zero_vector4(b);
    EXPECT_EQ(b.x + b.y + b.z + b.w, 0);
}

}  // namespace
