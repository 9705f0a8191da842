// bfacf.cpp — the BFACF engine.
#include "lattice/bfacf.h"

#include "foundation/complain.h"

// The engine cannot load a knot yet, so there is never one to check.
bool taut_bfacf() {
    complain("!nothing loaded to check, do a `bfacf load' first");
    return false;
}
