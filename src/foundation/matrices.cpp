// matrices.cpp — 3x3 and 4x4 matrix routines, planes and spheres through points, and the principal
// axes of the beads by Jacobi rotations.
#include "foundation/matrices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"

// ---- 3x3 matrices

void mat3x3copy(double dst[9], const double src[9]) { std::memmove(dst, src, 9 * sizeof(double)); }

void mat3x3zero(double M[9]) {
    for (int i = 0; i < 9; i++) M[i] = 0.0;
}

void mat3x3unit(double M[9]) {
    mat3x3zero(M);
    M[0] = M[4] = M[8] = 1.0;
}

// As the left factor of mat3X3mult this replaces row 0 by c·row 0 + s·row 1 and row 1 by c·row 1 −
// s·row 0, and leaves row 2 alone. A quarter turn gives (0, 1, 0), (−1, 0, 0), (0, 0, 1), so the
// old row 1 becomes row 0.
void mat3x3u(double M[9], double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    M[0] = c, M[1] = s, M[2] = 0;
    M[3] = -s, M[4] = c, M[5] = 0;
    M[6] = 0, M[7] = 0, M[8] = 1;
}

void mat3x3l(double M[9], double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    M[0] = c, M[1] = 0, M[2] = -s;
    M[3] = 0, M[4] = 1, M[5] = 0;
    M[6] = s, M[7] = 0, M[8] = c;
}

// The minus sign stands above the diagonal here and in mat3x3l but below it in mat3x3u; changing
// one of them reverses the sense of that turn alone.
void mat3x3h(double M[9], double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    M[0] = 1, M[1] = 0, M[2] = 0;
    M[3] = 0, M[4] = c, M[5] = -s;
    M[6] = 0, M[7] = s, M[8] = c;
}

void mat3X3mult(double C[9], const double A[9], const double B[9]) {
    double product[9];  // C may alias A or B
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            product[3 * i + j] = A[3 * i] * B[j] + A[3 * i + 1] * B[3 + j] + A[3 * i + 2] * B[6 + j];
    mat3x3copy(C, product);
}

double mat3x3det(const double M[9]) {
    return M[0] * (M[4] * M[8] - M[5] * M[7]) - M[1] * (M[3] * M[8] - M[5] * M[6]) +
           M[2] * (M[3] * M[7] - M[4] * M[6]);
}

// Each entry is the cofactor of the mirrored position over det, so the index pairs look transposed
// on purpose. For diag(2, 4, 5) det is 40 and inverse[0] is 20 / 40 = 0.5. The entries are
// collected apart because each of them still reads the old M.
bool mat3X3inv(double M[9]) {
    const double det = mat3x3det(M);
    if (det == 0.0) {
        output_it("\n *** Determinant is zero! ***\n\n");
        return false;
    }
    double inverse[9];
    inverse[0] = (M[4] * M[8] - M[5] * M[7]) / det;
    inverse[1] = (M[2] * M[7] - M[1] * M[8]) / det;
    inverse[2] = (M[1] * M[5] - M[2] * M[4]) / det;
    inverse[3] = (M[5] * M[6] - M[3] * M[8]) / det;
    inverse[4] = (M[0] * M[8] - M[2] * M[6]) / det;
    inverse[5] = (M[2] * M[3] - M[0] * M[5]) / det;
    inverse[6] = (M[3] * M[7] - M[4] * M[6]) / det;
    inverse[7] = (M[1] * M[6] - M[0] * M[7]) / det;
    inverse[8] = (M[0] * M[4] - M[1] * M[3]) / det;
    mat3x3copy(M, inverse);
    return true;
}

void mat3X3print(const double M[9]) {
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) std::printf("%f ", M[3 * i + j]);
        std::printf("\n");
    }
    std::printf("\n");
}

// ---- 4x4 matrices

void MatrixTranspose(double out[16], const double in[16]) {
    double transposed[16];  // out may be in
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) transposed[4 * j + i] = in[4 * i + j];
    std::memcpy(out, transposed, sizeof transposed);
}

void copy_rotation_matrix(double dst[16], const double src[16]) { std::memmove(dst, src, 16 * sizeof(double)); }

// The transpose is the inverse only while the block's columns are unit length and perpendicular; a
// scaled block would come out wrong. Calling it twice restores M.
void invert_rotation_matrix(double M[16]) {
    std::swap(M[1], M[4]);
    std::swap(M[2], M[8]);
    std::swap(M[6], M[9]);
}

