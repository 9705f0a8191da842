// parameters.cpp — the named parameters.
#include "command/parameters.h"

int par_verbose = 1;
int par_silent = 0;
int par_panic = 0;
int par_die_upon_complaint = 0;
int par_debug_mode = 0;
