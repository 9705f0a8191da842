// specials.cpp — the specials and overlays.
#include "scene/specials.h"

double label_offset[3] = {0.0, 0.0, 0.0};
bool vwt_string_blank = false;
bool trigger_alpha_on_colour = false;
int clip_plane_on = 0;

// The overlays are drawn in the view window, which is not built yet: they keep no settings until then.
void set_special_mode(const char*, const char*, int) {}

void reset_specials() {}

void init_3d_display_options(int) {}

void init_view_window_texts() {}

double utility_sphere_centre[3] = {0, 0, 0};
double utility_sphere_radius = 6.0;

void utility_sphere_init() {
    utility_sphere_centre[0] = utility_sphere_centre[1] = utility_sphere_centre[2] = 0;
    utility_sphere_radius = 6.0;
}
