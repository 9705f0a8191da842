// component_surgery_commands.h — the words of `swap`, `reap`, `revbeads`, `shift` and `join`.
#pragma once

#include "foundation/registry.h"

// handler of `swap`: the usage without arguments, two component numbers, or an ordering word
void swapComponents(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handlers of `reap`, `revbeads`, `shift` and `join`
void reap_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void revbeads_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void shift_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void join_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
