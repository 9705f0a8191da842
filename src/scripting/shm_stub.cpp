// shm_stub.cpp — the shared-memory link's command.
#include "scripting/shm_stub.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"

// Formats a complaint quoting the command word into the shared output_buffer and leaves all its
// other arguments unused.
void shm(char words[][command_word_size], int*, double*, unsigned char*, int) {
    snprintf(output_buffer, sizeof output_buffer, "!`%s' is not built yet", words[0]);
    complain(output_buffer);
}
