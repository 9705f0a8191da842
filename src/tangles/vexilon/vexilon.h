// vexilon.h — the tangle solver: its zoo, tube and reaction-path display preferences.
#pragma once

#include <cstdio>

// the solver zoo's two settings (5 and 1 by default)
extern int vexilon_zoo_first, vexilon_zoo_second;
// the two tube sizes of the solver's drawing (0.35 and 0.4 by default)
extern double vexilon_tube_first, vexilon_tube_second;
// the reaction path is drawn in 3-D (1 by default)
extern int vexilon_3d_reaction_path;

// writes a "guipref Vexilon" line for each preference that differs from its default
void vexilon_write_preferences(FILE* stream);
// "zoo" sets the two zoo ints, "tube" the two tube sizes, "3drpath" the reaction-path flag
void vexilon_set_preferences(const char* word, int first, int second, double first_real, double second_real);

// which solver tool the panels show: 1 Vexilon-X, 2 Vexilon-R
extern int vexilon_mode;
// the control-panel pages and their presets are panels/vexilon_panels.h
