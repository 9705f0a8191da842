// rotations.cpp — 4-D rotations in coordinate planes and the maps to 3-space.
#include "scene/fourd/rotations.h"

#include <cmath>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"

// Rotates points of 4-space by wrot and maps them to 3-space through a pair of function pointers.
// build_4d_rotation makes wrot from the three planes and angles, so it has to run after either
// changes and before points are projected. set_4d_3d_projection_mode switches both pointers
// together, which keeps the plain map and the map with depth in step. Matrices are stored by
// columns throughout.
int cpanel_axes4d[6] = {8, 1, 4, 2, 2, 1};
// the identity until the first rebuild: 4-D objects drawn before any spin still show
double wrot[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
int projection_4d_mode = 1;
// build_4d_rotation compares this with projection_4d_mode to notice that a new mode was chosen.
int last_projection_4d_mode = 1;
double rot_4d_theta0 = 0, rot_4d_theta1 = 0, rot_4d_theta2 = 0;

void (*pfun_project_to_3d)(double out[3], vector4 v) = project_to_3d_persp;
void (*pfun_project_to_3dw)(double out[3], vector4 v, double* w) = project_to_3dw_persp;

namespace {
// set by the first perspective selection: later ones are reported
bool perspective_reported = false;
double accumulator[16];

// Counts the shifts that bring the mask down to 1: 8 takes three and gives axis 0, while 1 takes
// none and gives axis 3. The mask must be 1, 2, 4 or 8 for the result to index a matrix.
int axis_of(int mask) {
    int a = 3;
    while (mask > 1) {
        mask >>= 1;
        a--;
    }
    return a;
}

void rotate(const vector4& v, double r[4]) {
    const double p[4] = {v.x, v.y, v.z, v.w};
    for (int i = 0; i < 4; i++) r[i] = wrot[i] * p[0] + wrot[4 + i] * p[1] + wrot[8 + i] * p[2] + wrot[12 + i] * p[3];
}

// out = a b. The sum is gathered in r first because my_multmatrix passes the accumulator as both a
// and out.
void product(double out[16], const double a[16], const double b[16]) {
    double r[16];
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++) {
            double s = 0;
            for (int k = 0; k < 4; k++) s += a[4 * k + i] * b[4 * j + k];
            r[4 * j + i] = s;
        }
    memcpy(out, r, sizeof r);
}
}  // namespace

// Goes through the selected map, unlike project_to_3d, which is the orthographic one whatever the
// mode.
void project_to_3D(double out[3], vector4 v) { pfun_project_to_3d(out, v); }

// Starts from the identity and replaces four entries, so the two masks must name different axes.
// With masks 8 and 1 and theta of 90 degrees, a point on the w axis moves to the x axis and one on
// x moves to -w.
void compute_matrix(double m[16], int maskA, int maskB, double theta) {
    const int a = axis_of(maskA), b = axis_of(maskB);
    if (par_debug_mode) print_formatted("aa = %d, a = %d, bb = %d, b = %d\n", 1, a, 1, b);
    // The diagonal entries are 0, 5, 10 and 15, the multiples of 5.
    for (int k = 0; k < 16; k++) m[k] = k % 5 == 0 ? 1 : 0;
    const double c = std::cos(theta), s = std::sin(theta);
    // (row, column) at 4 column + row
    m[4 * a + a] = c;
    m[4 * b + b] = c;
    m[4 * b + a] = s;
    m[4 * a + b] = -s;
}

void my_loadmatrix(const double m[16]) { memcpy(accumulator, m, sizeof accumulator); }
void my_multmatrix(const double m[16]) { product(accumulator, accumulator, m); }
void my_getmatrix(double m[16]) { memcpy(m, accumulator, sizeof accumulator); }

void build_4d_rotation() {
    double R[3][16];
    const double theta[3] = {rot_4d_theta0, rot_4d_theta1, rot_4d_theta2};
    for (int k = 0; k < 3; k++) compute_matrix(R[k], cpanel_axes4d[2 * k], cpanel_axes4d[2 * k + 1], theta[k]);
    // the same product with and without graphics: R2 R1 R0, R0 acting first
    my_loadmatrix(R[2]);
    // Each factor goes on the right, so the one multiplied last, R[0], is the first to act on a
    // point.
    my_multmatrix(R[1]);
    my_multmatrix(R[0]);
    my_getmatrix(wrot);
    if (projection_4d_mode != last_projection_4d_mode) {
        last_projection_4d_mode = projection_4d_mode;
        // The empty word makes the setter take the number as the mode.
        set_4d_3d_projection_mode(projection_4d_mode, "", 1);
    }
}

