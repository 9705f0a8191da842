// newsud.h — knots read from NEWSUD letter strings (one unit lattice step per letter).
// Only the entry the loader hands a NEWSUD file to stands so far.
#pragma once

// makes the knot of the NEWSUD file name the current knot; 1 on success
int load_NEWSUD_knot(const char* name);
