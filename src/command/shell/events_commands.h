// events_commands.h — the commands of the events module (shell/events.h).
#pragma once

#include "foundation/registry.h"

// registers "demo", "tfunction,tfunc,tfun", "tmax", "timer", "minterrupt", "fullscreen,full", "bindkey,bind"
void DISPATCH_events();
// handler of `tfunction`, `tfunc`, `tfun`: TIME LINE [PRIORITY]
void tfunction_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
