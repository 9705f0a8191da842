// grids.cpp — grids and the clip plane.
#include "scene/grids.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/matrices.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "scene/display_options.h"
#include "scene/render_services.h"
#include "scene/utility_sphere.h"

// Draws square and polar reference grids, and keeps a clip plane that commands and the mouse can
// move. The plane is held as a point and a normal; from these come the equation given to the
// graphics and the matrix that places its drawn grid, and both must follow each change. Passive
// motion decides whether the cursor is over the plane's centre, a press there picks moving or
// turning, and drags act on that choice. Mouse events the plane does not want go on to the hooks.
double grid_z = 0.0;
double grid_grz = 0.0;
int clip_plane_on = 0;
double clip_plane_point[3] = {0, 0, 0}, clip_plane_normal[3] = {0, 0, 1};
double clip_plane_params[4] = {0, 0, 1, 0};
double clip_plane_u[3] = {1, 0, 0}, clip_plane_v[3] = {0, 1, 0};
// the frame of the default normal, so that the plane can be drawn before the command set it
double clip_plane_matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
int clip_plane_hover = 0, clip_plane_transform = 0;
ClipPlaneMouseHooks clip_plane_mouse_hooks;

namespace {
double cpcent[3] = {0, 0, 0}, cpcent_mouse_down[3] = {0, 0, 0};
int mouse_down_x = 0, mouse_down_y = 0;
double clip_plane_manipulate_matrix[16] = {};
double rotL_inv[16] = {};

}  // namespace

void draw_grid_line(double x0, double y0, double x1, double y1) {
    // Only emits two vertices, so the caller must be between begin_lines and end_primitive.
    const double a[3] = {x0, y0, 0}, b[3] = {x1, y1, 0};
    graphics().vertex(a);
    graphics().vertex(b);
}

void draw_rectangular_grid(double s, unsigned major_colour, unsigned minor_colour, int M, int m) {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.push_matrix();
    // The shift is along the caller's own z axis; for the clip plane, whose matrix is already in
    // force, that is its normal.
    g.translate(0, 0, grid_z);
    if (M >= 1) {
        // s is half the side. With s = 10 and M = 4 the step is 5, and the M + 1 lines each way
        // lie at -10, -5, 0, 5 and 10.
        const double step = 2 * s / M;
        scene_colour(major_colour);
        g.line_width(par_grid_lwidth * scene_tile_expansion_factor() * par_vscale);
        g.begin_lines();
        for (int i = 0; i <= M; i++) draw_grid_line(-s + i * step, -s, -s + i * step, s);
        for (int i = 0; i <= M; i++) draw_grid_line(-s, -s + i * step, s, -s + i * step);
        g.end_primitive();
        if (m > 1) {
            scene_colour(minor_colour);
            const double minor = step / m;
            g.begin_lines();
            for (int j = 0; j <= M * m; j++)
                if (j % m) draw_grid_line(-s + j * minor, -s, -s + j * minor, s);
            for (int j = 0; j <= M * m; j++)
                if (j % m) draw_grid_line(-s, -s + j * minor, s, -s + j * minor);
            g.end_primitive();
        }
    }
    g.pop_matrix();
}

void draw_circle_grid(double radius) {
    scene_begin_closedline();
    // The last vertex is at 49/50 of the turn; the closed line supplies the final edge back to the
    // first.
    for (int k = 0; k < 50; k++) {
        const double a = 2 * M_PI * k / 50;
        const double p[3] = {radius * cos(a), radius * sin(a), 0};
        scene_emit_vertex(p);
    }
    scene_end_closedline();
}

void draw_pi_grid(int n, double a, double b, double c) {
    if (n < 2) n = 1;
    for (int k = 0; k < n; k++) {
        const double t = 2 * M_PI * k / n;
        // a is the inner end as a fraction of the radius b: 0.1 and 10 give spokes from radius 1
        // to 10, while 0 starts them at the centre.
        double p[3] = {a * b * cos(t), a * b * sin(t), 0}, q[3] = {b * cos(t), b * sin(t), 0};
        scene_emit_line(q, p);
    }
    // A c of zero or less would never reach the end of the loop. The 0.001 keeps the outermost
    // circle when the sum of steps rounds a little above b: with c = 5 and b = 10 the circles are
    // at 5 and 10.
    if (b + 0.001 > c && c > 0)
        for (double r = c; r < b + 0.001; r += c) draw_circle_grid(r);
}

void draw_grid() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.push_matrix();
    g.translate(0, 0, grid_grz);
    // The mode is a set of bits: 1 for the square grid, 2 for the polar one, 3 for both.
    if (par_grid_mode & 1)
        draw_rectangular_grid(par_grid_size, grid_colour[1], grid_colour[0], par_grid_major, par_grid_minor);
    if (par_grid_mode & 2) {
        scene_colour(grid_colour[0]);
        // Four times as many fine spokes go down first, and the coarse ones are then drawn over
        // every fourth of them in the other colour.
        draw_pi_grid(4 * par_grid_nradials, 0.1, 10.0, 1.02);
        scene_colour(grid_colour[1]);
        draw_pi_grid(par_grid_nradials, 0.0, 10.0, 5.0);
    }
    g.pop_matrix();
}

