// tangle_solver.h — the tangle solver's state: the user's equation and the solve's settings and the circles
// of the shown solution (the solution view is render/tsolver_view.h and interact/tsolver_pointer.h, the
// reaction-path view render/rpath_view.h and interact/rpath_pointer.h).
#pragma once

// the outer circle of the solution view: the radius and centre of the first holder of the last template
// fill, scaled as the fill scaled the template
extern double tsolver_circle_scale;
extern double tsolver_circle_loc[3];
// the solver weights the beads of its two-holder template: on, holder 0's beads get mass 0
extern int tangle_solver_set_bead_masses;

// ---- the solver's front end: the user's equation N(O + f1/g1) = N(A/B), N(O + R) = N(Z/V)

extern int tangle_solver_A, tangle_solver_B, tangle_solver_Z, tangle_solver_V;
extern int tangle_solver_f1, tangle_solver_g1, tangle_solver_f2, tangle_solver_g2;
// the solution asked for (0-based) and the family parameters
extern int tangle_solver_N, tangle_solver_i, tangle_solver_j;
// from the last "tsolver new": solutions, free parameters and their letters
extern int tangle_solver_num_solutions, tangle_solver_num_free_params;
extern char tangle_solver_name_i, tangle_solver_name_j;
extern int tangle_solver_filter_f2g2;
extern int tsolver_ignore_duplicates;
extern int tsolver_doing_vexidist;
extern unsigned char tsolver_use_horizontal_0;
// 1: solves and distance searches through outside constructor programs
extern unsigned char tsolver_legacy;
// both pairs coprime; the Solve button's state
extern int solvable, solvable2;
// the cylinder radius a shown solution is drawn with
extern double tsolver_cyl_rad;
// the circle centre and scale each of the four shown knots left (upper left, upper right, lower left,
// lower right)
extern double tsolver_slot_circle_loc[4][3];
extern double tsolver_slot_circle_scale[4];
// how many times `tsolver get` has pointed to the Dyna panel
extern int tsolver_get_count;

// the solver's flag word for the current settings
int tangle_solver_flags();
// the solvable test of the sliders: solution state cleared, both pairs coprime
void set_tangle_solver2_button();
