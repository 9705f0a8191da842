// knot_moved.h — tells whoever keeps things placed beside the knot (the scenery) that the knot was
// recentred. The composition root installs the listener; without one nothing else moves.
#pragma once

using KnotRecentredHook = void (*)(const double v[3]);
extern KnotRecentredHook knot_recentred_hook;

// calls the installed listener: v, the knot's old centre, was subtracted from every bead
void knot_recentred(const double v[3]);
