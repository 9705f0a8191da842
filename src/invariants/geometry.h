// geometry.h — geometric measures of the knot: extents, lengths, thickness and their commands.
// Only the measures the control commands read, and the principal axes, stand so far.
#pragma once

// the minimum distance over all pairs of non-adjacent cylinders, 1e18 when there is none
double knot_thickness();
// the same over all cylinder pairs of a link of more than one component; for one, knot_thickness
double knot_thickness_alt();
// twice the largest bead distance from the centroid of all beads, 0 without beads
double knot_diameter();
// the largest distance of a bead from the origin, 0 without beads
double knot_bounding_sphere_radius();
// the average crossing number estimate from the Gauss-integral sum over non-adjacent edge pairs
double gauss_xing_number();

// the angle in degrees at bead b between the directions to its two neighbours: 180 on a straight run,
// and also when a neighbour coincides with b
double angle_at_bead(int b);

// registers the measuring commands of the geometry (`cofm`, `rog`)
void DISPATCH_geometry();

// principal axes of beads first..last (clamped to the beads in use) about centre: ax1 the unit eigenvector of
// the largest eigenvalue of the inertia tensor, ax2 that of the middle one; returns largest / smallest
// (infinite for a zero smallest); 1 with the axes unchanged when the diagonalisation fails
double align_to_axes_aux(double ax1[3], double ax2[3], int first, int last, const double centre[3]);
// the same over all beads about the origin
double align_to_axes_aux(double ax1[3], double ax2[3]);

// the summed length of every cylinder of the knot
double total_length();
// the average crossing number
double exact_xing_number();
