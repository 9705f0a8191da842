// lua.h — the embedded scripting language: interpreters, console mode and output capture.
#pragma once

// true while a script's output capture is active
extern bool shouldCaptureOutput;

// appends a text to the innermost active capture; complains when none is active
void captureOutput(const char* text);

// set while the scripting console mode is on: the decoder hands every line to luaRunLine
extern bool sendLineToLuaVM;

// runs one console line in the current interpreter; does nothing while there is none
void luaRunLine(const char* text);

// reads a Yrda lattice-sequence file (through the bundled script) as the current knot; 1 on success
int load_yrda_file(const char* name);

// the relaxation step calls it with 0 before the forces and 1 after the move; null when no script hooks in
extern void (*relaxCallbackLua)(int phase);

// offers a special key (its name, the modifier bits, the pointer) to the script keyboard hook;
// 1 when a script handled it. No script hooks in yet: never handled.
int lua_Keyboard(const char* key_name, int modifiers, int x, int y);

// the script's draw hook drawCallbackLua stands on the ground floor, in foundation/frame_hooks.h
// (the Lua panel's widgets are the panels' own: panels/lua_panel.h)
