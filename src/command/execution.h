// execution.h — running one decoded command, and the small commands of the language itself.
#pragma once

#include <string>

#include "foundation/registry.h"

// runs one decoded command: alias, redirection by ">" / ">>", the handler; returns its returnCode
int execute(char* line, char words[][command_word_size], int* ints, double* reals, unsigned char* types, short* begins,
            int npar);

// the help text that `NAME ?` shows for a command named by any of its names (its primary name's entry of the
// home folder's doc/Help.txt), read afresh and quietly; false when there is none
bool command_help_text(const char* name, std::string* text);

// registers "cheapo", "luxo", "zangle", "NDpid", "wand" and "joy"
void DISPATCH_commands();
// registers "while,do"
void DISPATCH_control();
