// clusters.h — identity clusters: beads glued into one point of the knot while keeping their numbers
// and components. The marks live in the per-bead array `cluster` (arrays.h); ids run from 1 to 127.
#pragma once

// most cluster ids there can be
constexpr int max_identity_clusters = 127;

// the worker of `glue`: fixclusters, auto D, list, or two bead specifications (numbers, or F, L, M
// and a component number) handed to glue_beads_aux
void glue_beads(const char* word1, const char* word2, int first_int, int second_int, int nargs);
// a prefix of "initialize" forgets the clusters, of "show" lists them; otherwise glues beads b1 and b2
// (a negative number is a random bead); 1 after a gluing, an initialisation or a listing, 0 after a
// refusal, whose complaint shows only while par_verbose is non-zero
int glue_beads_aux(const char* word, int b1, int b2, int nargs);
// glues every pair of open-component ends closer than the distance read from text (after an undo
// snapshot), printing each gluing as the glue line that repeats it and then the count
void glue_auto(const char* text);
// gives the neighbours of bead b along its component the mark (an open end has one neighbour)
void make_cluster_adjacents(int b, int mark);
// lists every marked bead with its signed mark, four to a line
void show_identity_clusters();
