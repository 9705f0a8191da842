// celtic.h — the Celtic knot designer.
// Only its defaults stand so far.
#pragma once

#include <cstdio>

// the Celtic workbench defaults
void celtic_init();

// set while the Celtic grid has cells to draw; the writer then adds a CELT section
extern bool celtic_drawing_cells;
// reads a CELT section; 1 on success
int handle_CELT_section(FILE* f);
// writes the CELT section of the grid
void save_CELT_section(FILE* f);
