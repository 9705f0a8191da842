// table.h — the knot table: the 384 knots and links up to ten crossings and five components, numbered
// by class, each named by its file along the read path; loading table entries by number or at random
// (the engine of `knot` and `link`), and the special collection, the numbered and the manifest catalogues.
#pragma once

#include <cstddef>

// the table's size
constexpr int table_entries = 384;
// bytes a table name needs (prefix, crossings, components, number)
constexpr size_t table_name_size = 32;

// the catalogue whose folder prefixes the table names: 1 none, 2 "ms/", 4 "mseq/", 8 "mscl/"
extern int zoo_catalogue;
// names with "_" (the writhe convention) rather than "."
extern bool catalog_writhe_names;
// files in each numbered catalogue folder c3..c8 and d3..d8, by folder number
extern const int cd_knots_c_num[9];
extern const int cd_knots_d_num[9];

// entry n's class and number within it (any output may be null) and its name (table_name_size bytes);
// 1, or 0 after "index must be in the range from 1 to 384" for a number outside the table
int rolfsen_table(int n, int* crossings, int* number, int* components, char* name);
// the engine of `knot`: word1..word3 its argument words, int1 and int2 the values of the first two
void load_a_random_knot(const char* word1, const char* word2, int int1, int int2, const char* word3, int npar);
// the same with an empty second word
void load_a_random_knot(const char* word1, int int1, int int2, const char* word3, int npar);

// reads SpecialCollection.txt from the read path; false after a complaint when it is absent
bool readinSpecialCollection();
// loads an entry of the special collection not drawn within the last three quarters of its size
void loadFromSpecialCollection();
// loads a random file of catalogue folder c<n> or d<n> (letter c or d; random when not given)
void load_cd_knot(int n, const char* letter, int npar);
// loads a random entry of newcd/Manifest.txt
void load_newcd_knot();
// forgets the special collection and the manifest so that the next use reads them again
void forget_catalogue_lists();

// empties the selection of distinct entries and sets its capacity (25 for 385 or more)
void init_random_knot_number(int n);
// a table entry not chosen yet (with ncomp components unless ncomp is 0); -1 after 1000 refused draws
int new_random_knot_number(int ncomp);
// prints a command script for n distinct random entries (of value components when word is "ncomp")
void print_random_selection(int n, const char* word, int value, int npar);
