// outside_helpers.h — finding and starting the outside helper programs (Alexander polynomial, HOMFLY,
// algebra systems): along the execute path, with argument vectors only, never in secure mode.
#pragma once

#include <string>
#include <vector>

// true, after one complaint, when the program runs securely and may start no outside program
bool outside_programs_refused();
// the path under which the execute path holds name; "" when it holds none (no complaint)
std::string find_on_execute_path(const char* name);
// runs arguments (arguments[0] the program's path) with standard input from in and standard output to
// out (either may be null: inherited); its exit status, -1 when it could not be started or did not exit
// (then *signal, when given, is the signal that ended it, else 0)
int run_outside_program(const std::vector<std::string>& arguments, const char* in, const char* out,
                        int* signal = nullptr);