// Nothing is normalised here: a and b must already be unit and perpendicular for M to be a
// rotation. Parallel a and b leave the third column zero.
void get_orientation_matrix(double M[16], const double a[3], const double b[3]) {
    double c[3];
    cross(c, a, b);
    for (int i = 0; i < 3; i++) {
        M[i] = a[i];
        M[4 + i] = b[i];
        M[8 + i] = c[i];
        M[12 + i] = 0.0;
    }
    M[3] = M[7] = M[11] = 0.0;
    M[15] = 1.0;
}

// out = A B in column order; out may alias either
void mat4x4mult(double out[16], const double A[16], const double B[16]) {
    double product[16];
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++) {
            double sum = 0.0;
            // Column j of the product is A applied to column j of B, so the right factor acts
            // first on a vector.
            for (int k = 0; k < 4; k++) sum += A[4 * k + i] * B[4 * j + k];
            product[4 * j + i] = sum;
        }
    std::memcpy(out, product, sizeof product);
}

namespace {

// the rotation by angle (radians) about axis, built as the graphics library's rotation call builds it:
// the axis is normalised first, and a zero axis gives the identity
void rotation_about_axis(double R[16], double angle, const double axis[3]) {
    for (int i = 0; i < 16; i++) R[i] = (i % 5 == 0) ? 1.0 : 0.0;
    const double length = magnitude(axis);
    // The negated comparison also catches a NaN length, which a plain test for <= 0 would let
    // through; R then stays the identity set above.
    if (!(length > 0.0) || !std::isfinite(length)) return;
    const double x = axis[0] / length, y = axis[1] / length, z = axis[2] / length;
    const double c = std::cos(angle), s = std::sin(angle), C = 1.0 - c;
    // Rodrigues' formula written out by columns. For a quarter turn about (0, 0, 1), c = 0, s = 1
    // and C = 1 give R[0] = 0, R[1] = 1 and R[4] = −1, which takes the x axis to the y axis.
    R[0] = x * x * C + c, R[4] = x * y * C - z * s, R[8] = x * z * C + y * s;
    R[1] = y * x * C + z * s, R[5] = y * y * C + c, R[9] = y * z * C - x * s;
    R[2] = x * z * C - y * s, R[6] = y * z * C + x * s, R[10] = z * z * C + c;
}

// the axis of the rotation in the upper 3x3 block of D; near a half turn the antisymmetric part
// vanishes and the axis is read from the symmetric part, D ≈ 2 n nᵀ − I
void rotation_axis(double axis[3], const double D[16]) {
    set_vector(axis, D[6] - D[9], D[8] - D[2], D[1] - D[4]);
    // The vector just set is the axis times 2 sin(angle). The caller has already turned away
    // angles below about 0.01, so a tiny length here means an angle close to a half turn, not to
    // zero.
    if (magnitude(axis) > 1e-6) return;
    const double diagonal[3] = {D[0], D[5], D[10]};
    int k = 0;
    for (int i = 1; i < 3; i++)
        if (diagonal[i] > diagonal[k]) k = i;
    // Taking the largest diagonal entry keeps the division below away from small numbers. For a
    // half turn about (0.6, 0.8, 0) the diagonal is (−0.28, 0.28, −1), so k = 1, nk = 0.8 and
    // axis[0] = 1.92 / 3.2 = 0.6. The max keeps rounding from handing sqrt a negative number.
    const double nk = std::sqrt(std::max(0.0, (diagonal[k] + 1.0) * 0.5));
    if (nk == 0.0) return;
    for (int j = 0; j < 3; j++)
        axis[j] = (j == k) ? nk : (D[4 * k + j] + D[4 * j + k]) / (4.0 * nk);
}

}  // namespace

// A is read and written at once, which works because mat4x4mult finishes its product in a local
// array first.
void multMatrix(double A[16], const double B[16]) { mat4x4mult(A, A, B); }

// The angular speed is not constant: for a quarter turn at t = 0.25 the blended column (0.75,
// 0.25, 0) stands at 18.4 degrees, not 22.5. The blended columns must not be zero or parallel,
// since the cross product then has no direction. A and B are read before out is written, so out
// may be either.
void interpolateRotationSmooth(double out[16], const double A[16], const double B[16], double t) {
    double x[3], y[3], z[3];
    for (int i = 0; i < 3; i++) {
        x[i] = (1.0 - t) * A[i] + t * B[i];
        y[i] = (1.0 - t) * A[4 + i] + t * B[4 + i];
    }
    cross(z, x, y);
    normalize_vector(z, z);
    cross(y, z, x);
    normalize_vector(y, y);
    // y and z are unit and perpendicular by now, so x needs no normalising.
    cross(x, y, z);
    for (int i = 0; i < 3; i++) {
        out[i] = x[i];
        out[4 + i] = y[i];
        out[8 + i] = z[i];
        out[12 + i] = 0.0;
    }
    out[3] = out[7] = out[11] = 0.0;
    out[15] = 1.0;
}

