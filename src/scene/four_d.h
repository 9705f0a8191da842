// four_d.h — four-dimensional knots: spinning, slicing and projecting the knot through 4-D.
// Only the spin-plane state a new knot resets stands so far.
#pragma once

// non-zero once the spin plane has been placed for the current knot
extern int spin_plane_positioned;
