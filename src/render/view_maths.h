// view_maths.h — the 4x4 matrix arithmetic of the view: the products, rotations, camera and projection
// matrices the graphics library would build, and the mapping of points to window coordinates and back.
// Matrices are 16 doubles in column order (element (row r, column c) at index 4c + r), as GL keeps them.
#pragma once

// m = identity
void mat_identity(double m[16]);
// out = a b (out may be a or b)
void mat_multiply(double out[16], const double a[16], const double b[16]);
// the right-handed rotation by degrees about the axis (x, y, z), normalised here; identity for a zero axis
void mat_rotation(double m[16], double degrees, double x, double y, double z);
// the translation by (x, y, z)
void mat_translation(double m[16], double x, double y, double z);
// the scale by (x, y, z)
void mat_scaling(double m[16], double x, double y, double z);
// the camera at eye looking at centre with up; false (m untouched) when the view direction is zero
// or parallel to up
bool mat_look_at(double m[16], const double eye[3], const double centre[3], const double up[3]);
// the perspective of fovy degrees vertically, width / height aspect, near and far planes
void mat_perspective(double m[16], double fovy, double aspect, double near_plane, double far_plane);
// the orthographic box left .. right, bottom .. top, near .. far
void mat_ortho(double m[16], double left, double right, double bottom, double top, double near_plane,
               double far_plane);
// inverse of m; false (out untouched) when m is singular
bool mat_invert(double out[16], const double m[16]);

// the point p through modelview, projection and viewport to window x, y (from the bottom left) and
// depth 0 .. 1; false (out untouched) when the point lies in the eye plane
bool map_to_window(double out[3], const double p[3], const double modelview[16], const double projection[16],
                   const int viewport[4]);
// window coordinates back to the point; false (out untouched) for a singular product or a degenerate viewport
bool map_from_window(double out[3], const double w[3], const double modelview[16], const double projection[16],
                     const int viewport[4]);
