// dna.h — the DNA loop workbench: loops built, read, drawn and searched.
// Only the state reset clears, its display mode and the preference line written at exit stand so far.
#pragma once

#include <cstdio>

// set when a DNA loop has been built or read; the native file then gets a DNAL section
extern int dna_loop_flag;
// the kind of the DNA loop
extern int dna_loop_type;
// the DNA workbench's display mode; 1 by default
extern int dna_drawmode;

// writes "dna draw %d\n" with the display mode when it differs from 1
void dna_write_preferences(FILE* stream);
