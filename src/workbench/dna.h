// dna.h — the DNA loop workbench.
// Only the state reset clears stands so far.
#pragma once

// set when a DNA loop has been built or read; the native file then gets a DNAL section
extern int dna_loop_flag;
// the kind of the DNA loop
extern int dna_loop_type;
// the DNA display mode; 1 the default
extern int dna_drawmode;