// ---- the clip plane

void compute_clip_plane_matrix() {
    double v[3];
    // Any direction square to the normal will do for v. The cross product v x n then completes a
    // right-handed frame, and u has length 1 only if the normal has. For the normal (0, 0, 1) and
    // v = (0, 1, 0), u is (1, 0, 0).
    perp_vector(v, clip_plane_normal);
    normalize_vector(clip_plane_v, v);
    cross(clip_plane_u, clip_plane_v, clip_plane_normal);
    const double* n = clip_plane_normal;
    // The axes are stored column by column as OpenGL expects, so elements 8 to 10 hold the normal;
    // clip_plane_mouse_drag reads it back from there.
    const double m[16] = {clip_plane_u[0], clip_plane_u[1], clip_plane_u[2], 0, clip_plane_v[0], clip_plane_v[1],
                          clip_plane_v[2], 0, n[0], n[1], n[2], 0, 0, 0, 0, 1};
    memcpy(clip_plane_matrix, m, sizeof m);
}

void clip_plane_reclip() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.push_matrix();
    // the translation, rotL and the scales of the view, as the frame places the knot
    if (scene_render.apply_view_transformation) scene_render.apply_view_transformation();
    // OpenGL carries the equation through the matrix current at the call, so the view has to be
    // applied first, and popping the matrix afterwards does not alter the plane. The half kept is
    // where n.x + d >= 0: the point (0, 0, 2) with normal (0, 0, 1) gives d = -2 and keeps z >= 2.
    for (int k = 0; k < 3; k++) clip_plane_params[k] = clip_plane_normal[k];
    clip_plane_params[3] = -(clip_plane_point[0] * clip_plane_normal[0] + clip_plane_point[1] * clip_plane_normal[1] +
                             clip_plane_point[2] * clip_plane_normal[2]);
    g.clip_plane(clip_plane_params);
    g.pop_matrix();
}

void set_clip_plane(const char* word, int npar, double x, double y, double z) {
    if (!doing_graphics || !view_window_ready()) return;
    GraphicsServices& g = graphics();
    const char* w = word ? word : "";
    // Without a word the command only reports the plane and returns before anything is changed.
    if (npar < 1) {
        snprintf(output_buffer, sizeof output_buffer, "clipplane point %f %f %f\n", clip_plane_point[0],
                 clip_plane_point[1], clip_plane_point[2]);
        output_it(output_buffer);
        snprintf(output_buffer, sizeof output_buffer, "clipplane normal  %f %f %f\n", clip_plane_normal[0],
                 clip_plane_normal[1], clip_plane_normal[2]);
        output_it(output_buffer);
        return;
    }
    if (scom(w, "reset")) {
        for (double& c : clip_plane_point) c = 0;
        clip_plane_normal[0] = clip_plane_normal[1] = 0;
        clip_plane_normal[2] = 1;
    } else if (scom(w, "flip")) {
        for (double& c : clip_plane_normal) c = -c;
    } else if (scom(w, "normal")) {
        const double n[3] = {x, y, z};
        // A zero vector has no direction to normalize and is stored as zeros. The equation is then
        // zero throughout, which holds at each point, so nothing is clipped.
        if (n[0] == 0 && n[1] == 0 && n[2] == 0) {
            for (double& c : clip_plane_normal) c = 0;
        } else {
            normalize_vector(clip_plane_normal, n);
        }
    } else if (scom(w, "random")) {
        random_unit_vector(clip_plane_normal);
    } else if (scom(w, "point")) {
        clip_plane_point[0] = x;
        clip_plane_point[1] = y;
        clip_plane_point[2] = z;
    } else if (scom(w, "toggle") || scom(w, "on") || scom(w, "off")) {
        const bool on = scom(w, "toggle") ? clip_plane_on == 0 : scom(w, "on") != 0;
        clip_plane_on = on ? 1 : 0;
        if (view_window_ready()) {
            select_view_window();
            if (on) {
                g.set_passive_motion_callback(clip_plane_mouse_move);
                g.set_mouse_callback(clip_plane_mouse);
                g.set_motion_callback(clip_plane_mouse_drag);
            } else {
                // Only the hover callback is taken off. The press and drag callbacks stay in place
                // and, with clip_plane_on at 0, pass their events to the hooks.
                g.set_passive_motion_callback(nullptr);
            }
        }
    } else {
        complain("!unknown option `%s'", w);
        return;
    }
    // Every option that changed something ends here, so the equation and the frame follow the new
    // point and normal; an unknown word has already returned.
    clip_plane_reclip();
    g.post_redisplay();
    par_dirty = 1;
    compute_clip_plane_matrix();
}

