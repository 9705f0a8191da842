// parameter_commands.h — the commands over the named parameters (`param`, `init`) and the "-par" start
// option, which type their words as command arguments.
#pragma once

#include "foundation/registry.h"

// the "-par" start option: types the value text and sets the named parameter from it;
// with par_verbose set says "\nSetting %s to %s\n"
void set_parameter_from_start_option(const char* name, const char* value);

// handler of `param`, `parameters`, `par`: lists every parameter, or those a name abbreviates,
// or toggles one ("param shadows toggle")
void param_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `init`, `initialize`: initialize_parameters, silently
void init_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers the commands of this module
void DISPATCH_parameters();
