// cube.h — CUBE records: a lattice component stored as its first vertex and one 3-bit code per unit step,
// the form of the native file's CUBE section; and the NEWSUD letter of a unit step.
#pragma once

#include <cstdio>

// the upper-case letter N, E, W, S, U or D of a unit step (0,1,0), (1,0,0), (-1,0,0), (0,-1,0), (0,0,1),
// (0,0,-1) into *letter; false for any other step
bool get_newsud_dir(char* letter, const int step[3]);
// writes component comp of the bead arrays as one CUBE record; false when a step is not a unit step
// ("bad increment (%d) (%d %d %d)" on the error stream, the record left incomplete)
bool save_component_CUBE(FILE* fp, int comp);
// reads a CUBE section (tag already read) into the last component of the bead arrays; false on error,
// with number_of_beads unchanged
bool handle_CUBE_section(FILE* fp);