void clip_plane_mouse_move(int x, int y) {
    double w[3], p[3], q[3];
    // The cursor has no depth of its own, so it borrows that of the plane's point and is taken
    // back into the scene there. The distance is thus measured in scene units, and the limit of
    // 1.0 matches the unit sphere drawn as the handle.
    scene_project(w, clip_plane_point);
    q[0] = x;
    // Mouse y counts down from the top and window y up from the bottom: in a view 600 high, 100
    // becomes 500.
    q[1] = window_info[0].view_height - y;
    q[2] = w[2];
    scene_unproject(p, q);
    double d = 0;
    for (int k = 0; k < 3; k++) d += (p[k] - clip_plane_point[k]) * (p[k] - clip_plane_point[k]);
    const int hover = sqrt(d) < 1.0 ? 1 : 0;
    if (hover != clip_plane_hover) {
        clip_plane_hover = hover;
        graphics().post_redisplay();
    }
}

void clip_plane_mouse(int button, int state, int x, int y) {
    if (clip_plane_hover && clip_plane_on) {
        if (state == 0) {
            // State 0 is a press. Another button than the first, or shift alone, selects 2, moving
            // the point; the plain first button selects 1, turning the plane.
            clip_plane_transform = (button != 0 || graphics().modifiers() == modifier_shift) ? 2 : 1;
            scene_project(cpcent, clip_plane_point);
            // The plane's frame is taken into the rotated view, so that turning follows the screen
            // and not the knot's axes.
            mat4x4mult(clip_plane_manipulate_matrix, rotL, clip_plane_matrix);
            for (int r = 0; r < 4; r++)
                for (int c = 0; c < 4; c++) rotL_inv[c * 4 + r] = rotL[r * 4 + c];
            if (clip_plane_transform == 2) {
                memcpy(cpcent_mouse_down, cpcent, sizeof cpcent);
                mouse_down_x = x;
                mouse_down_y = y;
            } else if (clip_plane_mouse_hooks.general_mouse) {
                // The hook is given the address of the matrix, which clip_plane_mouse_drag reads
                // again after each general_drag call.
                clip_plane_mouse_hooks.general_mouse(static_cast<int>(lround(cpcent[0])),
                                                     window_info[0].view_height - static_cast<int>(lround(cpcent[1])),
                                                     &clip_plane_manipulate_matrix, button, state, x, y);
            }
        } else {
            clip_plane_transform = 0;
        }
        graphics().post_redisplay();
        return;
    }
    if (clip_plane_mouse_hooks.mouse) clip_plane_mouse_hooks.mouse(button, state, x, y);
}

void clip_plane_mouse_drag(int x, int y) {
    if (clip_plane_transform && clip_plane_hover && clip_plane_on) {
        if (clip_plane_transform == 2) {
            // Offsets are taken from the press and not from the last event, so rounding does not
            // build up. The depth stays as it was at the press, which moves the point parallel to
            // the screen; dragging from y 100 to 80 raises it by 20.
            cpcent[0] = cpcent_mouse_down[0] + (x - mouse_down_x);
            cpcent[1] = cpcent_mouse_down[1] + (mouse_down_y - y);
            cpcent[2] = cpcent_mouse_down[2];
            scene_unproject(clip_plane_point, cpcent);
        } else if (clip_plane_mouse_hooks.general_drag) {
            clip_plane_mouse_hooks.general_drag(x, y);
            // Undoes the rotL applied at the press, which brings the turned frame back to the
            // knot's axes; the normal is then its third column.
            mat4x4mult(clip_plane_matrix, rotL_inv, clip_plane_manipulate_matrix);
            for (int k = 0; k < 3; k++) clip_plane_normal[k] = clip_plane_matrix[8 + k];
        }
        clip_plane_reclip();
        graphics().post_redisplay();
        return;
    }
    if (clip_plane_mouse_hooks.drag) clip_plane_mouse_hooks.drag(x, y);
}

void draw_clip_plane() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    if (clip_plane_hover) g.colour(102 / 255.0f, 170 / 255.0f, 1.0f, 1.0f);
    else g.colour(51 / 255.0f, 119 / 255.0f, 170 / 255.0f, 1.0f);
    const unsigned colour = clip_plane_hover ? 0xffffaa66u : 0xffaa7733u;
    // Clipping is off while the plane itself is drawn, as its grid and handle lie on the boundary
    // and would be cut.
    if (clip_plane_on) g.enable(GLCapability::clip_plane0, false);
    g.push_matrix();
    g.translate(clip_plane_point[0], clip_plane_point[1], clip_plane_point[2]);
    g.multiply_matrix(clip_plane_matrix);
    draw_rectangular_grid(par_grid_size, colour, colour, 19, 0);
    if (!clip_plane_transform) draw_unit_sphere();
    g.pop_matrix();
    if (clip_plane_on) g.enable(GLCapability::clip_plane0, true);
}

// The point and normal are kept, so switching the plane on again brings it back where it was.
void reset_clip_plane() { clip_plane_on = 0; }
