// four_d_projection.cpp — the perspective map from 4-D and the segment drawn between two 4-D points.
#include "scene/four_d_projection.h"

#include <cmath>

#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "scene/fourd/rotations.h"

// Draws the line between two 4-D points as a solid 3-D rod. Both ends first go through
// pfun_project_to_3d, and the cylinder is built only afterwards, in 3-D, so its radius is the same
// at both ends whatever the projection does to the distance between them.
void project_to_3D(double out[3], const double v[4]) { pfun_project_to_3d(out, vector4{v[0], v[1], v[2], v[3]}); }

void draw_4d_segment(const double a4[4], const double b4[4]) {
    double a[3], b[3];
    project_to_3D(a, a4);
    project_to_3D(b, b4);
    double axis[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double length = sqrt(dot(axis, axis));
    // Two different 4-D points can project to one 3-D point; leaving here keeps the next line from
    // dividing by zero.
    if (length == 0) return;
    for (double& c : axis) c /= length;
    // two unit vectors across the axis
    double helper[3] = {1, 0, 0};
    // The helper must not lie along the axis, or the cross product is zero and has no direction:
    // an axis of (1, 0, 0) takes y instead.
    if (fabs(axis[0]) > 0.9) helper[0] = 0, helper[1] = 1;
    double u[3], v[3];
    cross(u, axis, helper);
    normalize_vector(u, u);
    cross(v, axis, u);
    constexpr int facets = 12;
    GraphicsServices& g = graphics();
    g.begin_primitive(0);
    for (int k = 0; k < facets; k++) {
        const double t0 = 2 * M_PI * k / facets, t1 = 2 * M_PI * (k + 1) / facets;
        double n0[3], n1[3];
        for (int c = 0; c < 3; c++) {
            n0[c] = cos(t0) * u[c] + sin(t0) * v[c];
            n1[c] = cos(t1) * u[c] + sin(t1) * v[c];
        }
        double p[4][3];
        for (int c = 0; c < 3; c++) {
            p[0][c] = a[c] + par_cradius * n0[c];
            p[1][c] = a[c] + par_cradius * n1[c];
            p[2][c] = b[c] + par_cradius * n1[c];
            p[3][c] = b[c] + par_cradius * n0[c];
        }
        g.normal(n0);
        g.vertex(p[0]);
        g.normal(n1);
        g.vertex(p[1]);
        g.vertex(p[2]);
        g.normal(n0);
        g.vertex(p[3]);
    }
    g.end_primitive();
}
