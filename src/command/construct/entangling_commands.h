// entangling_commands.h — the `entangling` command: entangling trials run by the "carc" constructor.
#pragma once

#include "foundation/registry.h"

// the password label written into participant-information files ("Bluewhale" from the first use on)
extern char* entangling_password;

// the command handler
void entangling(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers `entangling`
void DISPATCH_entangling();
