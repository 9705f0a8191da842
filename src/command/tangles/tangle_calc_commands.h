// tangle_calc_commands.h — `zangle`: the knot of a rational tangle from the current rational zoo.
#pragma once

// reads "(%d/%d)" from the text, reports the zoo's knot for that fraction on standard error and loads it
void zangle(const char* text);