double interpolateRotationUniform(double out[16], const double A[16], const double B[16], double t) {
    if (t < 1e-5) {
        interpolateRotationSmooth(out, A, B, t);
        return 0.0;
    }
    double T[16], D[16];
    copy_rotation_matrix(T, A);
    invert_rotation_matrix(T);
    mat4x4mult(D, B, T);
    // The trace of a rotation is 1 + 2 cos(angle); a quarter turn has trace 1, hence c = 0. D is B
    // times the inverse of A, so D applied after A gives B.
    double c = (D[0] + D[5] + D[10] - 1.0) * 0.5;
    // Below about 0.01 radians the axis is poorly determined and the smooth form is close enough.
    // This branch also takes a c that rounding pushed above 1, which acos could not.
    if (c > 0.99995) {
        interpolateRotationSmooth(out, A, B, t);
        return 0.0;
    }
    if (c < -1.0) c = -1.0;  // rounding past a half turn would make acos NaN
    const double angle = std::acos(c);
    double axis[3], R[16];
    rotation_axis(axis, D);
    rotation_about_axis(R, t * angle, axis);
    // R goes on the left because D was formed on the left of A; with t = 1 the result is B again.
    mat4x4mult(out, R, A);
    return angle;
}

void mat4x4print(const double M[16]) {
    char line[200];
    for (int i = 0; i < 4; i++) {
        snprintf(line, sizeof line, "%.4f %.4f %.4f %.4f \n", M[i], M[4 + i], M[8 + i], M[12 + i]);
        output_it(line);
    }
    output_it("\n");
}

void mat4x4print_stdout(const double M[16]) {
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) std::printf("%.4f ", M[4 * j + i]);
        std::printf("\n");
    }
    std::printf("\n");
    std::fflush(stdout);
}

// ---- points, planes and spheres

void get_plane(vector4& plane, const double p[3], const double q[3], const double r[3]) {
    const double* points[3] = {p, q, r};
    double P[9];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) P[3 * i + j] = points[i][j];
    double coefficient[3];
    for (int column = 0; column < 3; column++) {
        double Q[9];
        // A fresh copy for each column, since the ones written for the previous coefficient must
        // not remain.
        mat3x3copy(Q, P);
        Q[column] = Q[3 + column] = Q[6 + column] = 1.0;
        coefficient[column] = mat3x3det(Q);
    }
    // For (0, 0, 1), (1, 0, 1), (0, 1, 1) the coefficients are 0, 0, 1 and det P is 1, giving the
    // plane z − 1 = 0. Collinear points give four zeros.
    set_vector4(plane, coefficient[0], coefficient[1], coefficient[2], -mat3x3det(P));
}

void get_plane(vector4& plane, const double points[3][3]) { get_plane(plane, points[0], points[1], points[2]); }

bool get_sphere(double centre[3], double& radius, const double points[4][3]) {
    double M[9], h[3];
    const double p0_squared = magnitude_SQ(points[0]);
    for (int i = 1; i <= 3; i++) {
        for (int j = 0; j < 3; j++) M[3 * (i - 1) + j] = points[i][j] - points[0][j];
        // Equal distance from the centre to points 0 and i reduces to the linear row (pi −
        // p0)·centre = (|pi|² − |p0|²) / 2. With the origin and 2 along each axis, M is twice the
        // identity, h is (2, 2, 2) and the centre (1, 1, 1).
        h[i - 1] = 0.5 * (magnitude_SQ(points[i]) - p0_squared);
    }
    // coplanar points have no sphere; going on with the uninverted matrix would give a made-up one
    if (!mat3X3inv(M)) return false;
    for (int i = 0; i < 3; i++) centre[i] = M[3 * i] * h[0] + M[3 * i + 1] * h[1] + M[3 * i + 2] * h[2];
    radius = distanceBetween(centre, points[0]);
    return true;
}

// ---- 1-based arrays
//
// Each block starts at index min(low, 0), so the returned base pointer always points into the block
// (the offset pointer of the classic scheme would point before it for low > 1).

