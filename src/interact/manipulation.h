// manipulation.h — direct manipulation of the knot with the mouse: picking, dragging and the bead magnet.
// Only the state reset returns to its start stands so far.
#pragma once

// the bead held by the mouse, -1 when none
extern int acquired_bead;
// non-zero while a direct manipulation is in progress
extern int manipulating;
// non-zero while the bead magnet is on
extern int magnet_on;

// the bead under the mouse, or -1
extern int hover_bead;
// switches the magnet manipulation on (1) or off (0)
void enable_magnet(int on);
