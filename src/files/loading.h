// loading.h — the `load` command: resolving the name (store snapshots, the preferences folder, the last
// names used, dated names), recognising the format and reading it; raw coordinates and VECT text;
// `getnews`, `ca` and `oload`. A failed load leaves the knot and its state as they were.
#pragma once

#include <cstdio>

// the reply to a load without a file
constexpr char load_usage[] =
    "\nUsage:\n  load KNOT_FILE\n  load combine KNOT_FILE\n  load sum KNOT_FILE\n  where KNOT_FILE is one of several "
    "formats (binary, text, NEWSUD)\n";

// program-clock seconds of the last successful load
extern double timer_last_time_loaded;
// the steps of the DNA-sequence walk for a, c, g, t (unit vectors to alternate cube corners), and their weights
extern double fa_jump[4][3];
extern double fa_weight[4];
// set by the VECT reader to whether its file carried colours; postLoad then keeps them
extern bool keep_colours_after_load;

// the load engine: count 1 loads file option_or_file in place of the knot, count 2 adds file to it with
// option_or_file "combine"/"comb" or "osum"; nonzero on success
int load_link_from_file(const char* option_or_file, const char* file, int count);
// the same with par_silent set for the call
int silent_load_link_from_file(const char* option_or_file, const char* file, int count);
// the `load` handler's choice between the special loads and the plain engine
int load_link_from_file2(const char* word1, const char* word2, int* ints, int npar);
// the smallest protrusion the direct-sum placement met; reported when it fails
extern double direct_sum_min_max_h;
// `load sum FILE [a [b]]`: the connected sum of component a of the knot with component b of FILE (count: the
// words after "sum"); the knot is as before when it fails
int direct_sum_links(const char* file, int a, int b, int count);
// opens closed component c at a cylinder facing outward on the left (side 0) or right (1), with the cut at the
// origin; 0 (the knot back from ".L") when it cannot
int direct_sum_find_location(int c, int side);
// the DNA-sequence walk of `load chrom FILE [N [MAX [na nc ng nt]]]`: a bead every N letters; 1 on success
int fa_load(const char* file, int* ints, int npar);
// each weight becomes total divided by its letter's count, and they are reported
void set_fa_weights(int total, const int counts[4]);
// true (then handled) when word is exactly "internal": sets internalEnabled from value with npar 2 and
// reports it
bool save_load_internal(const char* word, int value, int npar);
// reads raw coordinates (or VECT, by its first line) from f, adding components; 1 on success
int load_raw_coords(FILE* f);
// reads a VECT file after its "VECT" line; 1 on success
int load_VECT_file(FILE* f);
// true when some component has no beads (after "!null component found (no beads)")
bool null_component();
// clears what a load reads into before it reads
void preLoad();
// recolours the components after a load unless the file's own colours are kept
void postLoad();
// rewrites a name beginning with "&" to the preferences folder, in place (size bytes); false on failure
bool convert_to_preferences_folder(char* name, size_t size);

// prints each byte of 128 or above in the file with its position, then the count (`ca`)
void report_non_ascii_characters(const char* file);

// reads a Yrda lattice-sequence file as the current knot, 1 on success; the scripting installs it (the file is
// read by a bundled script); null: such a file loads nothing
extern int (*yrda_file_reader)(const char* name);
// reads a NEWSUD letter file as the current knot, 1 on success; the `news` command installs it (the turtle draws
// the letters); null: such a file loads nothing
extern int (*newsud_file_reader)(const char* name);
// fixes the tube's twist from the starting twist angle (set 1) after a load while "aftwist" is on; the drawing
// core installs it (it measures the twist by drawing silently); null: the twists are taken as they stand
extern void (*twist_fixer)(double angle, int set);
