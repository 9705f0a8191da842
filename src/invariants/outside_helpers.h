// outside_helpers.h — finding and starting the outside helper programs (Alexander polynomial, HOMFLY,
// algebra systems): along the execute path, with argument vectors only, never in secure mode.
#pragma once

#include <string>
#include <vector>

// true, after one complaint, when the program runs securely and may start no outside program
bool outside_programs_refused();
// the path under which the execute path holds name; "" when it holds none (no complaint)
std::string find_on_execute_path(const char* name);
// what run_outside_program returns for a helper stopped by the interrupt (it has complained)
constexpr int helper_stopped = -2;
// runs arguments (arguments[0] the program's path) as a helper (platform/child_process.h: it ends with
// us and stops on the interrupt), with standard input from in and standard output to out (either may be
// null: inherited); with status_line its standard error's first line is its status, shown when it runs
// long. Its exit status; -1 when it could not be started or did not exit (then *signal, when given, is
// the signal that ended it, else 0); helper_stopped when the interrupt stopped it.
int run_outside_program(const std::vector<std::string>& arguments, const char* in, const char* out,
                        int* signal = nullptr, bool status_line = false);
// as run_outside_program, with standard input and output the descriptors in and out (-1: inherited), which
// the helper shares with us (a file's offset too)
int run_outside_program_on(const std::vector<std::string>& arguments, int in, int out, int* signal = nullptr,
                           bool status_line = false);
