// view_rotation.h — turning the view of the knot, and the angle readers the rotation commands share.
// Only the reader of fractions of a turn stands so far.
#pragma once

// reads text as a fraction a/b of a turn into degrees (a × 360 / b); false with a complaint, and degrees
// unchanged, for a malformed fraction or a denominator of 0
bool turnsToDegrees(const char* text, double* degrees);
