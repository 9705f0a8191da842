// components.h — the commands that act on the current knot's components and beads as a whole: delete,
// keep, duplicate, open and close, hide, per-component radius, twist and facets, bead and edge reports.
#pragma once

#include "foundation/registry.h"

// deletes component index ("last" the last one) through the object model, or with a prefix of "all"
// empties the knot after an undo snapshot; nargs below 1 gives the notice "needs an argument"; an index
// that is not a component does nothing, a word that is neither a number nor "all" or "last" complains
void delete_knot_component(int index, const char* word, int nargs);
// keeps component index alone through the object model; "!needs an argument" for nargs 0 and
// "!invalid parameter `%d'" for an index that is not a component
void keep_knot_component(int index, int nargs);
// after an undo snapshot deletes, from the last component down, every component whose selected bit
// is clear (keep non-zero) or set (keep zero)
void keep_delete_active_components(int keep);
// the body of open (value 0) and close (value 1): an array specification, "all", "info", "toggle",
// "A to B", no arguments (the report), "A B" or "A"; word1, word2 and the ints are the arguments'
void open_close_component(int value, const char* word1, const char* word2, int first_int, int second_int,
                          int third_int, int nargs);

// the command handlers
void delete_component(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void keep_component(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void duplicate_component(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void close_component(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void open_component(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void hide_unhide_component(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void set_per_component_cyl_rad(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void set_per_component_twist(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void set_per_component_ncur(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void set_per_component_nseg(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void beadInfo(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void edgeOps(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void Zel(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// registers the component commands (`delete`, `keep`, `open`, `close`, `hide`, `allocate`, ...)
void DISPATCH_beads_comps();
// registers `edge`
void DISPATCH_edgeOPS();
