// afm.h — height grids (".afm" files) read as a knot: one open component per grid row.
// Only the entry the loader hands an ".afm" file to stands so far.
#pragma once

// reads the height grid name as the knot; 1 on success
int afm_load(int a, int b, const char* name, int c, int d, int npar);
