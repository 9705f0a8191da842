// embedding.cpp — re-embedding the loaded knot on the cubic lattice.
#include "lattice/embedding.h"

#include "foundation/complain.h"

void clkembed() { complain("!lattice embedding is not built yet"); }
