// modules.h — the program's composition root. commandDispatch::addDispatches, defined here, is the one
// list of modules; the reset below is the one place that knows the order in which they are reset.
#pragma once

// the body of `reset`: option is its first argument word (keepview, sliders, all, dclean, clean, each
// by prefix), empty or null for none
void reset_parameters_and_stuff(const char* option);
