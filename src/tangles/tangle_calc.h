// tangle_calc.h — the tangle calculator and rational tangles: knots built from tangle fractions.
#pragma once

// the knot file of the current rational zoo for the fraction numerator / denominator; "" while no rational
// zoo can be loaded
const char* rational_zoo_knot(int numerator, int denominator);

// the view window's display while the tangle calculator runs
void tangle_calc_display_function();
// the scale and translation of the tangle views, moved by the trackball in the solver's mode
extern double tangcalc_scale, tangcalc_xtrans, tangcalc_ytrans;

// builds the knot of a tangle-calculator string; whether it did (not built yet: complains, changes
// nothing and answers false)
bool construct_tangle(const char* text, int flag);

// the calculator's interactive stack, started when its panel is entered and ended when it is left on its
// first subpanel; nothing is kept yet
void initialize_interactive_tangle_calculator();
void exit_interactive_tangle_calculator();
