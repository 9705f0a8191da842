// loading_commands.h — the words of `load`/`laod`, `getnews`/`getnewsud`, `ca` and `oload`.
#pragma once

#include "foundation/registry.h"

// These handlers share the signature that the command table expects, which lets DISPATCH_io
// register them directly; npar counts the parameters, the first of which is words[1].
void load(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void getnews(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void ca(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void oload(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
