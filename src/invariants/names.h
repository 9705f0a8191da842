// names.h — the knot-table name and the rule of generated component names; the `name` command over them
// and the knot's free-text name (model/knot_name.h) is command/invariants/names_commands.
// Constructions name what they build.
#pragma once

// 1 while a knot-table name (par_name_number, par_name_subs, par_name_sups) is set
extern int knot_is_named;
// the one-letter name of the next PostScript file of the numbered-loading command; 'a' at start
extern char eps_letter;

// longest component name the `name` command accepts
constexpr int component_name_limit = 20;
// generated component names are cut to this many characters
constexpr int generated_name_limit = 21;

// sets (npar 2 or 3) or clears (npar 0) the knot-table name; other counts clear it with a complaint
void name_the_knot_old(int number, int a, int b, int npar);
// true when the text holds no conversion but "%%" and exactly one integer conversion
// (flags, width and precision allowed; no '*' and no length modifier)
bool is_single_integer_format(const char* format);

// the reset: the knot has no name
void reset_knot_name();
