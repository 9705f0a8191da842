// lsystem_legacy_commands.h — the legacy L-systems: the L-system kept here, production and drawing left
// to the outside "lsys" constructor.
#pragma once

#include "foundation/registry.h"

class LsystemsLegacy {
public:
    static char* axiom;
    static char* rules[102];
    static double delta;
    static double alpha;
    static bool two_pass;
    static int last_count;

    // the `lsystem` command while the legacy flag is set
    static void lsystem(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
    // frees the axiom and the rules; delta 60, alpha 90
    static void lsystem_init();
    // prints the L-system, or writes it to file (".nds" added) as a script or as a rule list
    static void show_lsystem(const char* file, bool to_file, bool as_script);
    // true when the L-system must reach the constructor through a saved file
    static bool should_be_twopass();
    // hands the NEWSUD file to the constructor; 1 when found
    static int load_NEWS_knot(char words[][command_word_size], const char* file, int npar);
};
