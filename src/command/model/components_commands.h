// components_commands.h — the commands that act on the current knot's components and beads as a whole:
// delete, keep, duplicate, open and close, hide, per-component radius, twist and facets, allocate, and
// the bead and edge reports.
#pragma once

#include "foundation/registry.h"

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
// the `allocate` command handler: the words go to allocate_beads_or_components
void allocate_beads_or_components(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// registers the component commands (`delete`, `keep`, `open`, `close`, `hide`, `allocate`, ...)
void DISPATCH_beads_comps();
// registers `edge`
void DISPATCH_edgeOPS();
