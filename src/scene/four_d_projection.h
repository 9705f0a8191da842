// four_d_projection.h — 4-D points given as four doubles seen in 3-D through the 4-D view's rotation and
// projection (scene/fourd/rotations.h), and the cylinder between two projected points.
#pragma once

// the projection of the 4-D point (x, y, z, w)
void project_to_3D(double out[3], const double point4[4]);
// a cylinder of radius par_cradius between the projections of a and b
void draw_4d_segment(const double a[4], const double b[4]);
