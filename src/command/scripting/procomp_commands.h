// procomp_commands.h — `PCmap` and `PCcom`: the biofeedback simulator (scripting/procomp.h).
#pragma once

#include "foundation/registry.h"

// registers "PCmap" and "PCcom"
void DISPATCH_procompND();
// handler of `PCmap` CHANNEL [OPTION FACTOR OFFSET]
void PCmap(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `PCcom` [enable [FLAG] | disable | channels C1 C2 C3 C4]
void PCcom(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