namespace {

// first index a block for low..high holds, and its element count (an empty range still holds low)
long block_start(int low) { return low < 0 ? low : 0; }
// For 1..3 the block starts at 0 and holds 4 elements, the first one spare; for −2..2 it starts at
// −2 and holds 5.
size_t block_count(int low, int high) {
    return static_cast<size_t>(std::max<long>(high, low) - block_start(low) + 1);
}

}  // namespace

// The elements start at zero. The release adds block_start(nl) back, so it must be given the same
// nl as here.
double* NumRec_vector(int nl, int nh) {
    double* block = static_cast<double*>(std::calloc(block_count(nl, nh), sizeof(double)));
    if (!block) {
        complain("zoik1");
        return nullptr;
    }
    return block - block_start(nl);
}

int* iNumRec_vector(int nl, int nh) {
    int* block = static_cast<int*>(std::calloc(block_count(nl, nh), sizeof(int)));
    if (!block) {
        complain("zoik2");
        return nullptr;
    }
    return block - block_start(nl);
}

double** NumRec_matrix(int nrl, int nrh, int ncl, int nch) {
    double** rows = static_cast<double**>(std::calloc(block_count(nrl, nrh), sizeof(double*)));
    if (!rows) {
        complain("zoik3");
        return nullptr;
    }
    rows -= block_start(nrl);
    const size_t width = block_count(ncl, nch);
    const long top = std::max(nrh, nrl);
    const size_t height = static_cast<size_t>(top - nrl + 1);
    double* data = static_cast<double*>(std::calloc(width * height, sizeof(double)));
    if (!data) {
        complain("zoik4");
        std::free(rows + block_start(nrl));
        return nullptr;
    }
    // For 1..3 by 1..3 the width is 4, so rows[2] is data + 4 and element [2][1] is data[5]. The
    // first row pointer is the only record of where data begins.
    for (long i = nrl; i <= top; i++) rows[i] = data + (i - nrl) * width - block_start(ncl);
    return rows;
}

void free_NumRec_vector(double* v, int nl, int) {
    if (v) std::free(v + block_start(nl));
}

void free_iNumRec_vector(int* v, int nl, int) {
    if (v) std::free(v + block_start(nl));
}

void free_NumRec_matrix(double** m, int nrl, int, int ncl, int) {
    if (!m) return;
    // The data go first, because their address is read from the row block freed next. The caller
    // must not have exchanged the first row pointer with another.
    std::free(m[nrl] + block_start(ncl));
    std::free(m + block_start(nrl));
}

// ---- eigenvalues and principal axes

namespace {

// With tau = s / (1 + c) this equals g' = c·g − s·h and h' = s·g + c·h, written as small
// corrections to the old values to lose less to rounding.
inline void rotate(double** a, int i, int j, int k, int l, double s, double tau) {
    const double g = a[i][j], h = a[k][l];
    a[i][j] = g - s * (h + g * tau);
    a[k][l] = h + s * (g - h * tau);
}

}  // namespace

