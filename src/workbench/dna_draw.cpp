// dna_draw.cpp — the DNA loop workbench's overlay over the knot: the sampling cones at t0 and v0, the fans
// at u0 and w0, the end directions as arrows, the zones of avoidance, the end points and their labels.
// The lit solids, arrows, fans and texts come from the drawing floors through dna_draw_services.
#include <algorithm>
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
// material slots the overlay binds
constexpr int arrow_material = 2, dna_cone_material = 10;

const double* const end_points[4] = {dna_t0, dna_u0, dna_v0, dna_w0};
const double* const end_directions[4] = {dna_dir_t, dna_dir_u, dna_dir_v, dna_dir_w};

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
    g.push_matrix();
    g.translate(p[0], p[1], p[2]);
    multiply_frame(x, y, z);
    g.translate(0, 0, -dna_cone_height);
    g.solid_cone(dna_cone_base, dna_cone_height, dna_cone_slices, dna_cone_stacks);
    g.pop_matrix();
}

// the fan of directions about p between the two limits the search draws within
void fan_at(const double p[3], const double dir[3]) {
    const double half = dna_fan_angle * deg / 2;
    if (dna_draw_services.pie_slice) {
        double a[3], b[3];
        unit_vector_in_fan(a, dir, p, half);
        unit_vector_in_fan(b, dir, p, -half);
        dna_draw_services.pie_slice(p, a, b, dna_fan_height);
        return;
    }
    GraphicsServices& g = graphics();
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

void bind(int slot) {
    if (dna_draw_services.bind_material) dna_draw_services.bind_material(slot);
}

void text_at(const char* text, const double p[3]) {
    if (dna_draw_services.text) dna_draw_services.text(text, 1, p);
}

void dna_draw_vector_labels() {
    const char* names[4] = {"t", "u", "v", "w"};
    for (int i = 0; i < 4; i++) {
        double q[3];
        dna_direction_label_place(end_points[i], end_directions[i], q);
        text_at(names[i], q);
    }
}
}  // namespace

bool dna_point_label_place(const double p[3], double label[3], double tick[3]) {
    const double R = utility_sphere_radius;
    const double r = dna_label_radius > 1 ? dna_label_radius - 0.1 : dna_label_radius + 0.2;
    for (int k = 0; k < 3; k++) {
        label[k] = R * dna_label_radius * p[k] + utility_sphere_centre[k];
        tick[k] = R * r * p[k] + utility_sphere_centre[k];
    }
    // the tick points towards the surface and stops short of crossing it
    return dna_label_radius > 1 ? r >= 1 : r <= 1;
}

void dna_direction_label_place(const double p[3], const double dir[3], double out[3]) {
    const double R = utility_sphere_radius;
    const double back = R * dna_vector_scale * 1.1 + 0.4;
    for (int k = 0; k < 3; k++) out[k] = R * p[k] + utility_sphere_centre[k] - back * dir[k];
}

void dna_draw_point(const double p[3], const char* text) {
    double label[3], tick[3];
    const bool ticked = dna_point_label_place(p, label, tick);
    text_at(text, label);
    if (!ticked) return;
    GraphicsServices& g = graphics();
    g.begin_lines();
    g.vertex(label);
    g.vertex(tick);
    g.end_primitive();
}

void dna_draw_vectors() {
    if (!dna_draw_services.arrow) return;
    for (int i = 0; i < 4; i++)
        dna_draw_services.arrow(end_points[i], end_directions[i], dna_vector_scale, 7.0, 22.0, 42.0, 12.0, 23);
}

void dna_draw_points2() {
    GraphicsServices& g = graphics();
    g.begin_more_primitive(more_points);
    for (const double* p : end_points) g.vertex(p);
    g.end_primitive();
}

void dna_draw_zone_of_avoidance() {
    GraphicsServices& g = graphics();
    if (dna_zone_of_avoidance_is_made) {
        g.call_list(dna_zone_of_avoidance_dlist);
        return;
    }
    const int n = std::max(3, int(std::lround(dna_close_deg / 10)));
    g.begin_list(&dna_zone_of_avoidance_dlist);
    g.colour(1, 0, 0, 1);
    if (dna_draw_services.spherical_patch)
        dna_draw_services.spherical_patch(n, 24, 0, (dna_close_deg * 0.5) / (n - 1), 0, 15.0);
    g.end_list();
    g.call_list(dna_zone_of_avoidance_dlist);
    dna_zone_of_avoidance_is_made = 1;
}

void make_dna_cone_dlist() {
    GraphicsServices& g = graphics();
    g.begin_list(&dna_cone_dlist);
    g.solid_cone(1.0, 2.0, 15, 15);
    g.end_list();
}

void draw_dna_post() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.push_overlay_attributes();  // the colour, line width and lighting come back at the pop
    const bool culling = g.is_enabled(GLCapability::cull_face);
    g.enable(GLCapability::cull_face, false);
    g.light_model(-1, 1);
    bind(dna_cone_material);
    g.push_matrix();
    g.translate(utility_sphere_centre[0], utility_sphere_centre[1], utility_sphere_centre[2]);
    const double R = utility_sphere_radius;
    g.scale(R, R, R);
    dna_cone_base = tan(dna_cone_angle * deg / 2) * dna_cone_height;
    if (dna_drawmode & 8) {
        cone_at(dna_t0);
        cone_at(dna_v0);
    }
    if (dna_drawmode & 16) {
        fan_at(dna_u0, dna_dir_v);
        fan_at(dna_w0, dna_dir_t);
    }
    if (dna_drawmode & 4) {
        bind(arrow_material);
        dna_draw_vectors();
    }
    g.enable(GLCapability::lighting, false);
    if (dna_drawmode & 32) {
        for (const double* p : end_points) {
            double z[3], x[3], y[3];
            copy_vector(z, p);
            make_orthonormal_triad(x, y, z);
            g.push_matrix();
            multiply_frame(x, y, z);
            dna_draw_zone_of_avoidance();
            g.pop_matrix();
        }
    }
    // black on a light background, else white
    const bool light = (par_back >> 8) & 0x80;
    if (light) g.colour(0, 0, 0, 1);
    else g.colour(1, 1, 1, 1);
    if ((dna_drawmode & 2) && dna_solution_found) {
        g.point_size(5);
        dna_draw_points2();
        g.point_size(1);
    }
    g.pop_matrix();
    // the font is shared with every other marked-up text, so it is chosen only when labels follow
    const bool labels = dna_solution_found && (dna_drawmode & (2 | 4));
    const char* const fonts[9] = {nullptr, "`H", "`h", nullptr, "`T", nullptr, nullptr, nullptr, "`P"};
    if (labels && dna_label_font >= 1 && dna_label_font <= 8 && fonts[dna_label_font] && dna_draw_services.text)
        dna_draw_services.text(fonts[dna_label_font], 0, nullptr);
    if (labels) {
        if (dna_drawmode & 2) {
            project_to_window(utility_sphere_centre, dna_sphere_viewcoords);
            const char* names[4] = {"t_{0}", "u_{0}", "v_{0}", "w_{0}"};
            for (int i = 0; i < 4; i++) dna_draw_point(end_points[i], names[i]);
        }
        if (dna_drawmode & 4) dna_draw_vector_labels();
    }
    g.pop_attributes();
    g.enable(GLCapability::cull_face, culling);
}
