// Matrices: the turtle turns, products, determinants and inverses, the column-order 4x4 routines and
// the two rotation interpolations, planes and spheres through points, the 1-based arrays, the Jacobi
// method and the principal axes of a known bead cloud.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "foundation/matrices.h"
#include "foundation/vectors.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "support/printed.h"

namespace {

// Compares the matrix routines with known answers: hand-worked arrays, properties such as
// orthonormality, and references from rotation and product, which call none of the routines being
// checked. The 3x3 arrays hold one row after another, while in the 4x4 arrays row i of column j is
// at 4 * j + i and the translation sits at 12 to 14. Tables of cases feed loops that name the
// failing case in the message. The principal axis tests share the global bead storage: the fixture
// allocates it, and each test places its beads before asking for the axes.
void expect_matrix(const double* got, const double* want, int size, const std::string& what, double tol = 1e-12) {
    for (int i = 0; i < size; i++) EXPECT_NEAR(got[i], want[i], tol) << what << " at index " << i;
}

// EXPECT_NEAR passes when the difference is at most the tolerance, so a tolerance of 0 asks for
// exact equality; the checks that an output was left alone pass 0.
void expect_vector(const double* got, double x, double y, double z, const std::string& what, double tol = 1e-12) {
    EXPECT_NEAR(got[0], x, tol) << what;
    EXPECT_NEAR(got[1], y, tol) << what;
    EXPECT_NEAR(got[2], z, tol) << what;
}

// the column-order rotation by angle about a unit axis, built independently of the code under test
void rotation(double R[16], double angle, double x, double y, double z) {
    // Rodrigues' formula, which gives a rotation only if the axis has length 1. For 90 degrees
    // about z, c = 0, s = 1 and C = 1, so the rows are (0, -1, 0), (1, 0, 0), (0, 0, 1) and x
    // turns to y.
    const double c = std::cos(angle), s = std::sin(angle), C = 1 - c;
    const double rows[3][3] = {{x * x * C + c, x * y * C - z * s, x * z * C + y * s},
                               {y * x * C + z * s, y * y * C + c, y * z * C - x * s},
                               {z * x * C - y * s, z * y * C + x * s, z * z * C + c}};
    for (int i = 0; i < 16; i++) R[i] = 0;
    // The table is written by rows but stored by columns: rows[1][0] goes to R[1] and rows[0][1]
    // to R[4]. The translation and the bottom row keep the zeros set above.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) R[4 * j + i] = rows[i][j];
    R[15] = 1;
}

// column-order product, written out
void product(double out[16], const double A[16], const double B[16]) {
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            // The sum builds up in out itself, so out must be a different array from A and B;
            // otherwise entries still needed as factors would be cleared.
            out[4 * j + i] = 0;
            for (int k = 0; k < 4; k++) out[4 * j + i] += A[4 * k + i] * B[4 * j + k];
        }
}

