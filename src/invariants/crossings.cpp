// crossings.cpp — crossings and the invariants read from them.
#include "invariants/crossings.h"

// The crossing finder is not built yet: no crossing is found, and a diagram without crossings is
// the unknot.
int number_of_xings() { return 0; }

bool knotted() { return false; }

int xing_projection = 4;
int xing_projection2 = 2;
bool show_dt = true;
bool show_lktwwr = false;
bool alphabetic_dt = false;

// The crossing finder keeps no arrays yet.
void compute_xings_allocate(int) {}
