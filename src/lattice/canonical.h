// canonical.h — the canonical NEWSUD code of a one-component lattice knot: the least code over the six
// triad frames, four quarter turns about z, both directions and every starting bead; and the self-test
// behind `getnews test`.
#pragma once

// prints the canonical code of the current knot and puts the knot back (the word "load" leaves the last
// frame in place instead); needs the `mode` command, and complains without it
void find_canonical(const char* word);
// the sort self-test: eight words sorted lexicographically on standard output
void sdfsd();
