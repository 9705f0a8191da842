// view_maths.cpp — the view's matrix arithmetic.
#include "render/view_maths.h"

#include <cmath>
#include <cstring>

// Builds the 4x4 view matrices in column order and carries points through them to window
// coordinates and back. The builders fill a whole matrix, several of them starting from the
// identity and overwriting only the entries that differ. Forward mapping applies model-view, then
// projection, then the divide by w and the viewport; backward mapping inverts the product of the
// two matrices and undoes those steps in reverse. No state is kept between calls.
void mat_identity(double m[16]) {
    for (int k = 0; k < 16; k++) m[k] = (k % 5 == 0) ? 1.0 : 0.0;
}

void mat_multiply(double out[16], const double a[16], const double b[16]) {
    // The product is gathered in r because turn passes rotL as both operand and result; writing
    // straight to out would overwrite entries still to be read.
    double r[16];
    for (int c = 0; c < 4; c++)
        for (int row = 0; row < 4; row++) {
            double s = 0;
            for (int k = 0; k < 4; k++) s += a[4 * k + row] * b[4 * c + k];
            r[4 * c + row] = s;
        }
    memcpy(out, r, sizeof r);
}

void mat_rotation(double m[16], double degrees, double x, double y, double z) {
    mat_identity(m);
    const double len = std::sqrt(x * x + y * y + z * z);
    if (len == 0) return;
    x /= len;
    y /= len;
    z /= len;
    // The entries below are the axis-angle formula. For 90 degrees about z, c = 0 and s = 1 give
    // m[1] = 1 and m[4] = -1, so x turns into y.
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    m[0] = x * x * t + c;
    m[1] = y * x * t + z * s;
    m[2] = x * z * t - y * s;
    m[4] = x * y * t - z * s;
    m[5] = y * y * t + c;
    m[6] = y * z * t + x * s;
    m[8] = x * z * t + y * s;
    m[9] = y * z * t - x * s;
    m[10] = z * z * t + c;
}

void mat_translation(double m[16], double x, double y, double z) {
    mat_identity(m);
    m[12] = x;
    m[13] = y;
    m[14] = z;
}

void mat_scaling(double m[16], double x, double y, double z) {
    mat_identity(m);
    m[0] = x;
    m[5] = y;
    m[10] = z;
}

namespace {
void cross(double out[3], const double a[3], const double b[3]) {
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    memcpy(out, r, sizeof r);
}
bool normalise(double v[3]) {
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len == 0) return false;
    for (int k = 0; k < 3; k++) v[k] /= len;
    return true;
}
}  // namespace

bool mat_look_at(double m[16], const double eye[3], const double centre[3], const double up[3]) {
    double f[3] = {centre[0] - eye[0], centre[1] - eye[1], centre[2] - eye[2]};
    if (!normalise(f)) return false;
    double s[3], u[3];
    cross(s, f, up);
    if (!normalise(s)) return false;
    // s and f are perpendicular unit vectors here, so u has length 1 without normalising.
    cross(u, s, f);
    double r[16];
    mat_identity(r);
    for (int k = 0; k < 3; k++) {
        r[4 * k + 0] = s[k];
        r[4 * k + 1] = u[k];
        // The camera looks down its own negative z axis, hence the minus sign.
        r[4 * k + 2] = -f[k];
    }
    double t[16];
    mat_translation(t, -eye[0], -eye[1], -eye[2]);
    // The eye is moved to the origin first and the axes are turned afterwards; the other order
    // would rotate about the wrong point.
    mat_multiply(m, r, t);
    return true;
}

