// canonical_commands.h — `load canonical`.
#pragma once

// prints the canonical code of the current knot and puts the knot back (the word "load" leaves the last
// frame in place instead); needs the `mode` command, and complains without it
void find_canonical(const char* word);
