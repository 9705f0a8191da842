// links_commands.h — `notify`: command lines exchanged with other instances (scripting/links.h).
#pragma once

#include "foundation/registry.h"

// registers "notify"
void DISPATCH_notify();
// handler of `notify`: "listen" [N], "view", "state" TEXT, "file" FILE, "name" [NAME], "verbose",
// "send"/"all" COMMAND, RECIPIENT COMMAND
void notify_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "osc"
void DISPATCH_osc();
// handler of `osc`: "start", "stop", "path" P, "port" [N]; with graphics only
void osc(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "shm"
void DISPATCH_shm();
// handler of `shm`: the child's side of the shared-memory twin, and reading standard input
void shm(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
