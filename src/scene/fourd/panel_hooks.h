// panel_hooks.h — what the 4-D control panel binds: the angles' movie rates and the callbacks that apply
// the angles and run the movie.
#pragma once

#include "scene/fourd/spin.h"  // cpanel_theta, spin_or_suspend_knot_in_4d

// the movie's turning rates of the three angles, degrees per second (" th0 inc" .. " th2 inc")
extern double cpanel_movie_theta_inc[3];

// the angle sliders: the rotation takes cpanel_theta (degrees), then the surface is rebuilt and redrawn
void cpanel_do_4d_rotations();
// the movie button: installs (or, when movie_4d_active is 0, clears) the idle turn "spin tincr ..."
void cpanel_do_4d_movie();
