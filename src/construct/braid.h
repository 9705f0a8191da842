// braid.h — braids: a knot or link built from a braid word in one of four generator styles, optionally
// closed into a closed braid.
#pragma once

// generator style: 'l' luxo (default), 'c' cheapo, 's' super, 'r' lattice
extern char braid_style_letter;
// 1 when built braids are closed up; 0 at start and after reset
extern int braid_closing;

// braid options back to their defaults: generator style 'l', open
void reset_braid();
// builds the braid of word (its words joined by '*') on at least nstrings strands (-1: as many as the
// word needs) in braid_style_letter, writing the TeX macro when tex is set, then closes it up when
// braid_closing is set and recolours; false when it was refused
bool build_braid(int nstrings, int tex, char* texfile, char* texmacro, char* word);
// after a closed braid's ends were joined (the closing of build_braid, the braiding panel's close): turns
// the components that run round the axis ('x', 'y' or 'z') against component 0, so every strand runs the
// same way round
void run_components_one_way_round(char axis);
