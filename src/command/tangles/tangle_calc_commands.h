// tangle_calc_commands.h — `zangle`: the knot of a fraction, found by name in the current fraction table.
#pragma once

// reads "(%d/%d)" from the text, reports the zoo's knot for that fraction on standard error and loads it
void zangle(const char* text);
