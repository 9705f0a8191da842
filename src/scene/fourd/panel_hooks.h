// panel_hooks.h — what the 4D control panel binds and calls: the movie's three turning rates, the update
// and latitude settings, and the callbacks that apply the angles and rebuild the spun surface.
#pragma once

#include "scene/fourd/spin.h"  // cpanel_theta, spin_or_suspend_knot_in_4d

// the movie's turning rates of the three angles, degrees per second (0 at start)
extern double cpanel_movie_theta_inc[3];
// bit 0 Noupdate (sliders do not rebuild the surface), bit 1 Update; 2 at start
extern int updating_4d_stuff;
// the latitudes shown of a spun surface: centre and half range, degrees
extern double spact_lat_centre, spact_lat_range;

// the angle sliders: take cpanel_theta and rebuild
void cpanel_do_4d_rotations();
// the colour and eye sliders: rebuild
void redisplay_4d_surface();
// the movie button and the rate sliders: start or stop the turning
void cpanel_do_4d_movie();
// the latitude sliders: show only the latitudes in range, then rebuild
void spact_redisplay_4d_surface();
