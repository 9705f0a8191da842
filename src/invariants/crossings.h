// crossings.h — the crossings of the knot's projection and the invariants computed from them.
// Only the counts the control commands read stand so far.
#pragma once

// computes the crossing list of the current projection, frees it again and returns its length
int number_of_xings();
// true when the knot is not the unknot by the determinant test
bool knotted();
