// newsud.h — NEWSUD letter strings (one unit lattice step per letter): the string of the current knot, and
// knots read from them (only the entry the loader hands a NEWSUD file to stands so far).
#pragma once

#include <string>

// the NEWSUD letter string of the knot: each component's steps, and between components the lower-case
// letters of the step from the previous one; ok false (after the complaint) when a step is not a unit step
std::string NEWSUD(bool& ok);

// makes the knot of the NEWSUD file name the current knot; 1 on success
int load_NEWSUD_knot(const char* name);
