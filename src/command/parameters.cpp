// parameters.cpp — the named parameters.
#include "command/parameters.h"

int par_verbose = 1;
int par_silent = 0;
int par_panic = 0;
int par_die_upon_complaint = 0;
int par_debug_mode = 0;

// --- pending the parameter table
int par_noclobber = 0;
int par_dirty = 1;
int par_location_dirty = 1;
int par_nbeads = 0;
int par_ncomps = 0;
int par_zero_vel_acc_upon_reset = 1;
int par_iteration = 0;
int par_graph_mode = 0;
double par_hue_incr = 120;
