// editing_commands.h — the `edit` and `mouse` commands over the editing mode (interact/editing.h).
#pragma once

#include "foundation/registry.h"

// registers "edit" and "mouse"
void DISPATCH_edit();
void querymouse(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// `edit` (prohibit / join pairs) and `mouse bead`
void edit_set_options(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
