// breakup.cpp — the break-up transforms of the broken drawing styles.
#include "render/breakup.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "render/draw.h"
#include "render/materials.h"
#include "graphics/window_records.h"

// Reshapes one quad at a time in the corner registers vertex_a to vertex_d. Each transform first
// runs break_up_stuff and then alters its result: blending it onto a flat grid, applying a
// perspective scaling, or moving it by a matrix in the quad's own frame. set_break_up_stuff takes
// the user's settings into the shared grid vectors and broken_ values. set_broken_matrix turns the
// latter into broken_matrix and installs the transform that reads it, so changing a broken_ value
// has no effect until it is called.
double breakup_origin[3] = {-5, -5, 0}, breakup_xHat[3] = {1.5, 0, 0}, breakup_yHat[3] = {0, 0.2, 0};
double broken_xrot = 0, broken_yrot = 0, broken_zrot = 0, broken_xscale = 1, broken_yscale = 1, broken_zscale = 1,
       broken_xtrans = 0, broken_ytrans = 0, broken_ztrans = 0;
double broken_matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

namespace {
// With the default grid, x = 2 and y = 10 give (-5 + 3, -5 + 2, 0) = (-2, -3, 0).
void grid_point(double* out, double x, double y) {
    for (int k = 0; k < 3; k++) out[k] = breakup_origin[k] + x * breakup_xHat[k] + y * breakup_yHat[k];
}

// m = m * n, column order
void multiply(double* m, const double* n) {
    // The product is gathered in r because entries of m are still being read for later columns.
    double r[16];
    for (int c = 0; c < 4; c++)
        for (int row = 0; row < 4; row++) {
            double s = 0;
            for (int k = 0; k < 4; k++) s += m[k * 4 + row] * n[c * 4 + k];
            r[c * 4 + row] = s;
        }
    memcpy(m, r, sizeof r);
}

// Axis 0, 1 or 2 is x, y or z. For axis 0, i = 1 and j = 2, so a positive angle turns y towards z.
// The test k % 5 == 0 picks the diagonal of the 4 by 4 matrix.
void rotation(double* m, double degrees, int axis) {
    const double a = degrees * M_PI / 180, c = cos(a), s = sin(a);
    for (int k = 0; k < 16; k++) m[k] = k % 5 == 0 ? 1 : 0;
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    m[i * 4 + i] = c;
    m[i * 4 + j] = s;
    m[j * 4 + i] = -s;
    m[j * 4 + j] = c;
}

double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void unit(double* v) {
    // A zero vector is left as it is, so a collapsed quad causes no division by zero.
    const double l = sqrt(dot(v, v));
    if (l > 0)
        for (int k = 0; k < 3; k++) v[k] /= l;
}
void cross(double* o, const double* a, const double* b) {
    o[0] = a[1] * b[2] - a[2] * b[1];
    o[1] = a[2] * b[0] - a[0] * b[2];
    o[2] = a[0] * b[1] - a[1] * b[0];
}
}  // namespace

void break_up_stuff_2() {
    break_up_stuff();
    const double f = par_par0;
    // Quad number to grid cell: with par_nseg 12, quad 29 is in row i = 2 and column j = 5. Its
    // corners a, b, c, d go to (5, 2), (6, 2), (6, 3), (5, 3), the same way round as the quad.
    // Without facets the cell is (0, 0).
    const int i = par_nseg > 0 ? par_Npoly / par_nseg : 0, j = par_nseg > 0 ? par_Npoly % par_nseg : 0;
    double g[3];
    const double at[4][2] = {{double(j), double(i)}, {j + 1.0, double(i)}, {j + 1.0, i + 1.0}, {double(j), i + 1.0}};
    double* v[4] = {vertex_a, vertex_b, vertex_c, vertex_d};
    for (int c = 0; c < 4; c++) {
        grid_point(g, at[c][0], at[c][1]);
        // A weight of 0 keeps the tube and 1 gives the flat grid.
        for (int k = 0; k < 3; k++) v[c][k] = f * g[k] + (1 - f) * v[c][k];
    }
}

void break_up_stuff_4() {
    break_up_stuff();
    const double D = par_viewing_distance;
    for (double* v : {vertex_a, vertex_b, vertex_c, vertex_d}) {
        // A corner exactly at the viewing distance would divide by zero, so it stays put. With D =
        // 10, a corner at z = 5 is scaled by 2 and one at z = -10 by 0.5.
        if (D - v[2] == 0) continue;
        const double s = D / (D - v[2]);
        v[0] *= s;
        v[1] *= s;
    }
}

