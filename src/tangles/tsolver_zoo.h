// tsolver_zoo.h — the tangle solver's fraction zoo as the zoo grid sees it: the grid asks for a cell by
// number and the solver's front end, which the composition root installs, builds or picks it.
#pragma once

// which pair of solver values a pick sets: 0 A and B, 1 Z and V, 2 f1 and g1, 3 f2 and g2, 4 Z and V
extern int tsolver_which_zoo;
// builds cell n (1-based) of the solver's zoo (pick 0, while the grid loads) or picks it (pick 1, clicked);
// the cell's caption goes into comment
void construct_tsolver_zoo(int n, int pick);
// the front end's builder; without it a cell stays empty
extern void (*tsolver_zoo_cell)(int n, int pick);
