// cross_section_commands.h — the `xsection` command over the shape table of render/cross_sections.h.
#pragma once

#include "foundation/registry.h"

// the `xsection` command: init, install, print, list, use, get
void xsection(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "xsection,xsect"
void DISPATCH_xsection();
