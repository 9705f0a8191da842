// manipulation.h — direct manipulation of the knot with the mouse: picking, dragging and the bead magnet.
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
// the pointer's last button state (0 pressed, 1 released)
extern int mouse_state;
// 1 while a key is held in the view window
extern int viewwindow_key_down;
