// triad_commands.h — `bptriad` (also `dna`): base-pair triads and base sequences (workbench/worm.h).
#pragma once

#include <string>
#include <vector>

#include "foundation/registry.h"

// the argument vector that sings the sequence of component c: the speech program, "-v", its voice, then
// at most 108 upper-case letters joined by blanks; empty when there is nothing to sing
std::vector<std::string> bptriad_sing_arguments(int c);

// the handler of `bptriad` and `dna` (DISPATCH_worm registers it)
void bptriad_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
