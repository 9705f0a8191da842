// tangle_holder_select.h — making tangle holders with the pointer: in program mode 12 a left click near
// four open ends makes a holder of them (or, with Shift and Ctrl, changes the holder they form), and the
// automatic selections act as clicks at the crossing points the cutter handed over. Every holder is
// made through a `tholder` command line.
#pragma once

// set while the selection mode runs, and while an automatic selection runs (no per-holder messages)
extern int tangle_holder_selecting;
extern int tangle_holder_select_quiet;

// enters the selection mode (needs two open components)
void tangle_holder_select();
// leaves it
void exit_tangle_holder_select();
// the view window's mouse callback of the mode
void mouse_tangle_holder_select(int button, int state, int x, int y);
// the running four-nearest step: offers bead b at window distance from (x, y)
void mouse_tangle_holder_select_check_bead(int x, int y, int beads[4], int distances[4], int b);
// orders four beads counter-clockwise about their screen centroid and issues the `tholder` line
void create_new_tangle_holder_by_selection(const int beads[4]);
// a point to window x, y and depth with the selection matrices
void project_to_viewport(double out[3], const double point[3]);
// the automatic selections: by clicks at the crossing points, and by the crossings' nearest ends
void tholderAutoSelectOld();
void tholderAutoSelect();
// the debugging mark of a crossing point: eleven small scenery spheres
void tempthing(const double point[3], double angle);