void test_break_up_stuff() {
    break_up_stuff();
    double o[3], U[3], W[3], N[3];
    // The origin is copied because the loop below overwrites vertex_a first, while the other
    // corners still need the old position.
    memcpy(o, vertex_a, sizeof o);
    for (int k = 0; k < 3; k++) {
        U[k] = vertex_b[k] - o[k];
        W[k] = vertex_d[k] - o[k];
    }
    unit(U);
    unit(W);
    cross(N, U, W);
    for (double* p : {vertex_a, vertex_b, vertex_c, vertex_d}) {
        const double d[3] = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
        // The coordinates along edge a-b, edge a-d and the quad's normal. Corner a has all three
        // at 0, so the matrix's translation alone moves it.
        const double l[3] = {dot(d, U), dot(d, W), dot(d, N)};
        double t[3];
        for (int r = 0; r < 3; r++)
            t[r] = broken_matrix[r] * l[0] + broken_matrix[4 + r] * l[1] + broken_matrix[8 + r] * l[2] +
                   broken_matrix[12 + r];
        for (int k = 0; k < 3; k++) p[k] = o[k] + t[0] * U[k] + t[1] * W[k] + t[2] * N[k];
    }
    // The move may have tilted the quad, so the normal is taken afresh from the moved edges. All
    // four corners share it, which shades the quad as flat.
    double e[3], f[3], n[3];
    for (int k = 0; k < 3; k++) {
        e[k] = vertex_b[k] - vertex_a[k];
        f[k] = vertex_d[k] - vertex_a[k];
    }
    cross(n, e, f);
    unit(n);
    for (double* m : {normal_a, normal_b, normal_c, normal_d}) memcpy(m, n, sizeof n);
}

void set_broken_matrix() {
    pfun_break_up_stuff = test_break_up_stuff;
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, t[16];
    const double translation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, broken_xtrans, broken_ytrans, broken_ztrans, 1};
    // The product is translation, x, y, z rotation, scaling, and points are columns on its right.
    // A corner is therefore scaled first, then turned about z, y and x, and shifted last, so the
    // shift is not scaled: with x scale 2 and x translation 1, local x = 3 becomes 7.
    multiply(m, translation);
    rotation(t, broken_xrot, 0);
    multiply(m, t);
    rotation(t, broken_yrot, 1);
    multiply(m, t);
    rotation(t, broken_zrot, 2);
    multiply(m, t);
    const double scaling[16] = {broken_xscale, 0, 0, 0, 0, broken_yscale, 0, 0, 0, 0, broken_zscale, 0, 0, 0, 0, 1};
    multiply(m, scaling);
    memcpy(broken_matrix, m, sizeof m);
    par_dirty = 1;
    refresh_view_window();
}

void set_break_up_stuff(const char* word, int n, double a, double b, double c, int npar) {
    // One parameter means the word came without its values; none at all falls through to printing
    // the grid.
    if (npar == 1) {
        complain("!Command needs some parameters.");
        return;
    }
    // The first letter alone decides, and a null word takes the default branch. The r, s and t
    // cases replace one part each and rebuild the matrix with the other parts as last set.
    switch (word ? word[0] : 0) {
    case 'f': set_break_up_function(n); return;
    case 'r':
        broken_xrot = a, broken_yrot = b, broken_zrot = c;
        set_broken_matrix();
        return;
    case 's':
        broken_xscale = a, broken_yscale = b, broken_zscale = c;
        set_broken_matrix();
        return;
    case 't':
        broken_xtrans = a, broken_ytrans = b, broken_ztrans = c;
        set_broken_matrix();
        return;
    case 'o': breakup_origin[0] = a, breakup_origin[1] = b, breakup_origin[2] = c; break;
    case 'x': breakup_xHat[0] = a, breakup_xHat[1] = b, breakup_xHat[2] = c; break;
    case 'y': breakup_yHat[0] = a, breakup_yHat[1] = b, breakup_yHat[2] = c; break;
    default: break;
    }
    snprintf(output_buffer, sizeof output_buffer, "xHat = (%.3f, %.3f, %.3f)\n", breakup_xHat[0], breakup_xHat[1],
             breakup_xHat[2]);
    output_it(output_buffer);
    snprintf(output_buffer, sizeof output_buffer, "yHat = (%.3f, %.3f, %.3f)\n", breakup_yHat[0], breakup_yHat[1],
             breakup_yHat[2]);
    output_it(output_buffer);
    snprintf(output_buffer, sizeof output_buffer, "origin = (%.3f, %.3f, %.3f)\n", breakup_origin[0],
             breakup_origin[1], breakup_origin[2]);
    output_it(output_buffer);
    // A bare listing changes nothing, so it asks for no redraw.
    if (npar) par_dirty = 1;
}
