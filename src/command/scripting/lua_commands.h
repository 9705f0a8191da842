// lua_commands.h — `lua`: running Lua files and statements, the current and the named interpreters,
// the console mode, the callbacks and the diagnostics (scripting/lua.h).
#pragma once

#include "foundation/registry.h"

// registers "lua"
void DISPATCH_lua();
// handler of `lua`: the sub-command word is compared exactly
void lua(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
