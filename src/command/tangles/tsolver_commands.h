// tsolver_commands.h — `tsolver` (`vexilon`, `vexi`): the tangle solver's front end. It keeps the user's
// equation, solves it in-process (or through an outside constructor on the legacy road), runs the script
// the solve records and places the solution's texts and equation knots in the view window.
#pragma once

#include <string>
#include <vector>

#include "foundation/registry.h"

// the script lines of the last in-process solve
extern std::vector<std::string> lastCommands;

void tsolver_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// solves the current equation and runs its script
void solve_tangle_equation2();
// takes one of the four shown knots: 0 upper left, 1 upper right, 2 lower left, 3 lower right
void tsolver_get(int k);
// the solution buttons: 0 next, 1 previous solution, 2 and 3 i up and down, 4 and 5 j up and down
void tsolver_browse(int k);
// A, B, Z and V drawn from -6 .. 6
void randomize_tangle_solver2();

void DISPATCH_vexilon();
