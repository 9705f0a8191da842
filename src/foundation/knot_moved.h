// knot_moved.h — tells whoever keeps things placed beside the knot (the scenery) that the knot was
// recentred, and whoever keeps pointers into the component records (the panels' sliders) that the records
// moved to a larger block. The composition root installs the recentring listener; without one nothing else
// moves.
#pragma once

#include "foundation/hook_list.h"

using KnotRecentredHook = void (*)(const double v[3]);
extern KnotRecentredHook knot_recentred_hook;

// calls the installed listener: v, the knot's old centre, was subtracted from every bead
void knot_recentred(const double v[3]);

// run after the component records were moved to a new block, the old one freed (pointers into it are
// void), and again once the knot put aside for the move is back in them
extern HookList component_records_moved;
