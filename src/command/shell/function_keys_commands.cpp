// function_keys_commands.cpp — `func`: the function-key bindings.
#include "command/shell/function_keys_commands.h"

#include "foundation/registry.h"
#include "shell/function_keys.h"

// Passes the first three arguments as integers along with all the words and their count to
// set_function_key.
void func_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    set_function_key(ints[0], ints[1], ints[2], words, npar);
}
