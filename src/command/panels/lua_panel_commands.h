// lua_panel_commands.h — `luaslider` (relabels a slider of the Lua page), `tab` and `tabinfo`
// (retarget and list the control panel's tab buttons); panels/lua_panel.h.
#pragma once

#include "foundation/registry.h"

// registers "luaslider", "tab" and "tabinfo"
void DISPATCH_CP_Lua();
// handler of `luaslider NAME LABEL`
void lua_slider(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `tab LABEL POSITION TAB`
void tab(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `tabinfo [t1|t2|t3]`
void tabinfo(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