void mat_perspective(double m[16], double fovy, double aspect, double near_plane, double far_plane) {
    // Dividing by 360 halves the angle while converting it to radians: fovy 90 gives tan 45
    // degrees, so f = 1.
    const double f = 1.0 / std::tan(fovy * M_PI / 360.0);
    for (int k = 0; k < 16; k++) m[k] = 0;
    m[0] = aspect != 0 ? f / aspect : 0;
    m[5] = f;
    // With m[14] this sends the near plane to -1 and the far plane to 1. For near 1 and far 3 the
    // entries are -2 and -3: z = -3 gives 3, divided by w = 3.
    m[10] = (far_plane + near_plane) / (near_plane - far_plane);
    m[11] = -1;
    m[14] = 2 * far_plane * near_plane / (near_plane - far_plane);
}

void mat_ortho(double m[16], double left, double right, double bottom, double top, double near_plane,
               double far_plane) {
    // Opposite bounds must differ, as their differences are divisors. Left 0 and right 4 give
    // scale 0.5 and shift -1, so x = 4 lands on 1.
    mat_identity(m);
    m[0] = 2 / (right - left);
    m[5] = 2 / (top - bottom);
    m[10] = -2 / (far_plane - near_plane);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(far_plane + near_plane) / (far_plane - near_plane);
}

bool mat_invert(double out[16], const double m[16]) {
    // Gauss-Jordan with partial pivoting on a row-major copy
    double a[4][8];
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) {
            // The left half holds m and the right half the identity; reducing the left to the
            // identity turns the right into the inverse.
            a[r][c] = m[4 * c + r];
            a[r][c + 4] = (r == c) ? 1.0 : 0.0;
        }
    for (int c = 0; c < 4; c++) {
        int p = c;
        for (int r = c + 1; r < 4; r++)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        if (a[p][c] == 0) return false;
        if (p != c)
            for (int k = 0; k < 8; k++) std::swap(a[p][k], a[c][k]);
        const double d = a[c][c];
        for (int k = 0; k < 8; k++) a[c][k] /= d;
        for (int r = 0; r < 4; r++) {
            if (r == c || a[r][c] == 0) continue;
            // The factor is copied because the loop clears a[r][c] on its way, while later columns
            // still need it.
            const double f = a[r][c];
            for (int k = 0; k < 8; k++) a[r][k] -= f * a[c][k];
        }
    }
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) out[4 * c + r] = a[r][c + 4];
    return true;
}

namespace {
void apply(double out[4], const double m[16], const double in[4]) {
    for (int r = 0; r < 4; r++) out[r] = m[r] * in[0] + m[4 + r] * in[1] + m[8 + r] * in[2] + m[12 + r] * in[3];
}
}  // namespace

bool map_to_window(double out[3], const double p[3], const double modelview[16], const double projection[16],
                   const int viewport[4]) {
    const double in[4] = {p[0], p[1], p[2], 1.0};
    double eye[4], clip[4];
    apply(eye, modelview, in);
    apply(clip, projection, eye);
    if (clip[3] == 0) return false;
    const double x = clip[0] / clip[3], y = clip[1] / clip[3], z = clip[2] / clip[3];
    // Maps -1 .. 1 onto the viewport: x = 0 in a viewport starting at 0 and 800 wide gives 400.
    out[0] = viewport[0] + (1 + x) * viewport[2] / 2;
    out[1] = viewport[1] + (1 + y) * viewport[3] / 2;
    out[2] = (1 + z) / 2;
    return true;
}

bool map_from_window(double out[3], const double w[3], const double modelview[16], const double projection[16],
                     const int viewport[4]) {
    if (viewport[2] == 0 || viewport[3] == 0) return false;
    double pm[16], inv[16];
    mat_multiply(pm, projection, modelview);
    if (!mat_invert(inv, pm)) return false;
    // Starting with w = 1 is enough, since the division by r[3] below removes the unknown scale.
    const double in[4] = {(w[0] - viewport[0]) * 2 / viewport[2] - 1, (w[1] - viewport[1]) * 2 / viewport[3] - 1,
                          2 * w[2] - 1, 1.0};
    double r[4];
    apply(r, inv, in);
    if (r[3] == 0) return false;
    for (int k = 0; k < 3; k++) out[k] = r[k] / r[3];
    return true;
}
