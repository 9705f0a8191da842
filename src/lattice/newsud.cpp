// newsud.cpp — NEWSUD knots.
#include "lattice/newsud.h"

#include "foundation/complain.h"

// The letter-string builder comes with the lattice constructions.
int load_NEWSUD_knot(const char*) {
    complain("!news is not built yet");
    return 0;
}
