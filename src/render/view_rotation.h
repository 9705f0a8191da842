// view_rotation.h — turning the view of the knot, and the angle readers the rotation commands share.
// Only the view rotation matrix, its reset and the reader of fractions of a turn stand so far.
#pragma once

// reads text as a fraction a/b of a turn into degrees (a × 360 / b); false with a complaint, and degrees
// unchanged, for a malformed fraction or a denominator of 0
bool turnsToDegrees(const char* text, double* degrees);

// the knot's view rotation, 4x4 in OpenGL column order
extern double rotL[16];

// turns rotL about a knot axis "x", "y", "z" or a screen axis "i", "j", "k" by the angle in angle
// units; "identity" makes it the identity
void rotate(const char* axis, double angle, int n);
