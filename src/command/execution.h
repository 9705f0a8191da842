// execution.h — running one decoded command, and the small commands of the language itself.
#pragma once

#include <string>

#include "foundation/registry.h"

// commands running inside one another right now (a command whose handler runs a line counts once more)
extern int execution_depth;
// deepest nesting of executed commands, the same as of scripts; a deeper command is refused
constexpr int max_execution_depth = 64;

// runs one decoded command: alias, redirection by ">" / ">>", the handler; returns its returnCode
int execute(char* line, char words[][command_word_size], int* ints, double* reals, unsigned char* types, short* begins,
            int npar);


// registers "cheapo", "luxo", "zangle", "NDpid", "wand" and "joy"
void DISPATCH_commands();
// registers "while,do"
void DISPATCH_control();
