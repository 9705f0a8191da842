// animate_commands.cpp — animation inside one command.
#include "command/scene/animate_commands.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"

void animate(char words[][command_word_size], int*, double*, unsigned char*, int) {
    snprintf(output_buffer, sizeof output_buffer, "!`%s' is not built yet", words[0]);
    complain(output_buffer);
}
