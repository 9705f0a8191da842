// dna_draw.cpp — the DNA loop workbench's overlay over the knot: the sampling cones at t0 and v0, the fans
// at u0 and w0, the end directions as arrows and the end points, through the graphics services.
#include <cmath>

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "workbench/dna.h"

namespace {
constexpr double deg = M_PI / 180.0;
// begin_more_primitive kinds
constexpr int more_triangles = 0, more_points = 1;
constexpr int fan_steps = 24;

// the matrix whose columns are the frame x, y, z (a rotation taking the axes onto the frame)
void multiply_frame(const double x[3], const double y[3], const double z[3]) {
    const double m[16] = {x[0], x[1], x[2], 0, y[0], y[1], y[2], 0, z[0], z[1], z[2], 0, 0, 0, 0, 1};
    graphics().multiply_matrix(m);
}

// a solid cone with its apex at p (unit sphere), opening outward along the radius
void cone_at(const double p[3]) {
    GraphicsServices& g = graphics();
    double z[3], x[3], y[3];
    negate_vector(z, p);
    make_orthonormal_triad(x, y, z);
    const double base = tan(dna_cone_angle * deg / 2) * dna_cone_height;
    g.push_matrix();
    g.translate(p[0], p[1], p[2]);
    multiply_frame(x, y, z);
    g.translate(0, 0, -dna_cone_height);
    g.solid_cone(base, dna_cone_height, dna_cone_slices, dna_cone_stacks);
    g.pop_matrix();
}

// the fan of directions about p between the two limits the search draws within
void fan_at(const double p[3], const double dir[3]) {
    GraphicsServices& g = graphics();
    const double half = dna_fan_angle * deg / 2;
    g.begin_more_primitive(more_triangles);
    double prev[3];
    for (int i = 0; i <= fan_steps; i++) {
        double d[3], q[3];
        unit_vector_in_fan(d, dir, p, -half + 2 * half * i / fan_steps);
        for (int k = 0; k < 3; k++) q[k] = p[k] + dna_fan_height * d[k];
        if (i > 0) {
            g.vertex(p);
            g.vertex(prev);
            g.vertex(q);
        }
        copy_vector(prev, q);
    }
    g.end_primitive();
}

void arrow(const double p[3], const double dir[3]) {
    GraphicsServices& g = graphics();
    const double len = 0.5;
    double tip[3], side[3], e1[3], e2[3], a[3], b[3];
    for (int k = 0; k < 3; k++) tip[k] = p[k] + len * dir[k];
    double axis[3];
    copy_vector(axis, dir);
    make_orthonormal_triad(e1, e2, axis);
    for (int k = 0; k < 3; k++) {
        side[k] = 0.06 * e1[k];
        a[k] = tip[k] - 0.12 * dir[k] + side[k];
        b[k] = tip[k] - 0.12 * dir[k] - side[k];
    }
    (void)e2;
    g.begin_lines();
    g.vertex(p);
    g.vertex(tip);
    g.vertex(tip);
    g.vertex(a);
    g.vertex(tip);
    g.vertex(b);
    g.end_primitive();
}
}  // namespace

void draw_dna_post() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.push_overlay_attributes();  // the colour, line width and lighting come back at the pop
    const bool culling = g.is_enabled(GLCapability::cull_face);
    g.enable(GLCapability::cull_face, false);
    g.enable(GLCapability::lighting, false);
    g.push_matrix();
    g.translate(utility_sphere_centre[0], utility_sphere_centre[1], utility_sphere_centre[2]);
    g.scale(utility_sphere_radius, utility_sphere_radius, utility_sphere_radius);
    if (dna_drawmode & 8) {
        g.colour(1.0f, 0.8f, 0.2f, 1);
        cone_at(dna_t0);
        cone_at(dna_v0);
    }
    if (dna_drawmode & 16) {
        g.colour(0.2f, 0.4f, 1.0f, 1);
        fan_at(dna_u0, dna_dir_v);
        fan_at(dna_w0, dna_dir_t);
    }
    // black on a light background, else white
    const bool light = (par_back >> 8) & 0x80;
    if (light) g.colour(0, 0, 0, 1);
    else g.colour(1, 1, 1, 1);
    if (dna_drawmode & 4) {
        arrow(dna_t0, dna_dir_t);
        arrow(dna_u0, dna_dir_u);
        arrow(dna_v0, dna_dir_v);
        arrow(dna_w0, dna_dir_w);
    }
    if ((dna_drawmode & 2) && dna_solution_found) {
        g.point_size(5);
        g.begin_more_primitive(more_points);
        g.vertex(dna_t0);
        g.vertex(dna_u0);
        g.vertex(dna_v0);
        g.vertex(dna_w0);
        g.end_primitive();
        g.point_size(1);
    }
    g.pop_matrix();
    g.pop_attributes();
    g.enable(GLCapability::cull_face, culling);
}
