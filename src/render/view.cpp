// view.cpp — the view.
#include "render/view.h"

#include "foundation/parameters.h"
#include "shell/graphics.h"
#include "shell/windows.h"

double nonp_scale_x = 1.0, nonp_scale_y = 1.0, nonp_scale_z = 1.0;
int current_projection_needs_update = 1;
bool flying = false;
int flying_method = 1;

void set_non_proportional_scaling(double x, double y, double z, int) {
    nonp_scale_x = x;
    nonp_scale_y = y;
    nonp_scale_z = z;
    par_dirty = 1;
}

// The view's own cache, orthographic views and placed cameras come with the camera commands; these
// load the plain perspective and the camera on the z axis.
void set_perspective(int, double fovy, double near_distance, double far_distance, int, const char*, const char*,
                     const char*) {
    current_projection_needs_update = 1;
    if (!view_window_ready()) return;
    select_view_window();
    graphics().perspective(fovy, aspect_ratio_view_window, near_distance, far_distance);
}

void set_lookat(double, double, double, double, double, double, double, int) {
    current_projection_needs_update = 1;
    if (!view_window_ready()) return;
    select_view_window();
    const double eye[3] = {0, 0, par_viewing_distance}, centre[3] = {0, 0, 0}, up[3] = {0, 1, 0};
    graphics().look_at(eye, centre, up);
}

// Nothing blinks without the view window.
void blink() {}

// The orientation arrows come with the drawing.
void init_orientation_arrows() {}

// Without the view window there are no matrices to cache; points map to themselves.
void update_current_projection() {}

void project(double* out, double* p) {
    for (int k = 0; k < 3; k++) out[k] = p[k];
}

void unproject(double* out, double* w) {
    for (int k = 0; k < 3; k++) out[k] = w[k];
}

// No camera paths are flown without the view window.
void fly() {}
