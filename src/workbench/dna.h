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

// reads a DNAL section (a DNA loop); 1 on success
int handle_DNAL_section(FILE* f);
// writes the DNAL section of the loop read into the workbench
void save_DNAL_section(FILE* f);
// base-sequence letters counted on the knot; the writer adds ATGC sections while it is above 0 and atgc is on
extern int atgc_kounter;
// the base sequence is shown along the knot
extern bool atgc;
// reads an ATGC section (the base sequence of the last component); 1 on success
int handle_ATGC_section_ND(FILE* f);
// writes the ATGC section of component c
void save_ATGC_section_ND(FILE* f, int c);

// the DNA workbench's overlay around the knot drawer: before it (nothing) and after it (the loop's
// overlay; none is built yet)
void draw_dna_pre();
void draw_dna_post();
// the DNA loop search and display widgets of the Constructions panel's later subpanels, each made once;
// none yet
void add_dna_loop_search_panel_objects();
void add_dna_loop_display_panel_objects();

// the reset: no DNA loop
void reset_dna_loop();
// the reset with graphics: the DNA drawing mode 1
void reset_dna_drawmode();
