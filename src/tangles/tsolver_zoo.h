// tsolver_zoo.h — the tangle solver's fraction zoo as the zoo grid sees it. The solver itself is not built
// yet: its zoo holds no knots, so a solver grid draws empty cells and a pick loads nothing.
#pragma once

// which pair of solver values a pick sets: 0 A and B, 1 Z and V, 2 f1 and g1, 3 f2 and g2, 4 Z and V
extern int tsolver_which_zoo;
// makes knot n of the solver's zoo the current knot (pick 1 when it was clicked, 0 while the grid loads)
void construct_tsolver_zoo(int n, int pick);
