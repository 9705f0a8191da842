// view.cpp — the view.
#include "render/view.h"

#include <cstring>

#include "command/parameters.h"

double rotL[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
double nonp_scale_x = 1.0, nonp_scale_y = 1.0, nonp_scale_z = 1.0;
double angle_units = 1.0;
bool flying = false;
int flying_method = 1;

// Only the identity stands so far; turning about an axis comes with the `rotate` command.
void rotate(const char* axis, double, int) {
    if (!axis || strcmp(axis, "identity") != 0) return;
    for (int k = 0; k < 16; k++) rotL[k] = (k % 5 == 0) ? 1.0 : 0.0;
}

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
