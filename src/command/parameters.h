// parameters.h — the named parameters: plain globals set, listed, queried, toggled and reset by keyword.
#pragma once

// named parameter "verbose": 1 by default; 2 and more adds confirmations, 3 and more chatter
extern int par_verbose;
// named parameter "silent": non-zero silences every sink but the record file
extern int par_silent;
// named parameter "panic": set by every complaint
extern int par_panic;
// named parameter "duc": an error complaint takes the fatal path
extern int par_die_upon_complaint;
// named parameter "debug": diagnostics on standard output; 64387 also copies complaints to stderr
extern int par_debug_mode;

// --- pending the parameter table
// named parameter "noclobber": never write or append to a file that already exists
extern int par_noclobber;
// named parameter "dirty": the knot or its display changed and must be rebuilt
extern int par_dirty;
// named parameter "locdirty": bead positions moved
extern int par_location_dirty;
// named parameter "nbeads": mirrors number_of_beads after every link rebuild and reset
extern int par_nbeads;
// named parameter "ncomps": mirrors number_of_components after every link rebuild and reset
extern int par_ncomps;
// named parameter "zvareset": a new knot starts with zero velocities and accelerations
extern int par_zero_vel_acc_upon_reset;
// named parameter "iteration": the relaxation iteration count
extern int par_iteration;
// named parameter "HVA": the knot is a graph (graph mode)
extern int par_graph_mode;
// named parameter "hincr": hue increment between consecutive components, degrees
extern double par_hue_incr;
