// plugin_commands.h — `plugin`: named plug-ins, the update plug-in and the hedgehog generator
// (scripting/plugin.h).
#pragma once

#include "foundation/registry.h"

// registers "plugin"
void DISPATCH_plugin();
// handler of `plugin`: the option word is matched by prefix in a fixed order
void plugin(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
