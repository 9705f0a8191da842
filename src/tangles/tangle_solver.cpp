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
