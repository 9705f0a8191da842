// lua_panel.cpp — the Lua panel, in its least form: made once, no widgets yet.
#include "panels/lua_panel.h"

void add_Lua_panel_objects() {
    static bool built = false;
    if (built) return;
    built = true;
}
