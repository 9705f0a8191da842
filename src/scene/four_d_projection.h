// four_d_projection.h — 4-D points seen in 3-D: the perspective map with the eye on the fourth axis at
// distance "4deye" (the 4-D rotations are the identity until they exist), and the cylinder between two
// projected points.
#pragma once

// out = (x, y, z) · e / (e − w) for the 4-D point (x, y, z, w), e = par_4d_eye
void project_to_3D(double out[3], const double point4[4]);
// a cylinder of radius par_cradius between the projections of a and b
void draw_4d_segment(const double a[4], const double b[4]);
