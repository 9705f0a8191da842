// bridges_commands.h — the `abn` command: the average bridge number.
#pragma once

#include "foundation/registry.h"

// the `abn` command's worker: "nviews" sets the default number of views, else the average over a views
// (the default without a count), quiet beyond b views (10 without)
void compute_average_bridge_number(const char* word, int a, int b, int npar);
void compute_average_bridge_number(char words[][command_word_size], int* ints, double* reals, unsigned char* types,
                                   int npar);
