// draw.h — the knot drawing: the styles the knot is drawn in and the drawing of the current knot.
// The style is a set of flag bits; every handler that changes it leaves the redraw to the shell.
#pragma once

// drawing-style flags (0x1 smooth tubes, 0x2 cylinders, 0x10 beads, among others); 1 at start and after reset
extern int knot_drawing_mode;

// a straight cylinder of the radius from a to b; nothing when the points coincide or without graphics
void draw_cylinder(double* a, double* b, double radius);
// a sphere of the radius at the point; nothing without graphics
void draw_bead(double* p, double radius);