void project_to_3d(double out[3], vector4 v) {
    double r[4];
    rotate(v, r);
    // Orthographic: the rotated fourth coordinate is simply dropped.
    out[0] = r[0], out[1] = r[1], out[2] = r[2];
}

void project_to_3dw(double out[3], vector4 v, double* w) {
    double r[4];
    rotate(v, r);
    out[0] = r[0], out[1] = r[1], out[2] = r[2];
    *w = r[3];
}

void project_to_3d_persp(double out[3], vector4 v) {
    double w;
    project_to_3dw_persp(out, v, &w);
}

void project_to_3dw_persp(double out[3], vector4 v, double* w) { perspective_4d(out, v, w); }

void project_to_3d_hopf(double out[3], vector4 v) {
    double w;
    project_to_3dw_hopf(out, v, &w);
}

void project_to_3dw_hopf(double out[3], vector4 v, double* w) {
    double r[4];
    rotate(v, r);
    // The image lies at the squared distance of the point from the origin: (1, 0, 0, 0) goes to
    // (0, 0, 1), and a point at distance 2 lands at distance 4.
    out[0] = 2 * (r[0] * r[1] + r[2] * r[3]);
    out[1] = 2 * (r[0] * r[3] - r[1] * r[2]);
    out[2] = r[0] * r[0] + r[2] * r[2] - r[1] * r[1] - r[3] * r[3];
    *w = r[3];
}

void project_to_3dw_test(double out[3], vector4 v, double* w) {
    double r[4];
    rotate(v, r);
    // The value returned as depth is one of the first three rotated coordinates, with x taken for
    // a direction out of range; the position itself is the perspective one.
    const int k = par_4d_slice_direction >= 0 && par_4d_slice_direction <= 2 ? par_4d_slice_direction : 0;
    *w = r[k];
    const double e = par_4d_eye;
    // With the eye at 4, a point at rotated w = 2 is enlarged by 4 / (4 - 2) = 2, and one at w = 0
    // keeps its size.
    const double f = e / (e - r[3]);
    for (int i = 0; i < 3; i++) out[i] = r[i] * f;
}

void set_4d_3d_projection_mode(int n, const char* word, int use_word) {
    // With use_word 0 the current mode is applied again. Otherwise n is the mode unless the word
    // names another; an unknown word leaves n standing.
    if (use_word) {
        int mode = n;
        if (word && word[0]) {
            if (scom(word, "orthographic")) mode = 1;
            else if (scom(word, "perspective")) mode = 2;
            else if (scom(word, "hopf")) mode = 4;
            else if (scom(word, "test")) mode = 8;
        }
        projection_4d_mode = mode;
    }
    if (perspective_reported) output_it("Current 4D --> 3D projection mode is ");
    switch (projection_4d_mode) {
    case 1:
        pfun_project_to_3d = project_to_3d;
        pfun_project_to_3dw = project_to_3dw;
        output_it("orthographic.\n");
        break;
    case 4:
        pfun_project_to_3d = project_to_3d_hopf;
        pfun_project_to_3dw = project_to_3dw_hopf;
        output_it("the Hopf mapping.\n");
        break;
    case 8:
        // The test mode differs from perspective only in its depth value, so the map without depth
        // is the perspective one.
        pfun_project_to_3d = project_to_3d_persp;
        pfun_project_to_3dw = project_to_3dw_test;
        output_it("the test mapping.\n");
        break;
    default:
        pfun_project_to_3d = project_to_3d_persp;
        pfun_project_to_3dw = project_to_3dw_persp;
        if (perspective_reported)
            output_it("perspective.\n");
        else
            perspective_reported = true;
        break;
    }
    par_dirty = 1;
}

void set_4dknots_axes(int p, int a, int b, int npar) {
    if (npar == 3) {
        if (p < 0 || p > 2 || a < 0 || a > 3 || b < 0 || b > 3) {
            complain("Improper values.");
            return;
        }
        // The inverse of axis_of: `saxes 1 0 2` stores masks 8 and 2 in entries 2 and 3. wrot
        // follows at the next build_4d_rotation.
        cpanel_axes4d[2 * p] = 1 << (3 - a);
        cpanel_axes4d[2 * p + 1] = 1 << (3 - b);
    }
    print_formatted("4d rotation planes set to (%d, %d), (%d, %d), (%d, %d).\n", axis_of(cpanel_axes4d[0]),
                    axis_of(cpanel_axes4d[1]), axis_of(cpanel_axes4d[2]), axis_of(cpanel_axes4d[3]),
                    axis_of(cpanel_axes4d[4]), axis_of(cpanel_axes4d[5]));
}

void reset_4d_projection() {
    const int planes[6] = {8, 1, 4, 2, 2, 1};
    memcpy(cpanel_axes4d, planes, sizeof planes);
    set_4d_3d_projection_mode(0, "persp", 1);
}
