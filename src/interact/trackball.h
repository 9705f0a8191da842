// trackball.h — the trackball: turning, moving and scaling the view with the mouse.
// Only the reset of mouse tracking stands so far.
#pragma once

// switches mouse tracking, rotation, translation and scaling all on
void trackmouse_reset();
