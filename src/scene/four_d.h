// four_d.h — four-dimensional knots: spinning, slicing and projecting the knot through 4-D (the rotations
// and projections are scene/fourd/rotations.h, the spun and suspended surfaces scene/fourd/spin.h, their
// drawing scene/fourd/drawing.h, the panel's callbacks scene/fourd/panel_hooks.h); the state the rest of the
// program reads.
#pragma once

#include "scene/fourd/drawing.h"
#include "scene/fourd/panel_hooks.h"
#include "scene/fourd/rotations.h"

// non-zero once the spin plane has been placed for the current knot
extern int spin_plane_positioned;
// the time-increment factor of the 4-D spin; 1.0 after reset
extern double tinc_mul_4d;

// set while a spun four-dimensional surface is present: it is drawn even when the knot has no beads
extern int extern_4d_surf;

// the reset: the 4-D time step is not scaled
void reset_4d_time_step();

// the drawing mode with the 4-D knot's bit (0x800) dropped when a tube style the view draws instead of it
// (smooth 0x1, mesh 0x800000, Frenet 0x200) is also set: a hidden 4-D bit would still refuse sketching and
// the mesh writers while the user sees plain tubes
int without_hidden_4d_bit(int mode);
