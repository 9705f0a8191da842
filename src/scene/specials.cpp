// specials.cpp — the specials and overlays.
#include "scene/specials.h"

#include "dynamics/rotors.h"

double label_offset[3] = {0.0, 0.0, 0.0};
bool vwt_string_blank = false;
bool trigger_alpha_on_colour = false;
int clip_plane_on = 0;

// The overlays are drawn in the view window, which is not built yet: they keep no settings until then.
void set_special_mode(const char*, const char*, int) {}

void reset_specials() {}

void init_3d_display_options(int) {}

void init_view_window_texts() {}

int special_mode = 0;
double ochmax = 254.0;
double utility_sphere_centre[3] = {0.0, 0.0, 0.0};
double utility_sphere_radius = 6.0;

void utility_sphere_init() {
    for (double& c : utility_sphere_centre) c = 0.0;
    utility_sphere_radius = 6.0;
}

void wireHandle(const double*, int, double) {}

void draw_specials() {
    if (special_mode & 0x20000000) rotor_draw();
}
