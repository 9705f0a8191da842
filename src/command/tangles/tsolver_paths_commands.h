// tsolver_paths_commands.h — the tangle solver's zoos, distance files, reaction paths and knot-distance
// graphs as the `tsolver` command and the solver's panels reach them.
#pragma once

#include <string>

#include "foundation/registry.h"

// the distance file every in-process search needs ("tDistvalues3.lzwe" along the read path), "" until found
extern std::string tsolver_distance_file;
// the distance-file form: 4 compressed, 2 uncompressed (`tsolver tdist`)
extern int tsolver_distance_form;

// looks for "tDistvalues3.lzwe" once found stays found; true when it is known
bool findDistanceFile2021();
// the legacy road's bitfield file of the current form, escaped; "" after the form's complaint
std::string tsolver_find_distances_file();
// forgets the cached bitfield path (the form changed)
void tsolver_forget_distances_file();

// the zoo buttons: k = 0..3 Load Zoo for A/B, Z/V, f1/g1, f2/g2, 4 Find Now
void tsolver_load_zoo(int k);
// zoo up (0) and zoo down (1)
void tsolver_zoo_nav(int down);
// the previous (-1) or next (+1) knot of the distance-one zoo
void tsolver_dist1_prev_next(int d);
// builds (select 0) or picks (select 1) cell index (1-based) of the solver's zoo
void construct_tsolver_zoo_cell(int index, int select);
// fills an on-demand zoo with n tangles from its start; 1 when it was filled
int tsolver_load_zoo_fg(struct RatZoo* zoo, int n);
// the distance-one search from A/B; 1 when the distance zoo is ready
int tsolver_load_zoo_dist1();

// the reaction-path tree from N(p/q) (max crossings unless given: nargs < 3)
void tsolver_reaction_pathway(int p, int q, int max, int nargs);
// Path to unknot: Z = V = 1 and the 3-D shortest path from A/B
void tsolver_reaction_path(int k);
// the previous-pair buttons
void memorize_previous_rpath(int A, int B, int Z, int V);
void load_previous_rpath_new(int k);
// the scratch scenes: steps the index by delta (mod 10) and loads; mode 1 also images, 1 and 2 annotations
void load_previous_3dpath(int delta, int mode);
void vexoX_temp(int k);
// an example button of the examples page (0..62)
void vexilon_example(int k);
// the scratch index of the 3-D paths (0..9)
extern int vexilon_3d_index;

// the subcommands distances, rpdata, rpath, 3drpath, tzoo and action; false when word is none of them
bool tsolver_paths_subcommand(const char* word, char words[][command_word_size], int* ints, int npar);
