// shm_stub.h — the `shm` command of the shared-memory link between two instances.
// Only its handler stands so far.
#pragma once

#include "foundation/registry.h"

// `shm`: not built yet, it complains and changes nothing
void shm(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
