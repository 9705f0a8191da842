// component_colours.h — the colour and the cylinder radius each component record carries: the hue
// rule, the `colour` command that sets, prints, matches and looks colours up, and the `mcyl` command.
#pragma once

#include "foundation/registry.h"


// handler of `colour`, `color`: its own keywords (choose, match, comps, set, -lookup/-rgb/-RGB, list,
// show, "all random"), everything else through the colour engine
void set_multi_component_colours(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// the colour engine: wordk, typek, intk and realk are argument k's word, type code and values
void set_multi_component_colours(const char* word1, char* word2, char* word3, unsigned char type2,
                                 unsigned char type3, unsigned char type4, unsigned char type5, int int1,
                                 int int2, int int3, int int4, int int5, int npar, double real2, double real3,
                                 double real4, double real5);
// gives every component a colour picked at random among the names words[2 .. npar] (at least two),
// quietly, then switches to the components' own colours
void set_multi_component_colours(char words[][command_word_size], int npar);

// handler of `mcyl`
void set_multi_cylinder_radius(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// the engine of `mcyl`: "on", "off", "all R", "N R", "N M R" ("last" names the last component)
void set_multi_cylinder_radius(const char* word, int int1, int int2, int npar, double real2, double real3);
// the short form: "off" switches per-component radii off; npar 1 gives every component the radius,
// npar 2 component n (or every one when word2 is "all"); m is not used
void set_variable_cylinder_radius(const char* word1, const char* word2, double radius, int n, int m, int npar);

// registers "colour,color" and "mcyl", and the reset that switches per-component radii off
void DISPATCH_component_colours();
// replaces the scene by a clickable chart of the database colours, built from command lines
void showColours();
