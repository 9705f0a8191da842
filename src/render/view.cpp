// view.cpp — the view.
#include "render/view.h"

#include "foundation/parameters.h"

double nonp_scale_x = 1.0, nonp_scale_y = 1.0, nonp_scale_z = 1.0;
bool flying = false;
int flying_method = 1;

void set_non_proportional_scaling(double x, double y, double z, int) {
    nonp_scale_x = x;
    nonp_scale_y = y;
    nonp_scale_z = z;
    par_dirty = 1;
}

// The projection and the camera are GL state of the view window, which is not built yet.
void set_perspective(int, double, double, double, int, const char*, const char*, const char*) {}

void set_lookat(double, double, double, double, double, double, double, int) {}

// Nothing blinks without the view window.
void blink() {}

// The orientation arrows come with the drawing.
void init_orientation_arrows() {}

int current_projection_needs_update = 1;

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
