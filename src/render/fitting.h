// fitting.h — the display's transformations of the bead locations: the affine correction, which maps a
// picture of a sloping or stretched sheet back onto a square calibrated from a four-bead knot on its
// corners, and the fits to a sphere (by the farthest bead about the centre, or radially about the
// origin). No undo snapshot of their own.
#pragma once

// every bead p becomes c + (p − c) r / R, c the mean bead and R the largest distance from it (nothing for
// R ≤ 0; a negative r turns the knot through c); the int is not read
void fitto_radius(double r, int n);
// every bead not at the origin moves along its ray onto the sphere of radius r (3 when n is 0) about the
// origin; a radius of 0 is refused with a notice
void fitto_sphere(double r, int n);
// the calibration frame: origin and the two edges from it (only x and y are read); zero at start
extern double affine_origin[3], affine_x_edge[3], affine_y_edge[3];
// n 0 calibrates from the current knot of exactly 4 beads (flattened onto z = 0: origin bead 0, edges to
// beads 1 and 3); any other n maps every bead's x and y so that the frame's corners go to (-10, -10),
// (10, -10) and (-10, 10), z kept; "!can't do it" for a degenerate frame
void setAffineCorrection(int n);
// the correction as setAffineCorrection(1)
void undoAffine();
// the older form of the correction: reports the calibration's two unit edges; it moves no bead
void undoAffineTrulyStupidMethod();
