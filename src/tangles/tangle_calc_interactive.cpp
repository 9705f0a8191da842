// tangle_calc_interactive.cpp — the tangle calculator's interactive stack, in its least form.
#include "tangles/tangle_calc.h"

void initialize_interactive_tangle_calculator() {}

void exit_interactive_tangle_calculator() {}
