// fitting.h — resizing the knot to a sphere: by its farthest bead about its centre, or radially onto a
// sphere about the origin. No undo snapshot of their own.
#pragma once

// every bead p becomes c + (p − c) r / R, c the mean bead and R the largest distance from it (nothing for
// R ≤ 0; a negative r turns the knot through c); the int is not read
void fitto_radius(double r, int n);
// every bead not at the origin moves along its ray onto the sphere of radius r (3 when n is 0) about the
// origin; a radius of 0 is refused with a notice
void fitto_sphere(double r, int n);
// the affine correction of the view (its transform is not built yet: the choice is kept)
extern int affine_correction;
void setAffineCorrection(int n);