const double identity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const double identity4[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct TurnCase {
    const char* what;
    void (*turn)(double*, double);
    double angle;
    double expected[9];
};
const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
// The sign of the sine differs between the turns: above the diagonal u has plus sine at index 1,
// while l and h have minus sine at indices 2 and 5. Swapping a sign would still give a proper
// rotation with determinant 1, so the determinant check alone would miss it.
const TurnCase turn_cases[] = {
    {"u of 0 is the identity", mat3x3u, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {"l of 0 is the identity", mat3x3l, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {"h of 0 is the identity", mat3x3h, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {"u of a right angle", mat3x3u, M_PI / 2, {0, 1, 0, -1, 0, 0, 0, 0, 1}},
    {"u of 30 degrees", mat3x3u, M_PI / 6, {c30, s30, 0, -s30, c30, 0, 0, 0, 1}},
    {"l of 30 degrees", mat3x3l, M_PI / 6, {c30, 0, -s30, 0, 1, 0, s30, 0, c30}},
    {"h of 30 degrees", mat3x3h, M_PI / 6, {1, 0, 0, 0, c30, -s30, 0, s30, c30}},
};

TEST(Matrices, TurtleTurnsHaveTheirKnownRows) {
    for (const TurnCase& c : turn_cases) {
        double M[9];
        c.turn(M, c.angle);
        expect_matrix(M, c.expected, 9, c.what);
        EXPECT_NEAR(mat3x3det(M), 1.0, 1e-12) << c.what;
    }
}

TEST(Matrices, ProductsAcceptTheirOutputAsAnInput) {
    double A[9], B[9], expected[9];
    mat3x3u(A, 0.3);
    mat3x3u(B, 0.4);
    mat3x3u(expected, 0.7);  // turns about one axis add up
    // The output is also the left factor. A product that stored entries straight into A would read
    // back values it had already replaced, so the result has to be gathered elsewhere first.
    mat3X3mult(A, A, B);
    expect_matrix(A, expected, 9, "A = A B");
    const double M[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    double C[9];
    mat3x3copy(C, M);
    mat3X3mult(C, C, C);
    // M times M by hand: the first entry is 1*1 + 2*4 + 3*7 = 30 and the last is 7*3 + 8*6 + 10*10
    // = 169.
    const double squared[9] = {30, 36, 45, 66, 81, 102, 109, 134, 169};
    expect_matrix(C, squared, 9, "C = C C");
}

struct InverseCase {
    const char* what;
    double M[9];
    double determinant;
    double inverse[9];
};
// Determinants by first-row expansion: the general case gives 1*(0 - 24) - 2*(0 - 20) + 3*(0 - 5)
// = 1. The last case swaps x and y, so it is its own inverse and its determinant is -1.
const InverseCase inverse_cases[] = {
    {"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {"diagonal", {2, 0, 0, 0, 4, 0, 0, 0, 8}, 64, {0.5, 0, 0, 0, 0.25, 0, 0, 0, 0.125}},
    {"general", {1, 2, 3, 0, 1, 4, 5, 6, 0}, 1, {-24, 18, 5, 20, -15, -4, -5, 4, 1}},
    {"first-row expansion sign", {0, 1, 0, 1, 0, 0, 0, 0, 1}, -1, {0, 1, 0, 1, 0, 0, 0, 0, 1}},
};

TEST(Matrices, DeterminantsAndInverses) {
    for (const InverseCase& c : inverse_cases) {
        double M[9];
        mat3x3copy(M, c.M);
        // The determinant has to be taken before the inversion, which overwrites M; for the
        // diagonal case it would otherwise be 1/64 instead of 64. The untouched c.M serves as the
        // second factor further down.
        EXPECT_DOUBLE_EQ(mat3x3det(M), c.determinant) << c.what;
        EXPECT_TRUE(mat3X3inv(M)) << c.what;
        expect_matrix(M, c.inverse, 9, c.what);
        double back[9];
        mat3X3mult(back, M, c.M);
        expect_matrix(back, identity3, 9, std::string(c.what) + ": inverse times matrix");
    }
}

TEST(Matrices, ASingularMatrixIsReportedAndLeftAsItWas) {
    // Row two is twice row one, so the determinant is 1*(4 - 6) - 2*(2 - 0) + 3*(2 - 0) = 0. With
    // such small integers the arithmetic is exact and the zero is not blurred by rounding.
    double M[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1};
    const double original[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1};
    bool inverted = true;
    EXPECT_EQ(printed([&] { inverted = mat3X3inv(M); }), "\n *** Determinant is zero! ***\n\n");
    EXPECT_FALSE(inverted);
    expect_matrix(M, original, 9, "unchanged", 0);
}

TEST(Matrices, PrintersWriteRowByRow) {
    const double M3[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9.5};
    EXPECT_EQ(printed([&] { mat3X3print(M3); }),
              "1.000000 2.000000 3.000000 \n4.000000 5.000000 6.000000 \n7.000000 8.000000 9.500000 \n\n");
    double M4[16];
    for (int i = 0; i < 16; i++) M4[i] = i;  // column order: row 0 reads 0, 4, 8, 12
    const std::string rows = "0.0000 4.0000 8.0000 12.0000 \n1.0000 5.0000 9.0000 13.0000 \n"
                             "2.0000 6.0000 10.0000 14.0000 \n3.0000 7.0000 11.0000 15.0000 \n\n";
    EXPECT_EQ(printed([&] { mat4x4print(M4); }), rows);
    EXPECT_EQ(printed([&] { mat4x4print_stdout(M4); }), rows);
}

TEST(Matrices, TransposeAndRotationInverseKeepTheTranslation) {
    double M[16], T[16];
    for (int i = 0; i < 16; i++) M[i] = i;
    MatrixTranspose(T, M);
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) EXPECT_EQ(T[4 * j + i], M[4 * i + j]);
    // Transposing in place needs a pair of entries exchanged together, as a plain copy would
    // overwrite one before it is read. Done on the transpose, it must lead back to M.
    MatrixTranspose(T, T);
    expect_matrix(T, M, 16, "transpose in place, twice", 0);

    double R[16], inverse[16], check[16];
    rotation(R, 0.7, 0, 0.6, 0.8);
    R[12] = 5, R[13] = 6, R[14] = 7;
    copy_rotation_matrix(inverse, R);
    invert_rotation_matrix(inverse);
    // The inversion covers the rotation part and leaves 5, 6, 7 where they were, so the result is
    // not the inverse of the whole transform when there is a translation.
    EXPECT_EQ(inverse[12], 5);
    EXPECT_EQ(inverse[13], 6);
    EXPECT_EQ(inverse[14], 7);
    EXPECT_EQ(inverse[15], 1);
    // With the translations left in, the last column of the product would be the turned (5, 6, 7)
    // plus (5, 6, 7) and not zero, so they are cleared before comparing with the identity.
    inverse[12] = inverse[13] = inverse[14] = R[12] = R[13] = R[14] = 0;
    product(check, inverse, R);
    expect_matrix(check, identity4, 16, "inverse rotation");
}

TEST(Matrices, OrientationMatrixHasTheAxesInItsColumns) {
    const double a[3] = {0, 1, 0}, b[3] = {0, 0, 1};
    double M[16];
    // Filling with 9 shows up an entry the routine fails to write, including the zeros of the last
    // row and column.
    for (double& m : M) m = 9;
    get_orientation_matrix(M, a, b);
    const double expected[16] = {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    expect_matrix(M, expected, 16, "columns a, b, a x b", 0);
}

TEST(Matrices, MultMatrixComposesRotationsAndTranslations) {
    double A[16], B[16], expected[16];
    rotation(A, M_PI / 2, 0, 0, 1);
    rotation(B, M_PI / 2, 1, 0, 0);
    product(expected, A, B);
    multMatrix(A, B);
    expect_matrix(A, expected, 16, "Rz Rx");
    const double x[3] = {0, 0, 1};
    double y[3];
    transform_point(y, A, x);  // Rx takes z to -y, Rz takes -y to x
    expect_vector(y, 1, 0, 0, "z goes to x");

    double T[16], S[16];
    copy_rotation_matrix(T, identity4);
    T[12] = 1, T[13] = 2, T[14] = 3;
    copy_rotation_matrix(S, identity4);
    S[0] = S[5] = S[10] = 2;
    multMatrix(T, S);  // scale first, then translate
    const double p[3] = {1, 1, 1};
    transform_point(y, T, p);
    // (1, 1, 1) doubles to (2, 2, 2) and then moves by (1, 2, 3). In the other order the
    // translation would be doubled too, giving (4, 6, 8).
    expect_vector(y, 3, 4, 5, "translate after scale");
}

TEST(Matrices, SmoothInterpolationReorthonormalises) {
    double A[16], B[16], out[16], expected[16];
    copy_rotation_matrix(A, identity4);
    rotation(B, M_PI / 2, 0, 0, 1);
    B[12] = 4;  // the translation is dropped
    interpolateRotationSmooth(out, A, B, 0.5);
    // A plain average of the two matrices would have (0.5, 0.5, 0) as its first column, of length
    // 0.707. The expected 45 degree turn has that column at unit length, (0.707, 0.707, 0).
    rotation(expected, M_PI / 4, 0, 0, 1);
    expect_matrix(out, expected, 16, "halfway between 0 and 90 degrees");
    interpolateRotationSmooth(out, A, B, 1.0);
    B[12] = 0;
    expect_matrix(out, B, 16, "t = 1 gives B");
}

struct UniformCase {
    const char* what;
    double axis[3];     // of the relative rotation B A^T
    double angle;       // its angle
    double t;
    double returned;    // the angle the call returns
    double turned;      // the angle out is turned from A
};
// a half turn has no preferred sense, so either sense of its axis is right
const UniformCase uniform_cases[] = {
    {"same rotation: smooth path, 0", {0, 0, 1}, 0, 0.5, 0, 0},
    {"quarter turn about z, halfway", {0, 0, 1}, M_PI / 2, 0.5, M_PI / 2, M_PI / 4},
    {"oblique axis, a third of the way", {0.48, 0.6, 0.64}, 2.0, 1.0 / 3, 2.0, 2.0 / 3},
    {"the whole way", {0, 0.6, 0.8}, 1.2, 1.0, 1.2, 1.2},
    {"t near 0 takes the smooth path", {1, 0, 0}, 1.0, 1e-6, 0, 1e-6},
    {"half turn, halfway", {0, 0.6, 0.8}, M_PI, 0.5, M_PI, M_PI / 2},
    {"half turn, the whole way", {1, 0, 0}, M_PI, 1.0, M_PI, M_PI},
};

TEST(Matrices, UniformInterpolationTurnsAtConstantSpeed) {
    double A[16];
    rotation(A, 0.5, 0.6, 0.8, 0);  // an arbitrary start
    for (const UniformCase& c : uniform_cases) {
        double D[16], B[16], out[16];
        rotation(D, c.angle, c.axis[0], c.axis[1], c.axis[2]);
        // B is D after A, and the transpose of A is its inverse, so B A^T is D: the relative turn
        // has exactly the axis and angle of the case.
        product(B, D, A);
        const double angle = interpolateRotationUniform(out, A, B, c.t);
        EXPECT_NEAR(angle, c.returned, 1e-6) << c.what;
        double best = INFINITY;
        for (double sense : {1.0, -1.0}) {
            // The opposite sense is tried for a half turn alone, where +90 and -90 degrees are
            // equally good halfway points. The exact comparison works because those cases store
            // M_PI itself.
            if (sense < 0 && c.angle != M_PI) continue;
            double R[16], expected[16], error = 0;
            rotation(R, sense * c.turned, c.axis[0], c.axis[1], c.axis[2]);
            product(expected, R, A);
            for (int i = 0; i < 16; i++) error = std::max(error, std::fabs(out[i] - expected[i]));
            best = std::min(best, error);
        }
        EXPECT_LT(best, 1e-6) << c.what;
    }
}

TEST(Matrices, PlaneThroughThreePoints) {
    const double points[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    vector4 plane;
    get_plane(plane, points);
    EXPECT_EQ(plane.x, 0);
    EXPECT_EQ(plane.y, 0);
    EXPECT_EQ(plane.z, 1);
    EXPECT_EQ(plane.w, 0);
    const double above[3] = {0, 0, 2}, below[3] = {0, 0, -2};
    EXPECT_TRUE(above_plane(plane, above));
    EXPECT_FALSE(above_plane(plane, below));

    // Here q - p = (3, -2, -4) and r - p = (-3, 3, -2), so the normal is (16, 18, 3) and w is -61.
    // The normal is not scaled to length 1, so plugging in a point gives a multiple of its
    // distance.
    const double p[3] = {1, 2, 3}, q[3] = {4, 0, -1}, r[3] = {-2, 5, 1};
    get_plane(plane, p, q, r);
    double u[3], v[3], n[3];
    sub_vector(u, q, p);
    sub_vector(v, r, p);
    cross(n, u, v);
    expect_vector(&plane.x, n[0], n[1], n[2], "normal is (q - p) x (r - p)");
    for (const double* point : {p, q, r})
        EXPECT_NEAR(plane.x * point[0] + plane.y * point[1] + plane.z * point[2] + plane.w, 0, 1e-12);
}

TEST(Matrices, SphereThroughFourPoints) {
    const double points[4][3] = {{2, 2, 3}, {1, 3, 3}, {1, 2, 4}, {1 - 0.6, 2 - 0.8, 3}};
    double centre[3], radius = 0;
    EXPECT_TRUE(get_sphere(centre, radius, points));
    expect_vector(centre, 1, 2, 3, "centre");
    EXPECT_NEAR(radius, 1, 1e-12);

    // The corners of a square lie on one circle, and a whole family of spheres passes through it.
    // No single answer exists, so the call must return false and leave centre and radius alone.
    const double coplanar[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    double untouched[3] = {7, 8, 9};
    radius = 5;
    bool found = true;
    EXPECT_EQ(printed([&] { found = get_sphere(untouched, radius, coplanar); }),
              "\n *** Determinant is zero! ***\n\n");
    EXPECT_FALSE(found);
    expect_vector(untouched, 7, 8, 9, "no sphere through coplanar points", 0);
    EXPECT_EQ(radius, 5);
}

TEST(Matrices, OneBasedArraysHoldTheirWholeRange) {
    // The ranges include a single element, a negative lower bound and the empty range 3 to 2, for
    // which the allocators must still return a pointer that can be freed.
    const int ranges[][2] = {{1, 3}, {0, 0}, {-2, 4}, {5, 9}, {3, 2}};
    for (const auto& range : ranges) {
        const int lo = range[0], hi = range[1];
        double* v = NumRec_vector(lo, hi);
        int* iv = iNumRec_vector(lo, hi);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(iv, nullptr);
        for (int i = lo; i <= hi; i++) v[i] = i, iv[i] = -i;  // the sanitizer catches a short block
        for (int i = lo; i <= hi; i++) EXPECT_EQ(v[i] + iv[i], 0);
        free_NumRec_vector(v, lo, hi);
        free_iNumRec_vector(iv, lo, hi);

        double** m = NumRec_matrix(lo, hi, lo - 1, hi + 1);
        ASSERT_NE(m, nullptr);
        for (int i = lo; i <= hi; i++)
            for (int j = lo - 1; j <= hi + 1; j++) m[i][j] = 100 * i + j;
        for (int i = lo; i <= hi; i++)
            for (int j = lo - 1; j <= hi + 1; j++) EXPECT_EQ(m[i][j], 100 * i + j);
        if (hi > lo) {
            EXPECT_GT(&m[lo + 1][lo - 1], &m[lo][hi + 1]);  // rows follow one another in one block
        }
        free_NumRec_matrix(m, lo, hi, lo - 1, hi + 1);
    }
}

// a 1-based n x n matrix filled from rows
double** numrec_from(const double* rows, int n) {
    // The caller owns the matrix and has to free it with the same bounds, 1 to n both ways.
    double** a = NumRec_matrix(1, n, 1, n);
    for (int i = 1; i <= n; i++)
        for (int j = 1; j <= n; j++) a[i][j] = rows[n * (i - 1) + j - 1];
    return a;
}

// The rows are packed n to a line, so a 3x3 case fills the first 9 of the 16 slots and entry (2,
// 1) is rows[3].
struct JacobiCase {
    const char* what;
    int n;
    double rows[16];
};
// The second case has eigenvalues 1, 3 and 3. Eigenvectors of a repeated value are not unique, so
// the test checks their properties and not particular vectors.
const JacobiCase jacobi_cases[] = {
    {"already diagonal", 3, {3, 0, 0, 0, 1, 0, 0, 0, 2}},
    {"repeated eigenvalue", 3, {2, 1, 0, 1, 2, 0, 0, 0, 3}},
    {"full 3x3", 3, {4, -2, 1, -2, 5, 3, 1, 3, -1}},
    {"full 4x4", 4, {4, 1, -2, 2, 1, 2, 0, 1, -2, 0, 3, -2, 2, 1, -2, -1}},
};

TEST(Matrices, JacobiDiagonalisesSymmetricMatrices) {
    for (const JacobiCase& c : jacobi_cases) {
        const int n = c.n;
        double** a = numrec_from(c.rows, n);
        double** v = NumRec_matrix(1, n, 1, n);
        double* d = NumRec_vector(1, n);
        int nrot = -1;
        ASSERT_TRUE(jacobi(a, n, d, v, nrot)) << c.what;
        EXPECT_GE(nrot, 0) << c.what;
        double trace = 0, sum = 0;
        for (int k = 1; k <= n; k++) {
            trace += c.rows[(n + 1) * (k - 1)];
            sum += d[k];
            for (int i = 1; i <= n; i++) {  // A v_k = d_k v_k
                double Av = 0;
                // The product uses the original rows, because jacobi works on a and may leave it
                // changed. Eigenvector k is column k of v.
                for (int j = 1; j <= n; j++) Av += c.rows[n * (i - 1) + j - 1] * v[j][k];
                EXPECT_NEAR(Av, d[k] * v[i][k], 1e-10) << c.what << ", eigenvector " << k;
            }
            for (int l = 1; l <= n; l++) {  // orthonormal columns
                double vv = 0;
                for (int i = 1; i <= n; i++) vv += v[i][k] * v[i][l];
                EXPECT_NEAR(vv, k == l ? 1 : 0, 1e-10) << c.what;
            }
        }
        EXPECT_NEAR(trace, sum, 1e-10) << c.what;
        free_NumRec_vector(d, 1, n);
        free_NumRec_matrix(v, 1, n, 1, n);
        free_NumRec_matrix(a, 1, n, 1, n);
    }
}

TEST(Matrices, JacobiGivesUpOnAMatrixThatCannotConverge) {
    // NaN is unequal to everything, zero included, so no amount of turning can make the
    // off-diagonal part vanish and the routine has to stop by itself.
    const double rows[9] = {1, NAN, 0, NAN, 1, 0, 0, 0, 1};
    double** a = numrec_from(rows, 3);
    double** v = NumRec_matrix(1, 3, 1, 3);
    double* d = NumRec_vector(1, 3);
    int nrot = 0;
    EXPECT_FALSE(jacobi(a, 3, d, v, nrot));
    free_NumRec_vector(d, 1, 3);
    free_NumRec_matrix(v, 1, 3, 1, 3);
    free_NumRec_matrix(a, 1, 3, 1, 3);
}

class PrincipalAxesTest : public testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStdout();
        allocate_beads(100, 1);
        testing::internal::GetCapturedStdout();
    }
    // Sets the global bead count and coordinates, which outlast a test; each test therefore calls
    // this before align_to_axes_aux.
    static void set_beads(int n, const std::function<void(int, double*)>& place) {
        number_of_beads = n;
        for (int i = 0; i < n; i++) place(i, location[i]);
    }
};

TEST_F(PrincipalAxesTest, BeadsOnALineRankEqualEigenvaluesByIndex) {
    // The beads sit at x = -2 to 2, so the moments about y and z are both 4 + 1 + 0 + 1 + 4 = 10
    // and the one about x is 0. The tie goes to y first, and 10 / 0 gives the infinite ratio.
    set_beads(5, [](int i, double* p) { set_vector(p, i - 2.0, 0, 0); });
    double ax1[3], ax2[3];
    const double ratio = align_to_axes_aux(ax1, ax2);
    expect_vector(ax1, 0, 1, 0, "first axis");
    expect_vector(ax2, 0, 0, 1, "second axis");
    EXPECT_EQ(ratio, std::numeric_limits<double>::infinity());
}

TEST_F(PrincipalAxesTest, AxesOfATiltedCrossAboutItsCentre) {
    // beads at centre ± a u, ± b v, ± c w with a > b > c: the largest moment is about w, the middle about v
    const double u[3] = {0.6, 0.8, 0}, v[3] = {-0.8, 0.6, 0}, w[3] = {0, 0, 1};
    const double centre[3] = {10, -5, 3}, a = 3, b = 2, c = 1;
    const double* axes[3] = {u, v, w};
    const double spans[3] = {a, b, c};
    set_beads(8, [&](int i, double* p) {
        if (i >= 6) {  // two far beads outside the range asked for
            set_vector(p, 100, 200, 300);
            return;
        }
        double offset[3];
        // Beads come in pairs: 0 and 1 at plus and minus 3 u, 2 and 3 at 2 v, 4 and 5 at 1 w.
        mult_vector(offset, axes[i / 2], i % 2 ? -spans[i / 2] : spans[i / 2]);
        add_vector(p, centre, offset);
    });
    double ax1[3], ax2[3];
    const double ratio = align_to_axes_aux(ax1, ax2, 0, 5, centre);
    // An eigenvector may point either way along its line, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::fabs(dot(ax1, w)), 1, 1e-12);
    EXPECT_NEAR(std::fabs(dot(ax2, v)), 1, 1e-12);
    // Largest moment over smallest: (9 + 4) / (4 + 1) = 2.6. The factor 2 from each pair of beads
    // cancels.
    EXPECT_NEAR(ratio, (a * a + b * b) / (b * b + c * c), 1e-12);

    number_of_beads = 6;  // a range past the beads in use stops at the last one
    const double clamped = align_to_axes_aux(ax1, ax2, -3, 1000, centre);
    EXPECT_NEAR(clamped, ratio, 1e-12);
}

TEST_F(PrincipalAxesTest, AFailedDiagonalisationComplainsAndKeepsTheAxes) {
    // The NaN in bead 1 spreads into the moments, so the diagonalisation fails. The returned ratio
    // is then 1, which differs from the 0 it starts with here.
    set_beads(3, [](int i, double* p) { set_vector(p, i, i == 1 ? NAN : 0, 1); });
    double ax1[3] = {7, 7, 7}, ax2[3] = {8, 8, 8};
    double ratio = 0;
    const std::string out = printed([&] { ratio = align_to_axes_aux(ax1, ax2); });
    EXPECT_NE(out.find("align failed for some reason"), std::string::npos) << out;
    EXPECT_EQ(ratio, 1);
    expect_vector(ax1, 7, 7, 7, "ax1 unchanged", 0);
    expect_vector(ax2, 8, 8, 8, "ax2 unchanged", 0);
}

}  // namespace
