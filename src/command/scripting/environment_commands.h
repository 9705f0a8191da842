// environment_commands.h — `syphon`, the frame-sharing handler; no command word reaches it.
#pragma once

#include "foundation/registry.h"

// without graphics "!command only available in graphics mode"; with a prefix of "start" the stand-in
void syphon(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
