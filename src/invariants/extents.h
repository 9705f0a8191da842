// extents.h — where the current knot lies and how far it spreads: bounding boxes, centres (unweighted
// bead means), bounding radii, the diameter, radii of gyration and the distance of two components.
#pragma once

// axis-aligned bounding box of all beads (zero without beads)
void find_link_extent(double max[3], double min[3]);
// largest and smallest distance of the knot's cylinders from the origin (0 and 0 without cylinders)
void find_link_extent(double& outer, double& inner);
// largest and smallest cylindrical radius sqrt(x² + y²) over all beads; either pointer may be null
void find_link_extent_in_r_cylindrical(double* rmax, double* rmin);
// bounding box, centre of all beads and (unless radius is null) the largest distance of a bead from that
// centre; all zero without beads
void find_link_extent2(double max[3], double min[3], double centre[3], double* radius);
// the radius of find_link_extent2
double knotRadius();
// bounding box of component c and in radius the largest distance of its beads from its centre;
// nothing is written for an invalid c
void find_component_extent(double max[3], double min[3], double* radius, int c);
// centre of component c's beads; nothing is written for an invalid c
void find_component_cofm(double centre[3], int c);
// sqrt of the mean squared distance of component c's beads from its centre; c must be valid
double radius_of_gyration(int c);
// the radius of gyration of component 0; 0 without components
double radius_of_gyration();
// sum of |p|² / n over n points about the origin, without a square root (0 for n < 1)
double ComputeRadGyr(const double (*points)[3], int n);
// the worker of `rmsd`: root of the summed squared distances of the two components' beads, pair by pair
void compute_rms_distance();
