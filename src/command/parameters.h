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
