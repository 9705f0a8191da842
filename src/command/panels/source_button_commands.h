// source_button_commands.h — the `button` command over the source-reader buttons (panels/source_buttons.h).
#pragma once

#include "foundation/registry.h"

// handler of `button`
void add_source_reader_button(char words[][command_word_size], int* ints, double* reals, unsigned char* types,
                              int npar);
// registers "button"
void DISPATCH_source_buttons();
