// tangle_solver.h — the tangle solver's views: its solutions and its reaction paths in the view window.
// Only the view window's callbacks of its two program modes stand so far.
#pragma once

// the solution view: mouse (button, state, x, y), drag, passive motion, display
void tsolverMouseUpDownFunc(int button, int state, int x, int y);
void tsolverDragFunc(int x, int y);
void tsolverMoveFunc(int x, int y);
void tangle_solution2_display_function();
// the reaction-path view: mouse, drag, passive motion, display, reshape
void tsolver_rpath_mouse(int button, int state, int x, int y);
void tsolver_rpath_drag(int x, int y);
void tsolver_rpath_move(int x, int y);
void tsolver_rpath_disp();
void tsolver_rpath_reshape(int width, int height);

// the outer circle of the solution view: the radius and centre of the first holder of the last template
// fill, scaled as the fill scaled the template
extern double tsolver_circle_scale;
extern double tsolver_circle_loc[3];
// the solver weights the beads of its two-holder template: on, holder 0's beads get mass 0
extern int tangle_solver_set_bead_masses;
