// tangle_solver.cpp — the tangle solver's state.
#include "tangles/tangle_solver.h"

// Holds the solver's settings as globals and derives two results from them: a packed flag word,
// and whether both fractions are in lowest terms. The second also resets the chosen solution and
// family parameters.
double tsolver_circle_scale = 1.0;
double tsolver_circle_loc[3] = {0, 0, 0};
int tangle_solver_set_bead_masses = 0;

#include <cstdlib>
#include <numeric>

#include "foundation/parameters.h"
#include "tangles/vexilon/vexilon.h"

int tangle_solver_A = 1, tangle_solver_B = 1, tangle_solver_Z = 3, tangle_solver_V = 1;
int tangle_solver_f1 = 0, tangle_solver_g1 = 1, tangle_solver_f2 = 2, tangle_solver_g2 = 1;
int tangle_solver_N = 0, tangle_solver_i = 0, tangle_solver_j = 0;
int tangle_solver_num_solutions = 0, tangle_solver_num_free_params = 0;
char tangle_solver_name_i = 'i', tangle_solver_name_j = 'j';
int tangle_solver_filter_f2g2 = 0;
int tsolver_ignore_duplicates = 1;
int tsolver_doing_vexidist = 0;
unsigned char tsolver_use_horizontal_0 = 1;
// no outside solver exists here: the in-process road is the default
unsigned char tsolver_legacy = 0;
int solvable = 1, solvable2 = 1;
double tsolver_cyl_rad = 0.4;
double tsolver_slot_circle_loc[4][3] = {};
double tsolver_slot_circle_scale[4] = {1, 1, 1, 1};
int tsolver_get_count = 0;

int tangle_solver_flags() {
    // Bits are ORed, so sources may overlap: with debug mode 0, vexilon_mode not 1 and the other
    // settings at their initial values, 8 and 64 give 72.
    int flags = par_debug_mode >= 2 ? 34 : par_debug_mode == 1 ? 2 : 0;
    if (vexilon_mode == 1 || tsolver_ignore_duplicates) flags |= 8;
    // 13 is 8 + 4 + 1, so this mode sets the filter bit even with tangle_solver_filter_f2g2 at 0.
    if (vexilon_mode == 1) flags |= 13;
    if (tangle_solver_filter_f2g2) flags |= 1;
    if (tsolver_doing_vexidist) flags |= 16;
    if (tsolver_use_horizontal_0) flags |= 64;
    return flags;
}

void set_tangle_solver2_button() {
    tangle_solver_N = tangle_solver_i = tangle_solver_j = 0;
    // gcd(0, n) is |n|, so 0/1 passes while 0/3 and 0/0 fail.
    solvable = std::gcd(std::abs(tangle_solver_A), std::abs(tangle_solver_B)) == 1 &&
               std::gcd(std::abs(tangle_solver_Z), std::abs(tangle_solver_V)) == 1;
    solvable2 = solvable;
}
