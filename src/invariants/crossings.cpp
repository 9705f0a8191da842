// crossings.cpp — crossings and the invariants read from them.
#include "invariants/crossings.h"

// The crossing finder is not built yet: no crossing is found, and a diagram without crossings is
// the unknot.
int number_of_xings() { return 0; }

bool knotted() { return false; }
