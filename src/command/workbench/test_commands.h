// test_commands.h — `test`, the developers' workbench: one word chooses one of many small probes and
// experiments (the first row of the table the word fits, in the table's order); and `camel`.
// The experiments that compute directly are in workbench/test_experiments.h.
#pragma once

#include <string>

#include "foundation/registry.h"

// the handler of `test`
void test_new_feature(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// the name of the sub-test that word chooses, or "" when none does
std::string test_word_choice(const char* word);

// the crossing number of the rational tangle p/q, after building it with the tangle calculator
void test_nxings(int p, int q);
// one run of N data trials into the open data file
void test_data_trials(int n);
// runs a line of a data trial; the first nine such lines are also written to standard error
void test_decode_line(const char* line);
// the money counter: "reset", "clear", "nbills" N, "value" N, and on every call the txt lines
void test_waste(const char* word, int value);

// the OSC probe: no command reaches it
bool osc_probe_start();
void osc_probe_stop();
// runs "sendOSC -h localhost 51234 testingN" (an argument vector, never a shell)
void osc_probe_test();

// registers "test" and "camel,camelCase"
void DISPATCH_test();
