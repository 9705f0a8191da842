// components.h — operations on the current knot's components as a whole: deleting, keeping, opening,
// closing, hiding. Only deleting every component stands so far.
#pragma once

// deletes one component (an index, or "last" by prefix) or, for a prefix of "all", every one;
// nargs below 1 gives the notice "needs an argument"
void delete_knot_component(int index, const char* word, int nargs);
