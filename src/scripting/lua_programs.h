// lua_programs.h — os.execute and io.popen of the user's Lua interpreters, run as helpers of ours, so
// that a program a script starts (and whatever it starts in turn) ends when this program ends, killed too.
#pragma once

struct lua_State;

// replaces os.execute and io.popen of L (its os and io libraries opened) with forms that run the command
// through the shell as a helper; they answer as the library's own do. Secure mode's guards go on top.
void install_program_functions(lua_State* L);