bool jacobi(double** a, int n, double d[], double** v, int& nrot) {
    double* b = NumRec_vector(1, n);
    double* z = NumRec_vector(1, n);
    nrot = 0;
    if (!b || !z) {
        free_NumRec_vector(z, 1, n);
        free_NumRec_vector(b, 1, n);
        return false;
    }
    for (int p = 1; p <= n; p++) {
        for (int q = 1; q <= n; q++) v[p][q] = 0.0;
        v[p][p] = 1.0;
        b[p] = d[p] = a[p][p];
        z[p] = 0.0;
    }
    bool converged = false;
    for (int sweep = 1; sweep <= 50 && !converged; sweep++) {
        double sum = 0.0;
        for (int p = 1; p < n; p++)
            for (int q = p + 1; q <= n; q++) sum += std::fabs(a[p][q]);
        // The sum is exactly zero once every element above the diagonal has been cleared or has
        // underflowed; a diagonal matrix returns here in the first sweep with nrot 0.
        if (sum == 0.0) {
            converged = true;
            break;
        }
        // The first three sweeps rotate only the larger elements: with n = 3 and a sum of 9 the
        // threshold is 0.2. Later sweeps take every nonzero one.
        const double threshold = sweep < 4 ? 0.2 * sum / (static_cast<double>(n) * n) : 0.0;
        for (int p = 1; p < n; p++) {
            for (int q = p + 1; q <= n; q++) {
                const double g = 100.0 * std::fabs(a[p][q]);
                if (sweep > 4 && std::fabs(d[p]) + g == std::fabs(d[p]) && std::fabs(d[q]) + g == std::fabs(d[q])) {
                    a[p][q] = 0.0;
                } else if (std::fabs(a[p][q]) > threshold) {
                    double h = d[q] - d[p];
                    double t;
                    // t is the tangent of the smaller rotation angle. When h dwarfs the element,
                    // theta squared could overflow, so the limit a / h is used. For diagonal 2, 2
                    // and element 1, theta is 0 and t is 1, giving eigenvalues 1 and 3.
                    if (std::fabs(h) + g == std::fabs(h)) {
                        t = a[p][q] / h;
                    } else {
                        const double theta = 0.5 * h / a[p][q];
                        t = 1.0 / (std::fabs(theta) + std::sqrt(1.0 + theta * theta));
                        if (theta < 0.0) t = -t;
                    }
                    const double c = 1.0 / std::sqrt(1.0 + t * t), s = t * c, tau = s / (1.0 + c);
                    h = t * a[p][q];
                    z[p] -= h;
                    z[q] += h;
                    d[p] -= h;
                    d[q] += h;
                    a[p][q] = 0.0;
                    // The three ranges keep every index pair above the diagonal, the only part of
                    // a that is kept up to date; v is full and is rotated over all its rows.
                    for (int j = 1; j < p; j++) rotate(a, j, p, j, q, s, tau);
                    for (int j = p + 1; j < q; j++) rotate(a, p, j, j, q, s, tau);
                    for (int j = q + 1; j <= n; j++) rotate(a, p, j, q, j, s, tau);
                    for (int j = 1; j <= n; j++) rotate(v, j, p, j, q, s, tau);
                    ++nrot;
                }
            }
        }
        for (int p = 1; p <= n; p++) {
            // b carries the diagonal from sweep to sweep and takes the summed changes in one step,
            // so that rounding from the single updates of d does not build up.
            b[p] += z[p];
            d[p] = b[p];
            z[p] = 0.0;
        }
    }
    free_NumRec_vector(z, 1, n);
    free_NumRec_vector(b, 1, n);
    return converged;
}

void nrerror(const char* text) { complain(text); }

namespace {

// work storage of the principal axes, made on first use and kept for the run
double** tensor = nullptr;
double* eigenvalues = nullptr;
double** eigenvectors = nullptr;

}  // namespace

double principal_axes(const double (*points)[3], int count, const double centre[3], double ax1[3], double ax2[3]) {
    // Each block is tested by itself, so one that could not be had is asked for again on the next
    // call. The storage is shared by all calls, which therefore must not overlap.
    if (!tensor) tensor = NumRec_matrix(1, 3, 1, 3);
    if (!eigenvalues) eigenvalues = NumRec_vector(1, 3);
    if (!eigenvectors) eigenvectors = NumRec_matrix(1, 3, 1, 3);
    if (!tensor || !eigenvalues || !eigenvectors) return 1.0;  // the allocator has complained

    double xx = 0, yy = 0, zz = 0, xy = 0, xz = 0, yz = 0;
    for (int i = 0; i < count; i++) {
        double r[3];
        sub_vector(r, points[i], centre);
        xx += r[0] * r[0], yy += r[1] * r[1], zz += r[2] * r[2];
        xy += r[0] * r[1], xz += r[0] * r[2], yz += r[1] * r[2];
    }
    double** I = tensor;
    // The direction in which the points spread most gets the smallest value. Two points at ±1 on
    // the x axis give diag(0, 2, 2), so ax1 is the y axis and ax2 the z axis.
    I[1][1] = yy + zz, I[2][2] = zz + xx, I[3][3] = xx + yy;
    I[1][2] = I[2][1] = -xy;
    I[1][3] = I[3][1] = -xz;
    I[2][3] = I[3][2] = -yz;

    int nrot = 0;
    if (!jacobi(tensor, 3, eigenvalues, eigenvectors, nrot)) {
        complain("!align failed for some reason");
        return 1.0;
    }
    // largest first; equal values keep the lower index first
    int rank[3] = {1, 2, 3};
    std::stable_sort(rank, rank + 3, [](int i, int j) { return eigenvalues[i] > eigenvalues[j]; });
    for (int k = 0; k < 3; k++) {
        // Eigenvectors are columns, hence the varying first index; their sign is whatever the
        // rotations left.
        ax1[k] = eigenvectors[k + 1][rank[0]];
        ax2[k] = eigenvectors[k + 1][rank[1]];
    }
    return eigenvalues[rank[0]] / eigenvalues[rank[2]];
}
