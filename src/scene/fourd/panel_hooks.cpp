// panel_hooks.cpp — the 4D control panel's settings and callbacks.
#include "scene/fourd/panel_hooks.h"

#include "foundation/complain.h"

double cpanel_movie_theta_inc[3] = {0, 0, 0};
int updating_4d_stuff = 2;
double spact_lat_centre = 0, spact_lat_range = 90;

void cpanel_do_4d_rotations() { complain("!4-D rotations from the panel are not built yet"); }
void redisplay_4d_surface() { complain("!4-D surface redisplay is not built yet"); }
void cpanel_do_4d_movie() { complain("!4-D movie is not built yet"); }
void spact_redisplay_4d_surface() { complain("!4-D latitude display is not built yet"); }
