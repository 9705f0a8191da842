// newsud.h — NEWSUD letter strings (one unit lattice step per letter): the string of the current knot.
// Knots are read from them by the turtle of the L-systems (`news`), which the loader reaches through a hook.
#pragma once

#include <string>

// the NEWSUD letter string of the knot: each component's steps, and between components the lower-case
// letters of the step from the previous one; ok false (after the complaint) when a step is not a unit step
std::string NEWSUD(bool& ok);
