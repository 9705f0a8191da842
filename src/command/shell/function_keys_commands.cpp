// function_keys_commands.cpp — `func`: the function-key bindings.
#include "command/shell/function_keys_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/version.h"
#include "shell/function_keys.h"
#include "shell/modes.h"

void func_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    set_function_key(ints[0], ints[1], ints[2], words, npar);
}
