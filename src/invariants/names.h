// names.h — the components' short names and the knot-table name, and the `name` command over them and the
// knot's free-text name (model/knot_name.h).
// Constructions name what they build.
#pragma once

#include "foundation/registry.h"

// 1 while a knot-table name (par_name_number, par_name_subs, par_name_sups) is set
extern int knot_is_named;
// the one-letter name of the next PostScript file of the numbered-loading command; 'a' at start
extern char eps_letter;

// longest component name the `name` command accepts
constexpr int component_name_limit = 20;
// generated component names are cut to this many characters
constexpr int generated_name_limit = 21;

// the worker of `name`: shows the names, resets them, names the knot or one component, or names
// every component from a prefix; nothing at all without components
void name_the_knot(const char* word1, const char* word2, int npar);
// handler of `name`
void name(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// sets (npar 2 or 3) or clears (npar 0) the knot-table name; other counts clear it with a complaint
void name_the_knot_old(int number, int a, int b, int npar);
// worker of `nload`: "new" restarts the letters at 'a'; otherwise sets the table name and writes the
// knot as PostScript under the next letter
void load_and_name_and_output_eps(int number, int a, int b, const char* word, int npar);
// true when the text holds no conversion but "%%" and exactly one integer conversion
// (flags, width and precision allowed; no '*' and no length modifier)
bool is_single_integer_format(const char* format);

// the reset: the knot has no name
void reset_knot_name();
