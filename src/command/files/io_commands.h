// io_commands.h — the registration of the knot-file commands, and the parameter form of `read`.
#pragma once

#include "foundation/registry.h"

// the `read` command with further words: runs the script words[1] found along the read path, each
// name of its "% PARAM " line replaced in the other lines by the matching word from words[2] on;
// stops at a line that is exactly "exit"
void executeFileWithParameters(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// registers the knot-file commands (`load`, `save`, `osave`, `getnews`, `ca`, `file`, `name`, `nload`, ...)
void DISPATCH_io();
// the `file` command: "show NAME"; any other form does nothing
void fileInformation(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
