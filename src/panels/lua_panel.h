// lua_panel.h — the Lua panel.
#pragma once

// the Lua panel's widgets, made once; none yet
void add_Lua_panel_objects();
