// panel_hooks.h — what the 4-D control panel binds: the angles and their movie rates, the update and
// latitude settings, and the callbacks that apply them (turn, redisplay, movie, spin, latitude band).
#pragma once

#include "scene/fourd/drawing.h"    // drawing_mode_4d, the " Surface| 4D cube| Axes" choices
#include "scene/fourd/rotations.h"  // cpanel_axes4d, projection_4d_mode
#include "scene/fourd/spin.h"       // cpanel_theta, knot_type_4d

// the movie's turning rates of the three angles, degrees per second (" th0 inc" .. " th2 inc")
extern double cpanel_movie_theta_inc[3];
// non-zero while the panel's 4-D movie plays ("Start movie" / "Stop movie")
extern int movie_4d_active;
// bit 0 Noupdate (the panel's changes wait for the next spin), bit 1 Update; 2 at start
extern int updating_4d_stuff;
// the latitude band of the " Lat Centre" and " Lat Range" sliders, degrees
extern double spact_lat_centre, spact_lat_range;

// the angle sliders: the rotation takes cpanel_theta (degrees), then the surface is rebuilt and redrawn
void cpanel_do_4d_rotations();
// the colour and depth sliders: the surface is rebuilt and redrawn with the current angles
void redisplay_4d_surface();
// the movie button: installs (or, when movie_4d_active is 0, clears) the idle turn "spin tincr ..."
void cpanel_do_4d_movie();
// the latitude sliders: only the band around spact_lat_centre is shown, then the surface is rebuilt
void spact_redisplay_4d_surface();
// `spin` and `suspend` (name), the first argument word, the first characters of words 1 to 3, the argument
// count and the real values of arguments 1 to 4; the panel's Spin button passes
// ("spin", "", ' ', ' ', ' ', 0, 0, 0, 0, 0)
void spin_or_suspend_knot_in_4d(const char* name, const char* word1, char c1, char c2, char c3, int npar, double r0,
                                double r1, double r2, double r3);

// the reset: no 4-D movie
void reset_4d_movie();
