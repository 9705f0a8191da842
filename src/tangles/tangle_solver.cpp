// tangle_solver.cpp — the tangle solver's views.
#include "tangles/tangle_solver.h"

// The solver's drawing and mouse come with the solver; program modes 18 and 20 install these.
void tsolverMouseUpDownFunc(int, int, int, int) {}
void tsolverDragFunc(int, int) {}
void tsolverMoveFunc(int, int) {}
void tangle_solution2_display_function() {}
void tsolver_rpath_mouse(int, int, int, int) {}
void tsolver_rpath_drag(int, int) {}
void tsolver_rpath_move(int, int) {}
void tsolver_rpath_disp() {}
void tsolver_rpath_reshape(int, int) {}

double tsolver_circle_scale = 1.0;
double tsolver_circle_loc[3] = {0, 0, 0};
int tangle_solver_set_bead_masses = 0;
